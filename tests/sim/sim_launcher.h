#pragma once

#include "quelvane_models/json_reader.h"

#include <QProcess>
#include <QString>
#include <QStringList>

// Runs the real quelvaned-sim binary on the pipe directory the test has set up (see
// PrivatePipeDir) and talks to it with "quelvaned-sim ctl".
class SimLauncher {
public:
    struct CtlResult {
        int exitCode = -1;
        QString out;
        QString err;
    };

    static QString binaryPath();

    ~SimLauncher();
    // Starts the daemon with short delays and waits until "ctl ping" answers.
    bool start(const QString &stateDir, const QStringList &extraArguments = {}, int timeoutMs = 10000);
    // Ends the daemon (SIGTERM, then SIGKILL) and waits for it.
    void stop();
    bool waitForExit(int timeoutMs = 5000);
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    QString output();

    static CtlResult ctl(const QStringList &arguments, int timeoutMs = 10000);
    // The answer of a ctl command as JSON; null when it failed or is not JSON.
    static Json ctlJson(const QStringList &arguments);
    // The latest requests the service received with their data, only those of `procedures`
    // when any are named.
    static Json calls(const QStringList &procedures = {});

private:
    QProcess m_process;
    QString m_output;
};
