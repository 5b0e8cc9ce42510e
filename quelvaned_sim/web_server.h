#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvaned_sim/http_message.h"

#include <QDateTime>
#include <QTcpServer>
#include <cstdint>
#include <map>
#include <string>

class SessionManager;
class SimLog;
struct SimState;
struct SimTimings;

// The web mode's sign-in endpoints ("/api/login", "/api/me", "/api/logout") on the
// loopback interface only, checking the local users' password digests and carrying the
// session in an HttpOnly cookie; also the page that completes a single sign-on.
class WebServer {
public:
    WebServer(const SimState &state, SessionManager &session, const SimTimings &timings, SimLog &log);

    // Port 0 picks a free port. False when the port cannot be bound.
    bool listen(std::uint16_t port);
    std::uint16_t port() const { return m_server.isListening() ? m_server.serverPort() : 0; }
    void close() { m_server.close(); }

    HttpResponse handle(const HttpRequest &request);
    // Some administrator is signed in (an open, unexpired session of a listed administrator).
    bool hasAdministratorSession();

private:
    struct WebSession {
        std::string username;
        std::string digest; // the password digest at sign-in: a password change ends the session
        QDateTime expires;
    };

    void onConnection();
    HttpResponse login(const HttpRequest &request);
    HttpResponse me(const HttpRequest &request);
    HttpResponse logout(const HttpRequest &request);
    HttpResponse ssoPage(const HttpRequest &request);
    const Json *userOf(const std::string &sessionId);

    const SimState &m_state;
    SessionManager &m_session;
    const SimTimings &m_timings;
    SimLog &m_log;
    QTcpServer m_server;
    std::map<std::string, WebSession> m_sessions;
};
