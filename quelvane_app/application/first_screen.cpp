/*
 * Chooses the screen by tests in a fixed order, where the first that holds decides; the plan is
 * consulted only in the last.
 */
#include "quelvane_app/application/first_screen.h"

AppRoute routeForMode(ApplicationMode mode)
{
    switch (mode) {
    case ApplicationMode::anonymisationPlatform:
        return AppRoute::anonymizationPlatform;
    case ApplicationMode::anonymisationServices:
        return AppRoute::anonymizationServices;
    case ApplicationMode::invisibleServices:
        return AppRoute::invisibleServices;
    case ApplicationMode::brimwall:
        return AppRoute::brimwall;
    case ApplicationMode::invisibleAccess:
        break;
    }
    return AppRoute::invisibleAccess;
}

bool planOpens(AppRoute route, std::optional<QuelvanePlanType> plan)
{
    switch (route) {
    case AppRoute::anonymizationPlatform:
    case AppRoute::anonymizationServices:
        // An empty optional never equals a value, so a missing plan counts as not Duskel.
        return plan == QuelvanePlanType::Duskel;
    default:
        return true;
    }
}

AppRoute firstScreen(const FirstScreenFacts &facts)
{
    const AppRoute ofMode = routeForMode(facts.applicationMode);
    if (facts.anyRouteActive)
        return ofMode;
    // Returned without asking planOpens, so this screen is reopened even under a plan that does
    // not open it.
    if (facts.returnTo)
        return *facts.returnTo;
    return planOpens(ofMode, facts.plan) ? ofMode : AppRoute::invisibleAccess;
}
