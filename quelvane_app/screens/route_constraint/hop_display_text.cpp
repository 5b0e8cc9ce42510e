/*
 * Turns a hop's choice, and the connected hop if there is one, into the text of its button. The
 * choice is read from the narrowest field to the widest: node, country, continent, then
 * "Automatic" when none is set. Countries are looked up in the provider's node data and shown
 * under their display names.
 */
#include "quelvane_app/screens/route_constraint/hop_display_text.h"

#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/utils/country_names.h"
#include "quelvane_i18n/translations.h"

QString currentHopWithCountry(NodeRole role, const std::string &address)
{
    std::string country;
    for (const QuelvaneNode &node : InvisibleAccessProvider::instance().getNodePool(role)) {
        if (node.address == address) {
            country = node.country;
        }
    }
    return i18n::tr.invisible_access.current_info_country(QString::fromStdString(address),
                                                          countryDisplayName(country));
}

QString nodeChoiceText(const std::string &address)
{
    const QuelvaneNode node = InvisibleAccessProvider::instance().getNodeByIP(address);
    return QString::fromStdString(address) + QStringLiteral(" (") + countryDisplayName(node.country) +
           QLatin1Char(')');
}

// With X as the text of the connected hop, a node or country choice reads X alone, a continent
// choice reads "X [Europe]" and an empty choice "Automatic (X)". Without X the choice stands
// alone.
QString hopTextWithCountry(const QuelvaneNodeConstraint &choice, const std::optional<QString> &current)
{
    if (choice.ip) {
        return current ? *current : nodeChoiceText(*choice.ip);
    }
    if (choice.country) {
        return current ? *current : countryDisplayName(*choice.country);
    }
    if (choice.continent) {
        return current ? *current + QStringLiteral(" [") + QString::fromStdString(*choice.continent) +
                             QLatin1Char(']')
                       : QString::fromStdString(*choice.continent);
    }
    const QString automatic = i18n::tr.invisible_access.advanced.automatic();
    return current ? automatic + QStringLiteral(" (") + *current + QLatin1Char(')') : automatic;
}

QString hopTextWithCurrentAddress(const QuelvaneNodeConstraint &choice,
                                  const std::optional<std::string> &connected)
{
    // Returns before `connected` is looked at, so a pinned node gets no second address after it.
    if (choice.ip)
        return nodeChoiceText(*choice.ip);
    // Country is tested before continent, so if both are set the country is the one shown.
    const QString chosen = choice.country     ? countryDisplayName(*choice.country)
                           : choice.continent ? QString::fromStdString(*choice.continent)
                                              : i18n::tr.invisible_access.advanced.automatic();
    if (!connected)
        return chosen;
    return chosen + QLatin1Char(' ') +
           i18n::tr.invisible_access.current_info(QString::fromStdString(*connected));
}
