/*
 * Turns a route's hop choices into the text of one table cell. platformHopSummary() walks the five
 * hops in a fixed order, and hopText() decides for each whether the stored choice or the address
 * in use is shown.
 */
#include "quelvane_app/screens/anonymization_platform/platform_hop_summary.h"

#include "quelvane_app/screens/route_constraint/hop_display_text.h"
#include "quelvane_app/utils/country_names.h"
#include "quelvane_i18n/translations.h"

#include <array>
#include <utility>

namespace {

const QString kIndent = QStringLiteral("    ");

// The most specific choice wins: address, then country, then continent, then automatic. A known
// current hop replaces the first three, but automatic keeps its word and puts the hop on an
// indented line below, so the reader still sees that it was not chosen by hand.
QString hopText(const QuelvaneNodeConstraint &choice, NodeRole role, const QuelvaneRoute *running)
{
    QString current;
    // With no running route, or no address for this role, current stays empty and the stored
    // choice is shown.
    if (running) {
        if (const auto &address = running->hopAddress(role))
            current = currentHopWithCountry(role, *address);
    }
    if (choice.ip)
        return current.isEmpty() ? nodeChoiceText(*choice.ip) : QLatin1Char(' ') + current;
    if (choice.country)
        return current.isEmpty() ? countryDisplayName(*choice.country) : QLatin1Char(' ') + current;
    if (choice.continent)
        return current.isEmpty() ? QString::fromStdString(*choice.continent) : QLatin1Char(' ') + current;
    const QString automatic = i18n::tr.invisible_access.advanced.automatic();
    return current.isEmpty() ? automatic : automatic + QLatin1Char('\n') + kIndent + current;
}

} // namespace

QString platformHopSummary(const std::optional<QuelvaneRouteConstraint> &constraint,
                           const QuelvaneRoute *running)
{
    // Has to come before the loop, which dereferences the constraint for each hop.
    if (!constraint)
        return i18n::tr.ornet.route.not_available();
    static const std::array<std::pair<const char *, NodeRole>, 5> kLines = {{{"Pu1", NodeRole::pu1},
                                                                             {"Pu2", NodeRole::pu2},
                                                                             {"Master", NodeRole::master},
                                                                             {"Slave", NodeRole::slave},
                                                                             {"Holo", NodeRole::holo}}};
    QString text;
    for (const auto &[name, role] : kLines) {
        // A stored country shown as X gives "    Pu1: X"; once the hop is connected as C the line
        // is "    Pu1:  C", the second blank coming from hopText().
        text += kIndent + QString::fromLatin1(name) + QStringLiteral(": ") +
                hopText(constraint->hop(role), role, running) + QLatin1Char('\n');
    }
    // Each hop line ends in a line break, so the closing indent forms a last line of four blanks.
    return text + kIndent;
}
