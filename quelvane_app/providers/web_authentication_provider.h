#pragma once

#include "quelvane_app/providers/provider.h"
#include "quelvane_models/web_auth_credentials.h"

#include <QCoro/QCoroTask>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>
#include <optional>
#include <string>
#include <vector>

class QNetworkReply;
class QNetworkRequest;

// The outcome of a web sign-in: the message is for the user and is plain text.
struct LoginResult {
    bool success = false;
    std::optional<QString> message;
};

// The web session of the local user who guards the interface in web mode, and the service's
// list of local users. The session lives in this holder's cookie jar: "/api/login" opens it and
// every later request carries it. It keeps its state across a reboot.
class WebAuthenticationProvider : public Provider {
    Q_OBJECT

public:
    static WebAuthenticationProvider &instance();

    bool authenticated() const { return m_authenticated; }
    const std::optional<std::string> &username() const { return m_username; }
    bool loading() const { return m_loading; }
    // The listed user whose name is the signed-in one, as of the last getCurrentAuthUser.
    const std::optional<WebAuthCredentials> &currentUser() const { return m_currentUser; }
    const std::vector<WebAuthCredentials> &users() const { return m_users; }
    bool isCurrentUserAdmin() const { return m_currentUser && m_currentUser->isAdmin; }

    // The server the three endpoints belong to (WebMode::serverUrl unless a test sets another).
    void setServerUrl(const QUrl &server) { m_server = server; }
    QUrl serverUrl() const { return m_server; }

    // --- web session (never fail to the caller) ---
    QCoro::Task<LoginResult> login(QString username, QString password);
    QCoro::Task<void> getCurrentAuthUser();
    // Ends the session on the server, whatever it answers, and forgets who was signed in and
    // the users that were listed for them.
    QCoro::Task<void> logout();

    // --- local users of the service (service failures reach the caller) ---
    QCoro::Task<void> getAuthUserList();
    // Adds the user with the digest of `password`, then lists the users again.
    QCoro::Task<void> addAuthUser(std::string username, QString password, bool isAdmin);
    // Deletes the user, then lists the users again.
    QCoro::Task<void> deleteAuthUser(std::string username);
    // Replaces the digest `oldHash` of `username` by the digest of `newPassword`, then lists the
    // users again.
    QCoro::Task<void> changeAuthUserPassword(std::string username, std::string oldHash, QString newPassword);

    // Back to signed out with no users and no session cookie, without notifying; answers still
    // on their way are dropped.
    void reset();

private:
    WebAuthenticationProvider();
    QNetworkRequest request(const QString &path) const;
    void setLoading(bool loading);

    QNetworkAccessManager m_network;
    QUrl m_server;
    int m_generation = 0;
    bool m_authenticated = false;
    std::optional<std::string> m_username;
    bool m_loading = false;
    std::optional<WebAuthCredentials> m_currentUser;
    std::vector<WebAuthCredentials> m_users;
};
