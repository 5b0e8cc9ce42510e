#pragma once

#include "quelvane_app/components/map/map_attributes.h"

#include <QPolygonF>
#include <QTransform>
#include <vector>

class QPainter;

// The way a route takes through its hops, drawn as a line from hop to hop with an arrow on each
// leg, above the countries and below the markers (whose labels name the hops).
class MapRoutePath {
public:
    explicit MapRoutePath(const MapAttributes &attributes) : m_attributes(attributes) {}

    // The hops in the order the traffic passes them; fewer than two draw nothing.
    void setHops(const std::vector<LatLong> &hops);
    // The hops in the map's own coordinates.
    const QPolygonF &mapPoints() const { return m_mapPoints; }
    bool isEmpty() const { return m_mapPoints.size() < 2; }

    void paint(QPainter &painter, const QTransform &mapToScreen) const;

private:
    MapAttributes m_attributes;
    QPolygonF m_mapPoints;
};
