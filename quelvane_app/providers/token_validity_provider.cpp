/*
 * Compares the token and plan state held by GlobalProvider with the session and starts the
 * matching reaction. An invalid token leads to an alert and, unless the application mode allows
 * going on, to the shared sign-out sequence. A changed plan leads to a new account and a reload of
 * three feature providers. The sign-out sequence comes back to this provider for its short wait,
 * which reset() can cut off.
 */
#include "quelvane_app/providers/token_validity_provider.h"

#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"

#include <QPointer>
#include <QWidget>
#include <array>

TokenValidityProvider &TokenValidityProvider::instance()
{
    static TokenValidityProvider provider;
    return provider;
}

void TokenValidityProvider::setChanged(bool changed)
{
    if (m_changed == changed)
        return;
    m_changed = changed;
    notifyListeners();
}

QCoro::Task<void> TokenValidityProvider::checkTokenAndPlanValidity(QWidget *screen)
{
    const auto &global = GlobalProvider::instance();
    if (!global.isTokenValid()) {
        // An invalid token matters only to a signed-in user; without this check someone already
        // signed out would be alerted and signed out again.
        if (AuthProvider::instance().status() != AuthStatus::loggedIn)
            co_return;
        co_await reactToInvalidToken(screen);
        // Set directly and not through setChanged(), so listeners are told even when the flag was
        // already true. This also happens when the mode let the user stay signed in.
        m_changed = true;
        notifyListeners();
    } else if (!global.hasSamePlan()) {
        co_await reactToPlanChange(screen);
    }
}

QCoro::Task<void> TokenValidityProvider::reactToInvalidToken(QWidget *screen)
{
    showAlert(screen, i18n::tr.anonymisation_platform.unable_to_validate_token_please_try_logging_in_again());
    // Awaited into a name: GCC 12 resumes a co_await that sits inside a condition twice.
    const bool bypass = co_await bypassTokenCheck();
    if (!bypass)
        co_await signout();
}

QCoro::Task<bool> TokenValidityProvider::bypassTokenCheck()
{
    const auto mode = co_await RPCClient::instance().getApplicationMode();
    co_return mode == ApplicationMode::anonymisationPlatform ||
        mode == ApplicationMode::anonymisationServices || mode == ApplicationMode::brimwall;
}

QCoro::Task<void> TokenValidityProvider::reactToPlanChange(QWidget *screen)
{
    // The screen may be destroyed during the two awaits below; the QPointer then turns null
    // instead of dangling.
    QPointer<QWidget> alive(screen);
    const auto token = co_await RPCClient::instance().getToken();
    std::shared_ptr<QuelvaneEntity> account;
    if (token)
        account = co_await AuthProvider::accountForToken(*token);
    showAlert(alive,
              i18n::tr.anonymisation_platform.your_quelvane_plan_has_changed_some_features_may_be_upd());
    // Without a token the account is null here, which clears the current account, and the feature
    // data is not reloaded.
    AuthProvider::instance().setCurrentAccount(account);
    if (!account)
        co_return;
    co_await fetchAnonymisePlatformData();
}

QCoro::Task<void> TokenValidityProvider::fetchAnonymisePlatformData()
{
    const std::array<FeatureProvider *, 3> holders = {&AnonymizationPlatformProvider::instance(),
                                                      &AnonymizationServiceProvider::instance(),
                                                      &BrimwallProvider::instance()};
    // One provider after another, each with its route constraints fetched before its data.
    for (FeatureProvider *holder : holders) {
        co_await holder->fetchRouteConstraints();
        co_await holder->fetchData();
    }
}

QCoro::Task<bool> TokenValidityProvider::letStopsBeReported()
{
    co_return co_await m_stopReports.wait(std::chrono::seconds(1));
}

void TokenValidityProvider::reset()
{
    m_stopReports.cancel();
}

QCoro::Task<void> TokenValidityProvider::signout()
{
    co_await signOutAndShowSignIn();
}

QCoro::Task<void> signOutAndShowSignIn()
{
    co_await RPCClient::instance().stopAllRoutes();
    InvisibleAccessProvider::instance().clearInvisibleAccess();
    const auto &global = GlobalProvider::instance();
    // The wait is needed only while the global state still shows something active after the stop
    // request.
    if (global.getPrivacyRoute() || global.isAnyServiceActive() || global.isanyAnonPlatformRouteActive() ||
        global.isAnyRouteActive()) {
        const bool reported = co_await TokenValidityProvider::instance().letStopsBeReported();
        if (!reported) {
            // The client restarted its session meanwhile; the new session decides what shows.
            logger().warning("Sign-out interrupted by a restart of the session");
            co_return;
        }
    }
    auto &auth = AuthProvider::instance();
    // Logout runs detached, so the status change and the sign-in page do not wait for it to
    // finish.
    startDetached(auth.logout(), "Sign-out failed");
    auth.setStatus(AuthStatus::loggedOut);
    AppRouterProvider::instance().navigateTo(AppRoute::signin, true);
}

#include "moc_token_validity_provider.cpp"
