/*
 * Supplies translated texts to records as std::string, so that they need not handle QString
 * themselves. Each function asks the translations anew and keeps no copy, and the hop functions
 * convert their argument to QString to fill it into the phrase.
 */
#include "quelvane_models/model_texts.h"

#include "quelvane_i18n/translations.h"

namespace model_texts {

std::string automatic()
{
    return i18n::tr.invisible_access.advanced.automatic().toStdString();
}
std::string pu1()
{
    return i18n::tr.no_translate.pu1().toStdString();
}
std::string pu2()
{
    return i18n::tr.no_translate.pu2().toStdString();
}
std::string slave()
{
    return i18n::tr.no_translate.slave().toStdString();
}
std::string master()
{
    return i18n::tr.no_translate.master().toStdString();
}
std::string holonode()
{
    return i18n::tr.no_translate.holonode().toStdString();
}

std::string hopIp(const std::string &ip)
{
    return i18n::tr.ornet.hop.ip_ip(QString::fromStdString(ip)).toStdString();
}
std::string hopCountry(const std::string &country)
{
    return i18n::tr.ornet.hop.country_country(QString::fromStdString(country)).toStdString();
}
std::string hopContinent(const std::string &continent)
{
    return i18n::tr.ornet.hop.continent_continent(QString::fromStdString(continent)).toStdString();
}

std::string routeStatus(UserRouteStatus status)
{
    const auto &texts = i18n::tr.status;
    // There is no default case, so compilers that check switches can warn when a status is added
    // without a text.
    switch (status) {
    case UserRouteStatus::PENDING_START:
        return texts.connecting().toStdString();
    case UserRouteStatus::ROUTE_ACTIVE:
        return texts.connected().toStdString();
    case UserRouteStatus::PENDING_STOP:
        return texts.disconnecting().toStdString();
    case UserRouteStatus::ROUTE_INACTIVE:
        return texts.disconnected().toStdString();
    case UserRouteStatus::RECONNECTING:
    case UserRouteStatus::RECONNECTING_WITH_KILLSW:
    case UserRouteStatus::PENDING_RECONNECTION:
        // The three reconnecting statuses leave the switch and share the text below, as would a
        // value outside the enumeration.
        break;
    }
    return texts.reconnecting().toStdString();
}

} // namespace model_texts
