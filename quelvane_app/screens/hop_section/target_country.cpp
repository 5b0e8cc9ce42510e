/*
 * Words the country and address of a route's exit hop and runs the dialog that picks its country.
 * targetCountry() takes the first source that has an answer, and targetAddressText() puts that
 * answer in bold after the address lines. The dialog works with translated names on screen and the
 * pool's own names underneath, tied together only by position, so its lists must be built in the
 * same order.
 */
#include "quelvane_app/screens/hop_section/target_country.h"

#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/utils/country_names.h"
#include "quelvane_app/utils/search_terms.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_i18n/translations.h"

#include <QStringList>

namespace {
QString countryOfNode(const std::string &address)
{
    return countryDisplayName(InvisibleAccessProvider::instance().getNodeByIP(address).country);
}

// An address listed under any other status is ignored. While a route is rebuilt, for instance, the
// chosen country is shown even if the old address is still known.
std::optional<std::string> connectedExit(const HoloTarget &target)
{
    return target.status == UserRouteStatus::ROUTE_ACTIVE ? target.connected : std::nullopt;
}
} // namespace

QString targetCountry(const HoloTarget &target)
{
    if (const auto connected = connectedExit(target))
        return countryOfNode(*connected);
    if (target.choice.country)
        return countryDisplayName(*target.choice.country);
    if (target.choice.ip)
        return countryOfNode(*target.choice.ip);
    return i18n::tr.invisible_access.advanced.automatic();
}

QString targetAddressText(const HoloTarget &target)
{
    const auto &texts = i18n::tr.invisible_access;
    const QString automatic = texts.advanced.automatic();
    const QuelvaneNodeConstraint &holo = target.choice;
    QString lines;
    if (target.status == UserRouteStatus::ROUTE_ACTIVE) {
        // A pinned address comes first, then the one the route reports, then the automatic text
        // when there is neither.
        const QString ip = holo.ip            ? QString::fromStdString(*holo.ip)
                           : target.connected ? QString::fromStdString(*target.connected)
                                              : automatic;
        lines = texts.your_public_ip_is_publicvisibleip(ip) + QLatin1Char('\n') + texts.country();
    } else {
        lines = texts.selected_target_holonode() + QLatin1Char('\n') +
                texts.ip_publicvisibleip__country(holo.ip ? QString::fromStdString(*holo.ip) : automatic);
    }
    // Escaping has to come before the line breaks go in, or the tags would be escaped too and show
    // as text. The country is escaped separately because its bold tags must stay: "a\nb" with
    // Germany becomes "a<br>b <b>Germany</b>".
    return lines.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral(" <b>") +
           targetCountry(target).toHtmlEscaped() + QStringLiteral("</b>");
}

void showTargetCountryDialog(QWidget *screen, const QString &current,
                             std::function<void(const QuelvaneNodeConstraint &)> choose)
{
    // The dialog lists names in the user's language; the service gets its own English name back.
    const std::vector<std::string> countries =
        InvisibleAccessProvider::instance().getCountryPool(NodeRole::holo);
    QStringList entries{i18n::tr.invisible_access.advanced.automatic()};
    // The empty first term belongs to the "Automatic" entry; without it every country's search
    // terms would sit one row too high.
    SelectSearch search{i18n::tr.ornet.select.search_countries(), {QString()}};
    for (const std::string &country : countries) {
        entries << countryDisplayName(country);
        search.terms << countrySearchTerms(country);
    }
    // indexOf() gives -1 when the current text is not among the entries, as with a pinned node
    // whose country is not in the pool. The callback holds its own copy of the countries, so it
    // does not depend on this function still running.
    showSelectDialog(
        screen,
        [countries, choose = std::move(choose)](int index) {
            QuelvaneNodeConstraint choice;
            // Entry 0 is "Automatic" and leaves the constraint empty, which also clears an earlier
            // choice. The entries after it are shifted by one: index 3 is countries[2].
            if (index > 0)
                choice.country = countries.at(static_cast<std::size_t>(index - 1));
            choose(choice);
        },
        entries, i18n::tr.invisible_access.select_target_country(),
        static_cast<int>(entries.indexOf(current)), std::move(search));
}
