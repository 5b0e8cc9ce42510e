/*
 * Builds the texts of the tunnel and privacy columns and shortens service keys. Both summaries
 * pass a table of labels and roles to summary(), which asks a callback for the text of each hop.
 * The tunnel callback also looks at the running route, the privacy callback at the choice alone.
 */
#include "quelvane_app/screens/anonymization_services/service_hop_summary.h"

#include "quelvane_app/screens/route_constraint/hop_display_text.h"
#include "quelvane_app/utils/country_names.h"
#include "quelvane_i18n/translations.h"

#include <array>
#include <functional>
#include <utility>

namespace {

const QString kServiceHopSummaryIndent = QStringLiteral("    ");
constexpr int kShownKeyCharacters = 4;

using Lines = std::array<std::pair<const char *, NodeRole>, 5>;

// A pinned hop: its choice, or what it is connected to now.
QString pinnedText(const QuelvaneNodeConstraint &choice)
{
    // The narrowest choice wins: ip, then country, then continent. With none set the result would
    // be empty, so callers test isAutomatic first.
    if (choice.ip)
        return nodeChoiceText(*choice.ip);
    if (choice.country)
        return countryDisplayName(*choice.country);
    return QString::fromStdString(choice.continent.value_or(""));
}

bool isAutomatic(const QuelvaneNodeConstraint &choice)
{
    return !choice.ip && !choice.country && !choice.continent;
}

QString tunnelHopText(const QuelvaneNodeConstraint &choice, NodeRole role, const QuelvaneRoute *running)
{
    QString current;
    // Without a running route, or without an address for this role, current stays empty and only
    // the choice is shown.
    if (running) {
        if (const auto &address = running->hopAddress(role))
            current = currentHopWithCountry(role, *address);
    }
    // A connected address goes below the word for automatic, on an indented line of its own, but
    // takes the place of a pinned choice.
    if (isAutomatic(choice)) {
        const QString automatic = i18n::tr.invisible_access.advanced.automatic();
        return current.isEmpty() ? automatic
                                 : automatic + QLatin1Char('\n') + kServiceHopSummaryIndent + current;
    }
    return current.isEmpty() ? pinnedText(choice) : current;
}

// Uses the first count pairs only; count must not exceed the five that Lines holds.
QString summary(const Lines &lines, int count, const std::function<QString(NodeRole)> &text)
{
    QString out;
    for (int i = 0; i < count; ++i) {
        const auto &[name, role] = lines[static_cast<std::size_t>(i)];
        out += kServiceHopSummaryIndent + QString::fromLatin1(name) + text(role) + QLatin1Char('\n');
    }
    // The text ends in a line break and one more indent, so a last line of spaces follows the
    // hops.
    return out + kServiceHopSummaryIndent;
}

} // namespace

QString serviceTunnelSummary(const std::optional<QuelvaneRouteConstraint> &constraint,
                             const QuelvaneRoute *running)
{
    if (!constraint)
        return QStringLiteral("N/A");
    // The holo pair only fills the fifth place of the array; the count of 4 below keeps it out of
    // the text.
    static const Lines kLines = {{{"Pu1: ", NodeRole::pu1},
                                  {"Pu2: ", NodeRole::pu2},
                                  {"Ps1: ", NodeRole::master},
                                  {"Ps2: ", NodeRole::slave},
                                  {"", NodeRole::holo}}};
    return summary(kLines, 4,
                   [&](NodeRole role) { return tunnelHopText(constraint->hop(role), role, running); });
}

QString servicePrivacySummary(const std::optional<QuelvaneRouteConstraint> &constraint)
{
    if (!constraint)
        return QStringLiteral("N/A");
    static const Lines kLines = {{{"Pu1: ", NodeRole::pu1},
                                  {"Pu2: ", NodeRole::pu2},
                                  {"Master: ", NodeRole::master},
                                  {"Slave: ", NodeRole::slave},
                                  {"Holo:  ", NodeRole::holo}}};
    return summary(kLines, 5, [&](NodeRole role) {
        const QuelvaneNodeConstraint &choice = constraint->hop(role);
        return isAutomatic(choice) ? i18n::tr.invisible_access.advanced.automatic() : pinnedText(choice);
    });
}

QString shortServiceKey(const std::string &key)
{
    const QString text = QString::fromStdString(key);
    // "abcd" is shown whole, while "abcdef" becomes "...cdef".
    if (text.size() <= kShownKeyCharacters)
        return text;
    return QStringLiteral("...") + text.right(kShownKeyCharacters);
}
