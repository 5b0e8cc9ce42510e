#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The real client program, started with a home and desktop directories of its own (its
// preferences, log files and start-at-log-on entry stay there) on the offscreen platform. It
// inherits the test's pipe directory. The program is the build tree's unless another is given
// (an installed copy).
class ClientProcess {
public:
    ClientProcess();
    ~ClientProcess();

    bool start(const QStringList &arguments = {}, const QString &program = QStringLiteral(QUELVANE_CLIENT_BINARY));
    // Where the client's desktop keeps its start-at-log-on entries.
    QString autostartPath() const { return m_home.path() + QStringLiteral("/xdg_config_home/autostart"); }
    // Waits until the client's log holds `text`.
    bool waitForLog(const QString &text, int timeoutMs = 10000);
    // Asks the process to end with `signal`, as a desktop session or a terminal would.
    void sendSignal(int signal);
    bool waitForExit(int timeoutMs = 10000);

    QProcess::ExitStatus exitStatus() const { return m_process.exitStatus(); }
    int exitCode() const { return m_process.exitCode(); }
    QString log();
    QString homePath() const { return m_home.path(); }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    QString m_log;
};
