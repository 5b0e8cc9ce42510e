#pragma once

#include "quelvane_app/components/map/map_node.h"

#include <QString>
#include <QStringList>
#include <vector>

// A node placed on the screen of the map area.
struct MapPoint {
    MapNode node;
    double x = 0.0;
    double y = 0.0;
    QString label;
};

// Nodes drawn as one marker because a chain of short steps joins them.
struct MapPointGroup {
    std::vector<MapPoint> points; // two or more, in cluster order
    double x = 0.0;               // mean of the members
    double y = 0.0;
    QString label;     // the members' non-empty labels joined by ", "
    QString countText; // the number of members

    static MapPointGroup fromPoints(std::vector<MapPoint> points);
    QStringList memberIds() const;
};

// The markers of one layout of the marker layer.
struct MapMarkers {
    static constexpr double kGroupingDistance = 17.0; // logical pixels

    std::vector<MapPointGroup> groups;
    std::vector<MapPoint> points;
    double distance = kGroupingDistance;
};

double averageValue(const std::vector<double> &values);
