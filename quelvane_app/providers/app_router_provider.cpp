/*
 * Holds which top-level screen is current and decides whether the user may leave it. navigateTo
 * asks refusesToLeave, which combines the global application mode and active routes with the
 * pending starts reported by the feature providers. A refusal is thrown before anything changes,
 * so m_current and the listeners see accepted moves only.
 */
#include "quelvane_app/providers/app_router_provider.h"

#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_i18n/translations.h"

AppRouterProvider &AppRouterProvider::instance()
{
    static AppRouterProvider provider;
    return provider;
}

bool AppRouterProvider::iswaitingToConnect(AppRoute route) const
{
    switch (route) {
    case AppRoute::invisibleAccess:
        return InvisibleAccessProvider::instance().isWaitingToConnect();
    case AppRoute::invisibleServices:
        return InvisibleServiceProvider::instance().isAnyWaitingToConnect();
    case AppRoute::anonymizationPlatform:
        return AnonymizationPlatformProvider::instance().isAnyWaitingToConnect();
    case AppRoute::anonymizationServices:
        return AnonymizationServiceProvider::instance().isAnyWaitingToConnect();
    case AppRoute::brimwall:
        // Switching the gateway on or off is one step: the screen stays until it has ended.
        return BrimwallProvider::instance().isSwitching();
    // The remaining screens start no routes. A new feature screen needs its own case here and its
    // own terms in refusesToLeave, or its pending start will not hold the user.
    default:
        return false;
    }
}

bool AppRouterProvider::refusesToLeave() const
{
    // Two kinds of reasons refuse. A running route counts only on its own screen and in its own
    // mode: on brimwall with a privacy route, mode brimwall refuses, but mode invisibleAccess does
    // not. A pending start refuses from whatever screen is current.
    const auto &global = GlobalProvider::instance();
    const auto mode = global.applicationMode();
    const bool privacyRoute = global.getPrivacyRoute().has_value();
    const bool serviceRoute = global.isAnyServiceActive();
    return (m_current == AppRoute::invisibleAccess && privacyRoute &&
            mode == ApplicationMode::invisibleAccess) ||
           InvisibleAccessProvider::instance().isWaitingToConnect() ||
           (m_current == AppRoute::invisibleServices && serviceRoute &&
            mode == ApplicationMode::invisibleServices) ||
           iswaitingToConnect(AppRoute::invisibleServices) ||
           (m_current == AppRoute::anonymizationPlatform && privacyRoute &&
            mode == ApplicationMode::anonymisationPlatform) ||
           iswaitingToConnect(AppRoute::anonymizationPlatform) ||
           (m_current == AppRoute::anonymizationServices && serviceRoute &&
            mode == ApplicationMode::anonymisationServices) ||
           iswaitingToConnect(AppRoute::anonymizationServices) ||
           (m_current == AppRoute::brimwall && privacyRoute && mode == ApplicationMode::brimwall) ||
           iswaitingToConnect(AppRoute::brimwall);
}

void AppRouterProvider::navigateTo(AppRoute target, bool forced)
{
    if (target == m_current)
        return;
    // Forcing skips this test but not the one above, so a forced move to the current screen still
    // does nothing and notifies nobody.
    if (!forced && refusesToLeave())
        throw NavigateError(i18n::tr.error.please_firstly_disconnect().toStdString());
    // The reload is not waited for, so the screen changes at once and the settings may arrive
    // after it is shown.
    if (target == AppRoute::invisibleAccess)
        startDetached(InvisibleAccessProvider::instance().clearReadyState(),
                      "Reloading the auto-retry settings");
    m_current = target;
    notifyListeners();
}

#include "moc_app_router_provider.cpp"
