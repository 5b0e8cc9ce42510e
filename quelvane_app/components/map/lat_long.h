#pragma once

#include <string>

// A geographic position in degrees.
struct LatLong {
    double latitude = 0.0;
    double longitude = 0.0;

    // "longitude,latitude", as the map document writes its bounds.
    static LatLong fromString(const std::string &text);

    bool operator==(const LatLong &other) const = default;
};
