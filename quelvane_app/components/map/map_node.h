#pragma once

#include <QString>
#include <cstddef>
#include <functional>

// One network node handed to the map. Nodes are the same place when their coordinates are
// equal, whatever their label or identifier.
struct MapNode {
    double latitude = 0.0;
    double longitude = 0.0;
    QString label;
    QString id;

    bool operator==(const MapNode &other) const
    {
        return latitude == other.latitude && longitude == other.longitude;
    }
};

template <> struct std::hash<MapNode> {
    std::size_t operator()(const MapNode &node) const noexcept
    {
        const std::size_t a = std::hash<double>{}(node.latitude);
        const std::size_t b = std::hash<double>{}(node.longitude);
        return a ^ (b + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
