#pragma once

#include <memory>
#include <optional>
#include <string>

#include <QCoro/QCoroTask>

#include "quelvane_app/providers/provider.h"
#include "quelvane_models/quelvane_entity.h"
#include "quelvane_models/quelvane_version.h"

enum class AuthStatus { notReady, loggedIn, loggedOut, mustUpgrade, ignoreUpgrade };

// Who is signed in, with which plan, and whether this client version may be used.
class AuthProvider : public Provider {
    Q_OBJECT

public:
    static AuthProvider &instance();

    AuthStatus status() const { return m_status; }
    const QuelvaneEntity *currentAccount() const { return m_account.get(); }
    const std::optional<std::string> &token() const { return m_token; }
    bool hasToken() const { return m_token && !m_token->empty(); }
    const std::optional<QuelvaneVersion> &currentVersion() const { return m_currentVersion; }
    const std::optional<QuelvaneVersion> &latestVersion() const { return m_latestVersion; }

    QCoro::Task<void> init(std::shared_ptr<QuelvaneEntity> account);
    QCoro::Task<bool> verifyToken(std::optional<std::string> token);
    QCoro::Task<bool> reloadUser();
    QCoro::Task<void> checkVersion();
    QCoro::Task<void> logout();
    void setStatus(AuthStatus status);
    void reset();
    QCoro::Task<void> setQuelvanePlan();

    // Replaces the account without touching the status (a plan change), and notifies.
    void setCurrentAccount(std::shared_ptr<QuelvaneEntity> account);

    // The account behind a token: a user for "qvu", a device for "qvd", none otherwise.
    static QCoro::Task<std::shared_ptr<QuelvaneEntity>> accountForToken(const std::string &token);

private:
    AuthStatus m_status = AuthStatus::notReady;
    std::shared_ptr<QuelvaneEntity> m_account;
    std::optional<std::string> m_token = std::string();
    std::optional<QuelvaneVersion> m_currentVersion;
    std::optional<QuelvaneVersion> m_latestVersion;
};
