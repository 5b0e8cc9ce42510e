/*
 * Keeps the signed-in account, the session status and the two versions that checkVersion compares,
 * in one shared instance. The stored token and the release lists come from the service through
 * RPCClient, and accountForToken turns a token into an account. init and reloadUser set the status
 * and pass the plan on, while verifyToken stores the account it finds and leaves the status alone.
 * checkVersion writes its verdict into the same m_status as the sign-in, so a later call can
 * replace the other's result.
 */
#include "quelvane_app/providers/auth_provider.h"

#include <algorithm>
#include <functional>

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/rpc_client/session_steps.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

AuthProvider &AuthProvider::instance()
{
    static AuthProvider provider;
    return provider;
}

QCoro::Task<std::shared_ptr<QuelvaneEntity>> AuthProvider::accountForToken(const std::string &token)
{
    co_return co_await ::accountForToken(RPCClient::instance(), token);
}

QCoro::Task<void> AuthProvider::setQuelvanePlan()
{
    co_await tellPlan(RPCClient::instance(), m_account.get());
}

QCoro::Task<void> AuthProvider::init(std::shared_ptr<QuelvaneEntity> account)
{
    m_account = std::move(account);
    // A null account is allowed and means signed out. Account and status are both set before the
    // wait, so code that runs meanwhile sees a matching pair.
    m_status = m_account ? AuthStatus::loggedIn : AuthStatus::loggedOut;
    co_await setQuelvanePlan();
    notifyListeners();
}

QCoro::Task<bool> AuthProvider::verifyToken(std::optional<std::string> token)
{
    // The token is stored before the check and withdrawn on each failure path, so afterwards
    // hasToken() agrees with the returned value.
    m_token = token;
    if (!token || token->empty()) {
        m_token.reset();
        co_return false;
    }
    try {
        auto account = co_await accountForToken(*token);
        if (!account) {
            m_token.reset();
            co_return false;
        }
        m_account = std::move(account);
        co_return true;
    } catch (const std::exception &) {
        m_token.reset();
        co_return false;
    }
}

QCoro::Task<bool> AuthProvider::reloadUser()
{
    try {
        // The token is asked from the service, not taken from m_token, and m_token is not updated
        // with it.
        const auto token = co_await RPCClient::instance().getToken();
        if (!token) {
            logger().info("Token not found");
            m_status = AuthStatus::loggedOut;
            co_return false;
        }
        auto account = co_await accountForToken(*token);
        if (!account) {
            logger().error("Token is invalid");
            m_status = AuthStatus::loggedOut;
            co_return false;
        }
        m_account = std::move(account);
        m_status = AuthStatus::loggedIn;
        co_await setQuelvanePlan();
        co_return true;
    } catch (const std::exception &e) {
        m_status = AuthStatus::loggedOut;
        logger().error(std::string("Cannot load user, error: ") + e.what());
        co_return false;
    }
}

QCoro::Task<void> AuthProvider::checkVersion()
{
    m_currentVersion = currentAppVersion();
    const auto releases = co_await RPCClient::instance().getAllReleaseVersion();
    // Calling front() on an empty list would be undefined behaviour, so an empty answer ends here
    // with an exception and the status unchanged.
    if (releases.latest.empty())
        throw QuelvaneServiceError("The service lists no latest release");
    m_latestVersion = releases.latest.front();
    logger().info("currentVersion = " + m_currentVersion->tag);
    logger().info("latestVersion = " + m_latestVersion->tag);

    // Versions compare by number. With 7 running and 9 the latest, 7 in the future list changes
    // nothing, in eol it gives mustUpgrade, in current ignoreUpgrade, and in no list mustUpgrade.
    // With 9 running and 7 the latest the status stays, whatever the lists say.
    const auto c = m_currentVersion->number;
    const auto l = m_latestVersion->number;
    const auto listed = [c](const std::vector<QuelvaneVersion> &list) {
        return std::any_of(list.begin(), list.end(), [c](const QuelvaneVersion &v) { return v.number == c; });
    };
    if (l < c || listed(releases.future)) {
        // a build newer than the latest release, or one announced for the future
    } else if (listed(releases.eol)) {
        m_status = AuthStatus::mustUpgrade;
    } else if (listed(releases.current)) {
        if (c < l)
            m_status = AuthStatus::ignoreUpgrade;
    } else {
        m_status = AuthStatus::mustUpgrade;
    }
    notifyListeners();
}

QCoro::Task<void> AuthProvider::logout()
{
    // Named: GCC 12 copies a temporary argument into the coroutine bitwise and may destroy it twice.
    std::function<void()> forgetAccount = [this] { m_account.reset(); };
    co_await signOutAtService(RPCClient::instance(), std::move(forgetAccount));
    // Set after the sign-out has returned, so an exception from it leaves the status as it was and
    // sends no notification.
    m_status = AuthStatus::loggedOut;
    notifyListeners();
}

void AuthProvider::setStatus(AuthStatus status)
{
    m_status = status;
    notifyListeners();
}

void AuthProvider::setCurrentAccount(std::shared_ptr<QuelvaneEntity> account)
{
    m_account = std::move(account);
    notifyListeners();
}

void AuthProvider::reset()
{
    m_status = AuthStatus::notReady;
    m_account.reset();
    m_currentVersion.reset();
    m_latestVersion.reset();
}

#include "moc_auth_provider.cpp"
