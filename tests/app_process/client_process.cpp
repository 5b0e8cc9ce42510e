/*
 * Starts a program through QProcess with its home and XDG directories moved into a temporary
 * directory, and gathers its merged output in `m_log`. start() comes first; log() and both waits
 * then add to that one growing text, so output read by one call is still there for the next.
 */
#include "client_process.h"

#include <QDir>
#include <QElapsedTimer>
#include <csignal>

ClientProcess::ClientProcess() = default;

ClientProcess::~ClientProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool ClientProcess::start(const QStringList &arguments, const QString &program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QDir home(m_home.path());
    environment.insert(QStringLiteral("HOME"), home.path());
    // Directories take the variable's name in lower case: XDG_CONFIG_HOME becomes xdg_config_home,
    // which autostartPath() relies on.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        const QString dir = home.filePath(QString::fromLatin1(name).toLower());
        home.mkpath(dir);
        environment.insert(QString::fromLatin1(name), dir);
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    m_process.setProcessEnvironment(environment);
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, arguments);
    return m_process.waitForStarted(5000);
}

QString ClientProcess::log()
{
    m_log += QString::fromUtf8(m_process.readAll());
    return m_log;
}

bool ClientProcess::waitForLog(const QString &text, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Looks for the text before the process state, so output of a program that has already ended
    // can still match.
    while (!log().contains(text)) {
        if (m_process.state() == QProcess::NotRunning || timer.elapsed() > timeoutMs) {
            return false;
        }
        m_process.waitForReadyRead(50);
    }
    return true;
}

void ClientProcess::sendSignal(int signal)
{
    ::kill(static_cast<pid_t>(m_process.processId()), signal);
}

bool ClientProcess::waitForExit(int timeoutMs)
{
    const bool ended = m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
    // Collects what was printed between the last read and the exit.
    log();
    return ended;
}
