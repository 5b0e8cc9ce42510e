/*
 * Signs local users in and out of the web server over HTTP and manages the list of such users over
 * RPC. Each HTTP call goes through request() and answerOf(), which turns a reply into an optional
 * status and a body. Methods that store a result after an await first compare m_generation with
 * the value they started with. reset() raises that number, so an answer from before a restart
 * cannot change the state of the new session.
 */
#include "quelvane_app/providers/web_authentication_provider.h"

#include "quelvane_app/providers/web_mode.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/utils.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <memory>

namespace {
// A server that takes longer than this is as good as unreachable.
constexpr int kTransferTimeoutMs = 15000;

struct HttpAnswer {
    std::optional<int> status; // none: no answer came
    QByteArray body;
};

QCoro::Task<HttpAnswer> answerOf(QNetworkReply *sent)
{
    // Owns the reply for the whole coroutine, so the status and body can still be read after the
    // await. It is released with deleteLater() because the coroutine may resume from within one of
    // the reply's own signals.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(sent,
                                                                    [](QNetworkReply *r) { r->deleteLater(); });
    co_await reply.get();
    HttpAnswer answer;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An HTTP error such as 401 still carries a status and counts as an answer; the attribute is
    // invalid only when no HTTP response arrived, as after a refused connection.
    if (status.isValid())
        answer.status = status.toInt();
    else
        logger().warning("Web server did not answer: " + reply->errorString().toStdString());
    answer.body = reply->readAll();
    co_return answer;
}

std::optional<std::string> textMember(const Json &body, const char *key)
{
    // The body comes from the server and may be any JSON value. Both checks are needed because
    // reading a string out of a value of another type would throw.
    if (!body.is_object())
        return std::nullopt;
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}
} // namespace

WebAuthenticationProvider &WebAuthenticationProvider::instance()
{
    static WebAuthenticationProvider provider;
    return provider;
}

