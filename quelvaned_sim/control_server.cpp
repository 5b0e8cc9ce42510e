/*
 * Serves control commands on a local socket. listen prepares the directory, makes sure no other
 * service is answering, clears a leftover socket file and starts the server. Each connection then
 * carries one line of JSON, gets one line back from runControlCommand and is closed. The work is
 * driven by Qt signals, so an event loop must be running.
 */
#include "quelvaned_sim/control_server.h"

#include "quelvane_runtime/pipe_platform.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTimer>

namespace {

constexpr qsizetype kMaxCommand = 64 * 1024;

} // namespace

ControlServer::ControlServer(QuelvanedSim &sim) : m_sim(sim)
{
    // Set before listen, because Qt applies the option when the socket is created. It limits
    // access to the user running the process.
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(&m_server, &QLocalServer::newConnection, &m_server, [this] { onConnection(); });
}

ControlServer::~ControlServer()
{
    m_server.close();
}

QString ControlServer::socketPath()
{
    return QString::fromStdString(pipe_platform::pipeDirectory()) + QStringLiteral("/quelvaned_sim_ctl");
}

bool ControlServer::listen(QString *error)
{
    const QString path = socketPath();
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir) || !QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                               QFileDevice::ExeOwner)) {
        *error = QStringLiteral("cannot prepare the pipe directory ") + dir;
        return false;
    }
    // A socket file left behind by a service that died is in the way; a live one is not.
    QLocalSocket probe;
    // The probe must come before removeServer, which would otherwise delete the socket file of a
    // running service.
    probe.connectToServer(path);
    if (probe.waitForConnected(200)) {
        *error = QStringLiteral("another service answers on ") + path;
        return false;
    }
    QLocalServer::removeServer(path);
    if (!m_server.listen(path)) {
        *error = QStringLiteral("cannot listen on ") + path + QStringLiteral(": ") + m_server.errorString();
        return false;
    }
    return true;
}

void ControlServer::onConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied until it
    // returns null.
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Limits the whole exchange to five seconds. With the socket as context, the timer is
        // dropped if the socket is deleted earlier.
        QTimer::singleShot(5000, socket, [socket] { socket->abort(); });
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                // An incomplete line is left in the buffer for the next readyRead, unless more
                // than 64 KiB has gathered without a line end.
                if (socket->bytesAvailable() > kMaxCommand)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(kMaxCommand);
            // With exceptions turned off, broken JSON gives a discarded value, which is not an
            // object and so gets the error answer below.
            const Json command = Json::parse(line.toStdString(), nullptr, false);
            Json answer = command.is_object()
                              ? runControlCommand(m_sim, command)
                              : Json{{"ok", false}, {"error", "a command is one JSON object"}};
            socket->write(QByteArray::fromStdString(answer.dump() + "\n"));
            socket->flush();
            // Closes only after pending data has been written, so the answer is not cut off as it
            // would be with abort().
            socket->disconnectFromServer();
        });
    }
}
