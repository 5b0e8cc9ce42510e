/*
 * Turns the top-level screens into text names and back, with one switch holding the spellings so
 * that both directions agree.
 */
#include "quelvane_app/providers/app_route.h"

#include <QString>

const char *toString(AppRoute route)
{
    switch (route) {
    case AppRoute::loading:
        return "loading";
    case AppRoute::signin:
        return "signin";
    case AppRoute::webAuthLogin:
        return "webAuthLogin";
    case AppRoute::invisibleAccess:
        return "invisibleAccess";
    case AppRoute::invisibleServices:
        return "invisibleServices";
    case AppRoute::anonymizationPlatform:
        return "anonymizationPlatform";
    case AppRoute::anonymizationServices:
        return "anonymizationServices";
    case AppRoute::brimwall:
        return "brimwall";
    case AppRoute::auditLogs:
        return "auditLogs";
    }
    return "";
}

std::optional<AppRoute> appRouteFromString(QStringView name)
{
    // The compiler does not check this list against the enum: a screen missing here gets a name
    // from toString that is not read back. The match is exact and case-sensitive, so "Signin" or
    // empty text gives nullopt.
    for (AppRoute route :
         {AppRoute::loading, AppRoute::signin, AppRoute::webAuthLogin, AppRoute::invisibleAccess,
          AppRoute::invisibleServices, AppRoute::anonymizationPlatform, AppRoute::anonymizationServices,
          AppRoute::brimwall, AppRoute::auditLogs}) {
        if (name == QLatin1String(toString(route)))
            return route;
    }
    return std::nullopt;
}
