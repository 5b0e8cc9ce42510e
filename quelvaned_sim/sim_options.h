#pragma once

#include "quelvaned_sim/sim_timings.h"

#include <QString>
#include <QStringList>
#include <optional>

// How the stand-in service runs (command line of the daemon, or a test's own choice).
struct SimOptions {
    QString stateDir;     // empty: the user's data directory
    QString scenarioFile; // empty: the built-in scenario
    int webPort = 8787;   // 0: any free port; -1: no web endpoints
    SimTimings timings;
    bool echoLog = false; // write the service log to standard output too
    bool controlSocket = true;
    int nodeCount = 0; // > 0: a generated network of this many nodes replaces the scenario's
    std::optional<quint32> seed; // set: hops and traffic are drawn the same way on every run

    // The daemon's options (arguments after the program name). None with `error` set when
    // they cannot be read; `help` is set for --help.
    static std::optional<SimOptions> parse(const QStringList &arguments, QString *error, bool *help);
    static QString helpText();
};
