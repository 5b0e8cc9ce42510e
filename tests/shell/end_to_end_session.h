#pragma once

#include "quelvane_config/config.h"
#include "tests/sim/sim_launcher.h"
#include "tests/support/private_pipe_dir.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class AuthCard;
class MainAppOnDesktop;

// One client window and, when started, one stand-in service, each on a private pipe directory
// and state directory. Going away closes the window, the link and the service and puts the
// holders back to a fresh start.
struct EndToEnd {
    PrivatePipeDir pipes;
    QTemporaryDir state;
    SimLauncher sim;
    MainAppOnDesktop *window = nullptr;

    bool startSim(const QStringList &arguments = {}) { return sim.start(state.path(), arguments); }
    void openWindow();
    ~EndToEnd();

    // The sign-in card on screen, if any.
    AuthCard *card() const;
    QString signedInName() const;
};

// Signs a demo account in on the password form shown in `e` and waits for the feature screen.
bool signInWithPassword(EndToEnd &e, const QString &email, int timeoutMs = 10000);

// Short waits for runs against the stand-in service: reboots, the close sequence and the status
// timer in fractions of a second, alerts that stay long enough to be read.
Config::Timings endToEndTimings();
// Fonts, private preferences with IPv6 left to the service, a quiet log, `timings`, and no
// double-click interval (every press counts). Call once from initTestCase.
void prepareEndToEndRun(const Config::Timings &timings);