WebAuthenticationProvider::WebAuthenticationProvider() : m_server(WebMode::serverUrl())
{
    // A redirect would resend the password elsewhere: it counts as a failed answer.
    m_network.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QNetworkRequest WebAuthenticationProvider::request(const QString &path) const
{
    QNetworkRequest request(WebMode::endpoint(m_server, path));
    request.setTransferTimeout(kTransferTimeoutMs);
    return request;
}

void WebAuthenticationProvider::setLoading(bool loading)
{
    // Notifies even when the value stays the same, so callers change their other fields first and
    // let this call announce them together.
    m_loading = loading;
    notifyListeners();
}

QCoro::Task<LoginResult> WebAuthenticationProvider::login(QString username, QString password)
{
    const int generation = m_generation;
    setLoading(true);
    QNetworkRequest post = request(QStringLiteral("/api/login"));
    post.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    const Json body{{"username", username.toStdString()}, {"password", password.toStdString()}};
    QNetworkReply *sent = m_network.post(post, QByteArray::fromStdString(body.dump()));
    const HttpAnswer answer = co_await answerOf(sent);
    LoginResult result;
    // reset() has already cleared the loading flag, and a newer request may have set it again, so
    // this path leaves it alone.
    if (generation != m_generation) {
        result.message = i18n::tr.ornet.web_auth.connection_error_please_try_again();
        co_return result;
    }
    if (answer.status == 200) {
        m_authenticated = true;
        m_username = username.toStdString();
        logger().info("Web sign-in of local user " + *m_username);
        result.success = true;
    } else {
        // With exceptions turned off, text that is not JSON, an empty body included, gives a
        // discarded value instead of throwing.
        const Json reply = Json::parse(answer.body.toStdString(), nullptr, false);
        // A 401 with {"message":"Locked"} shows "Locked", and a 401 with {} shows the text about a
        // wrong name or password. A 502 with an HTML page, or no answer at all, shows the
        // connection error.
        if (!answer.status || reply.is_discarded()) {
            result.message = i18n::tr.ornet.web_auth.connection_error_please_try_again();
        } else {
            const auto message = textMember(reply, "message");
            result.message = message ? QString::fromStdString(*message)
                                     : i18n::tr.ornet.web_auth.invalid_username_or_password();
        }
        logger().warning("Web sign-in refused (status " + std::to_string(answer.status.value_or(0)) + ")");
    }
    setLoading(false);
    co_return result;
}

QCoro::Task<void> WebAuthenticationProvider::getCurrentAuthUser()
{
    const int generation = m_generation;
    setLoading(true);
    QNetworkRequest get = request(QStringLiteral("/api/me"));
    get.setRawHeader("Accept", "application/json");
    const HttpAnswer answer = co_await answerOf(m_network.get(get));
    if (generation != m_generation)
        co_return;
    const Json reply = Json::parse(answer.body.toStdString(), nullptr, false);
    if (answer.status == 200 && !reply.is_discarded()) {
        m_authenticated = true;
        // Stays empty when the reply has no text member "username"; the loop below then finds no
        // current user.
        m_username = textMember(reply, "username");
        m_currentUser.reset();
        // Searches the list loaded earlier by getAuthUserList(); while that list is empty, the
        // current user stays unset even though the sign-in holds.
        for (const auto &user : m_users) {
            if (m_username && user.username == *m_username) {
                m_currentUser = user;
                break;
            }
        }
        logger().error(std::string("is authenticated ") + (m_authenticated ? "true" : "false"));
    } else {
        // Signed out on the server (or unreachable): nothing of the old session may stay usable.
        m_authenticated = false;
        m_username.reset();
        m_currentUser.reset();
    }
    setLoading(false);
}

QCoro::Task<void> WebAuthenticationProvider::logout()
{
    const int generation = m_generation;
    QNetworkRequest post = request(QStringLiteral("/api/logout"));
    post.setRawHeader("Accept", "application/json");
    co_await answerOf(m_network.post(post, QByteArray()));
    // The local session is dropped whatever the server answered, but not when reset() ran
    // meanwhile, since the fields may then belong to a new session.
    if (generation != m_generation)
        co_return;
    m_authenticated = false;
    m_username.reset();
    // What was listed for the user who left is not for whoever signs in next.
    m_currentUser.reset();
    m_users.clear();
    notifyListeners();
}

QCoro::Task<void> WebAuthenticationProvider::getAuthUserList()
{
    const int generation = m_generation;
    auto users = co_await RPCClient::instance().getAllAuthUser();
    // Keeps a list requested before reset() from filling the state that reset() has just emptied.
    if (generation != m_generation)
        co_return;
    m_users = std::move(users);
    notifyListeners();
}

QCoro::Task<void> WebAuthenticationProvider::addAuthUser(std::string username, QString password, bool isAdmin)
{
    // The RPC call carries the result of hashPassword(), not the typed password. The list is
    // fetched again afterwards instead of being edited here, and an exception from the call skips
    // that fetch.
    const WebAuthCredentials user{username, isAdmin, hashPassword(password.toStdString())};
    co_await RPCClient::instance().addAuthUser(user);
    co_await getAuthUserList();
}

QCoro::Task<void> WebAuthenticationProvider::deleteAuthUser(std::string username)
{
    co_await RPCClient::instance().deleteAuthUser(username);
    co_await getAuthUserList();
}

QCoro::Task<void> WebAuthenticationProvider::changeAuthUserPassword(std::string username, std::string oldHash,
                                                                    QString newPassword)
{
    // Only the new password is hashed here; the old one already arrives as a hash and is passed on
    // as it is.
    const std::string newHash = hashPassword(newPassword.toStdString());
    co_await RPCClient::instance().changeAuthUserPassword(username, oldHash, newHash);
    co_await getAuthUserList();
}

void WebAuthenticationProvider::reset()
{
    // Requests under way are not aborted; raising the number makes their methods ignore the late
    // answers. Listeners are not notified here.
    ++m_generation;
    m_authenticated = false;
    m_username.reset();
    m_loading = false;
    m_currentUser.reset();
    m_users.clear();
    // A fresh start carries no session of the one before.
    m_network.setCookieJar(new QNetworkCookieJar);
}

#include "moc_web_authentication_provider.cpp"
