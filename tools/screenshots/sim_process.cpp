/*
 * Runs the simulated service as a child process and talks to it by starting the same program again
 * with `ctl`. A start counts as successful only once a ping is answered, since a running process
 * may not be listening yet. Stopping asks politely first and kills only after that.
 */
#include "sim_process.h"

#include <QElapsedTimer>
#include <QThread>

bool SimProcess::start(const QString &stateDir)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(m_binary, {QStringLiteral("--state-dir"), stateDir, QStringLiteral("--web-port"),
                               QStringLiteral("0"), QStringLiteral("--quiet"),
                               // The same hops on every run, so that two runs can be compared image by image.
                               QStringLiteral("--seed"), QStringLiteral("1")});
    if (!m_process.waitForStarted(5000)) {
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    // The limit is checked between pings; a ping that hangs can add its own five seconds to the
    // ten.
    while (waited.elapsed() < 10000) {
        if (ctl({QStringLiteral("ping")}) == QLatin1String("pong")) {
            return true;
        }
        QThread::msleep(50);
    }
    // The process may still be running here; stop(), which the destructor also calls, ends it.
    return false;
}

void SimProcess::stop()
{
    // Makes a second stop harmless, as when the destructor follows an explicit call.
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString SimProcess::ctl(const QStringList &arguments) const
{
    QProcess control;
    control.start(m_binary, QStringList{QStringLiteral("ctl")} + arguments);
    // A command that hangs is killed and answers an empty string, which a caller cannot tell from
    // a command that printed nothing.
    if (!control.waitForFinished(5000)) {
        control.kill();
        control.waitForFinished();
        return {};
    }
    return QString::fromUtf8(control.readAllStandardOutput()).trimmed();
}
