/*
 * Serves a few HTTP endpoints for local sign-in and for completing a single sign-on. Bytes gather
 * per socket until they parse as a request, handle picks the method by path, and the reply ends
 * the connection. login creates an entry in m_sessions under a random id that the browser returns
 * as a cookie. Later lookups go through userOf, which checks the session again against the current
 * user list and drops it when it no longer holds.
 */
#include "quelvaned_sim/web_server.h"

#include "quelvaned_sim/digest.h"
#include "quelvaned_sim/session_manager.h"
#include "quelvaned_sim/sim_log.h"
#include "quelvaned_sim/sim_state.h"
#include "quelvaned_sim/sim_timings.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>
#include <vector>

namespace {

constexpr auto kCookie = "quelvane_session";
constexpr qsizetype kMaxBody = 64 * 1024;
constexpr int kIdleTimeoutMs = 10000;

HttpResponse json(int status, const Json &body)
{
    HttpResponse response;
    response.status = status;
    response.body = QByteArray::fromStdString(body.dump());
    return response;
}

HttpResponse message(int status, const std::string &text)
{
    return json(status, Json{{"message", text}});
}

HttpResponse html(int status, const std::string &title, const std::string &text)
{
    HttpResponse response;
    response.status = status;
    response.contentType = "text/html; charset=utf-8";
    response.body = QByteArray::fromStdString("<!doctype html><html><head><meta charset=\"utf-8\"><title>" +
                                              title + "</title></head><body><h1>" + title + "</h1><p>" +
                                              text + "</p></body></html>");
    return response;
}

// Picks the two fields a client may see; the stored user also carries the password digest.
Json userJson(const Json &user)
{
    return Json{{"username", user.value("username", "")}, {"isAdmin", user.value("isAdmin", false)}};
}

} // namespace

WebServer::WebServer(const SimState &state, SessionManager &session, const SimTimings &timings, SimLog &log)
    : m_state(state), m_session(session), m_timings(timings), m_log(log)
{
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { onConnection(); });
}

bool WebServer::listen(std::uint16_t port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

void WebServer::onConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied here.
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        // Shared with the readyRead handler, which keeps the buffer alive as long as the
        // connection it belongs to.
        auto buffer = std::make_shared<QByteArray>();
        // Counted from the accept and not restarted by incoming data, so a request that trickles
        // in is cut off as well. With the socket as context, the call is dropped once the socket
        // is deleted.
        QTimer::singleShot(kIdleTimeoutMs, socket, [socket] { socket->abort(); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            HttpResponse response;
            try {
                // A request may arrive in pieces. The whole buffer is parsed again after each
                // read, and an empty result means waiting for more.
                const auto request = HttpRequest::parse(*buffer, kMaxBody);
                if (!request)
                    return;
                response = handle(*request);
            } catch (const std::length_error &) {
                // Must stand before the handler for std::exception, its base class, or an
                // oversized request would be answered with 400.
                response = message(413, "Request too large");
            } catch (const std::exception &) {
                response = message(400, "Bad request");
            }
            buffer->clear();
            socket->write(response.serialise());
            // Qt sends what is still waiting to be written before it closes, so the response is
            // not cut short. A connection carries one request.
            socket->disconnectFromHost();
        });
    }
}

// The path is matched before the method: a known path with the wrong method gives 405, an unknown
// path 404. It needs no socket, so it can be called directly with a request.
HttpResponse WebServer::handle(const HttpRequest &request)
{
    struct Route {
        const char *path;
        const char *method;
        HttpResponse (WebServer::*handler)(const HttpRequest &);
    };
    static constexpr Route kRoutes[] = {{"/api/login", "POST", &WebServer::login},
                                        {"/api/me", "GET", &WebServer::me},
                                        {"/api/logout", "POST", &WebServer::logout},
                                        {"/sso/authorize", "GET", &WebServer::ssoPage}};
    for (const auto &route : kRoutes) {
        if (request.path == route.path)
            return request.method == route.method ? (this->*route.handler)(request)
                                                  : message(405, "Method not allowed");
    }
    return message(404, "Not found");
}

