/*
 * Parses text as one finite double, independently of the locale, and throws on leftover
 * characters.
 */
#include "quelvane_app/components/map/data/map_number.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

double parseMapNumber(std::string_view text)
{
    // from_chars takes no leading plus, so "+2.5" is read as "2.5".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument("Invalid double");
    return value;
}
