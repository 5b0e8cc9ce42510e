/*
 * Drives the simulator binary as a child process. start() launches it and polls with ctl() until a
 * ping succeeds, and stop() or the destructor ends it. The ctl helpers are static and run the same
 * binary as a second, short-lived process, so they reach whichever service answers on the current
 * pipe directory, not necessarily the one this object started.
 */
#include "tests/sim/sim_launcher.h"

#include <QElapsedTimer>
#include <QThread>

QString SimLauncher::binaryPath()
{
    return QStringLiteral(QUELVANED_SIM_BINARY);
}

SimLauncher::~SimLauncher()
{
    stop();
}

bool SimLauncher::start(const QString &stateDir, const QStringList &extraArguments, int timeoutMs)
{
    QStringList arguments = {QStringLiteral("--state-dir"),      stateDir,
                             QStringLiteral("--web-port"),       QStringLiteral("-1"),
                             QStringLiteral("--start-delay-ms"), QStringLiteral("40"),
                             QStringLiteral("--stop-delay-ms"),  QStringLiteral("40")};
    arguments += extraArguments;
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(binaryPath(), arguments);
    if (!m_process.waitForStarted(timeoutMs))
        return false;
    QElapsedTimer timer;
    timer.start();
    // A started process may not be listening yet, so pings repeat about every 50 ms. A daemon that
    // has already exited ends the loop early instead of using up the timeout.
    while (timer.elapsed() < timeoutMs) {
        if (ctl({QStringLiteral("ping")}, 2000).exitCode == 0)
            return true;
        if (m_process.state() == QProcess::NotRunning)
            return false;
        QThread::msleep(50);
    }
    return false;
}

void SimLauncher::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool SimLauncher::waitForExit(int timeoutMs)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

QString SimLauncher::output()
{
    // readAll() drains the process buffer, so the text is accumulated to let repeated calls return
    // everything read so far.
    m_output += QString::fromUtf8(m_process.readAll());
    return m_output;
}

SimLauncher::CtlResult SimLauncher::ctl(const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    process.start(binaryPath(), QStringList{QStringLiteral("ctl")} + arguments);
    CtlResult result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crashed process has no meaningful exit code, so it yields -1, the same value as a timeout.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    result.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return result;
}

Json SimLauncher::ctlJson(const QStringList &arguments)
{
    const CtlResult result = ctl(arguments);
    if (result.exitCode != 0)
        return Json();
    const Json answer = Json::parse(result.out.toStdString(), nullptr, false);
    return answer.is_discarded() ? Json() : answer;
}

Json SimLauncher::calls(const QStringList &procedures)
{
    return ctlJson(QStringList{QStringLiteral("calls")} + procedures);
}