HttpResponse WebServer::login(const HttpRequest &request)
{
    // With exceptions turned off, invalid JSON comes back as a discarded value, which is not an
    // object and so gets the 400 below.
    const Json body = Json::parse(request.body.toStdString(), nullptr, false);
    if (!body.is_object() || !body.contains("username") || !body["username"].is_string() ||
        !body.contains("password") || !body["password"].is_string())
        return message(400, "Username and password are required");
    const std::string username = body["username"].get<std::string>();
    const std::string digest = sha256Hex(body["password"].get<std::string>());
    for (const auto &user : m_state.authUsers) {
        if (user.value("username", "") != username ||
            !constantTimeEquals(user.value("hashedPassword", ""), digest))
            continue;
        const std::string id = randomHex(32);
        // The digest is stored with the session so that userOf can notice a password change.
        m_sessions[id] = WebSession{
            username, digest, QDateTime::currentDateTimeUtc().addMSecs(m_timings.webSessionLifetime.count())};
        HttpResponse response = json(200, userJson(user));
        // Max-Age is in seconds, the timing in milliseconds: the default of 28800000 becomes
        // 28800, eight hours. Cookie and stored session thus run out together.
        response.headers["Set-Cookie"] = std::string(kCookie) + "=" + id +
                                         "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" +
                                         std::to_string(m_timings.webSessionLifetime.count() / 1000);
        m_log.info("Web sign-in of local user " + username);
        return response;
    }
    // An unknown name and a wrong password both end here, so the answer does not reveal which
    // names exist.
    m_log.warning("Web sign-in refused for local user " + username);
    return message(401, "Invalid username or password");
}

// Returns null for an unknown or ended session. The pointer leads into m_state.authUsers and must
// not be kept across a change to that list.
const Json *WebServer::userOf(const std::string &sessionId)
{
    const auto it = m_sessions.find(sessionId);
    if (it == m_sessions.end())
        return nullptr;
    if (it->second.expires < QDateTime::currentDateTimeUtc()) {
        m_sessions.erase(it);
        return nullptr;
    }
    // Name and digest must both still match. The user is read from the list each time, so a
    // changed isAdmin flag takes effect at the next request.
    for (const auto &user : m_state.authUsers) {
        if (user.value("username", "") == it->second.username &&
            user.value("hashedPassword", "") == it->second.digest)
            return &user;
    }
    // The user was deleted or changed the password since: the session is over.
    m_sessions.erase(it);
    return nullptr;
}

bool WebServer::hasAdministratorSession()
{
    // userOf may erase the session it is asked about, which would break a loop running over
    // m_sessions itself, so the ids are copied first.
    std::vector<std::string> ids;
    for (const auto &entry : m_sessions)
        ids.push_back(entry.first);
    for (const auto &id : ids) {
        const Json *user = userOf(id);
        if (user && user->value("isAdmin", false))
            return true;
    }
    return false;
}

HttpResponse WebServer::me(const HttpRequest &request)
{
    const Json *user = userOf(request.cookie(kCookie));
    return user ? json(200, userJson(*user)) : message(401, "Not signed in");
}

HttpResponse WebServer::logout(const HttpRequest &request)
{
    // An unknown or missing session id erases nothing, and the answer is the same.
    m_sessions.erase(request.cookie(kCookie));
    HttpResponse response = message(200, "Signed out");
    // Name and path must equal those set at sign-in for the browser to replace the cookie; a
    // Max-Age of 0 makes it drop the cookie at once.
    response.headers["Set-Cookie"] = std::string(kCookie) + "=; Path=/; HttpOnly; SameSite=Strict; Max-Age=0";
    return response;
}

HttpResponse WebServer::ssoPage(const HttpRequest &request)
{
    // The session manager decides whether the request is still open; this page only reports the
    // outcome.
    if (!m_session.approveSso(request.queryValue("session")))
        return html(404, "Sign-in expired", "This single sign-on request is unknown or has expired.");
    return html(200, "Signed in", "Single sign-on is complete. You can return to Quelvane Ornet.");
}
