/*
 * Parses a "longitude,latitude" pair into a position, throwing std::invalid_argument if the comma
 * is missing or a number is malformed.
 */
#include "quelvane_app/components/map/lat_long.h"

#include "quelvane_app/components/map/data/map_number.h"

#include <stdexcept>
#include <string_view>

LatLong LatLong::fromString(const std::string &text)
{
    const auto comma = text.find(',');
    if (comma == std::string::npos)
        throw std::invalid_argument("A position needs a longitude and a latitude: " + text);
    const std::string_view view(text);
    // "10.5,48" gives latitude 48 and longitude 10.5; the text order is the reverse of the fields.
    return LatLong{.latitude = parseMapNumber(view.substr(comma + 1)),
                   .longitude = parseMapNumber(view.substr(0, comma))};
}
