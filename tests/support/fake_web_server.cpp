/*
 * Answers HTTP requests from a table of paths inside the test's own event loop. Each connection
 * collects bytes until the head and the announced body are complete, then the request is recorded,
 * its answer looked up and written, and the connection closed. Nothing is served while the test
 * blocks without running the event loop.
 */
#include "tests/support/fake_web_server.h"

#include <QTcpSocket>
#include <memory>

namespace {
const char *reason(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 401:
        return "Unauthorized";
    default:
        return "Status";
    }
}
} // namespace

FakeWebServer::FakeWebServer()
{
    // Port 0 lets the system pick a free port, which url() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { onConnection(); });
}

QUrl FakeWebServer::url() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()));
}

const FakeWebServer::Request *FakeWebServer::lastRequest(const std::string &path) const
{
    // Searches from the newest request back. The pointer refers into the vector, so it holds only
    // until another request is recorded.
    for (auto it = m_requests.rbegin(); it != m_requests.rend(); ++it) {
        if (it->path == path)
            return &*it;
    }
    return nullptr;
}

void FakeWebServer::onConnection()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // One buffer per connection, shared with the handler, because a request may arrive in
        // several reads. Each read parses again from the start until all of it is there.
        auto buffer = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Request request;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0).toStdString();
            // The query is cut off, so /a?x=1 is recorded and answered as /a.
            request.path = first.value(1).split('?').value(0).toStdString();
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers[lines[i].left(colon).trimmed().toLower().toStdString()] =
                        lines[i].mid(colon + 1).trimmed().toStdString();
            }
            const auto length = request.headers.find("content-length");
            const qsizetype bodyLength = length == request.headers.end() ? 0 : std::stoll(length->second);
            // The 4 is the blank line's "\r\n\r\n": with the head ending at 100 and a
            // Content-Length of 20, 124 bytes are needed.
            if (buffer->size() < end + 4 + bodyLength)
                return;
            request.body = buffer->mid(end + 4, bodyLength);
            buffer->clear();
            m_requests.push_back(request);
            const auto found = m_answers.find(request.path);
            const Answer answer = found == m_answers.end() ? Answer{404, "{}", {}} : found->second;
            QByteArray response = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + reason(answer.status) +
                                  "\r\nContent-Length: " + QByteArray::number(answer.body.size()) +
                                  "\r\nConnection: close\r\n";
            for (const auto &[name, value] : answer.headers)
                response += QByteArray::fromStdString(name + ": " + value + "\r\n");
            response += "\r\n" + answer.body;
            socket->write(response);
            // Closes only after the pending response bytes have been written.
            socket->disconnectFromHost();
        });
    }
}
