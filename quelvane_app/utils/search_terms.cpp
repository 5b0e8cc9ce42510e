/*
 * Builds the hidden search text of countries and nodes, a node's being its country's terms plus
 * its city.
 */
#include "quelvane_app/utils/search_terms.h"

#include "quelvane_app/utils/country_names.h"
#include "quelvane_models/quelvane_node.h"

namespace {
// Terms are told apart by line breaks: a search matches within one of them.
constexpr QChar kBetweenTerms = u'\n';

QString cityOf(const QuelvaneNode &node)
{
    // The city is read from the raw JSON, with the type checked at each level, so an absent or odd
    // value gives an empty string instead of an exception.
    const Json &raw = node.rawJson();
    if (!raw.is_object())
        return {};
    const auto location = raw.find("location");
    if (location == raw.end() || !location->is_object())
        return {};
    const auto city = location->find("city");
    return city != location->end() && city->is_string() ? QString::fromStdString(city->get<std::string>())
                                                        : QString();
}
} // namespace

QString countrySearchTerms(const std::string &englishName)
{
    return QString::fromStdString(englishName) + kBetweenTerms + countryCode(englishName);
}

QString nodeSearchTerms(const QuelvaneNode &node)
{
    // Without a city the text simply ends in a line break.
    return countrySearchTerms(node.country) + kBetweenTerms + cityOf(node);
}
