#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QUrl>
#include <map>
#include <string>
#include <vector>

// A scripted web-mode server on 127.0.0.1: each path answers what the test set, and every
// request is recorded. Only what the client's web requests need of HTTP/1.1.
class FakeWebServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body = "{}";
        std::map<std::string, std::string> headers;
    };
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers; // names in lower case
        QByteArray body;
    };

    FakeWebServer();
    QUrl url() const;
    // Stops listening: later requests find no server.
    void close() { m_server.close(); }

    void answer(const std::string &path, Answer answer) { m_answers[path] = std::move(answer); }
    const std::vector<Request> &requests() const { return m_requests; }
    const Request *lastRequest(const std::string &path) const;

private:
    void onConnection();

    QTcpServer m_server;
    std::map<std::string, Answer> m_answers;
    std::vector<Request> m_requests;
};
