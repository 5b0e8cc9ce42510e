#pragma once

#include "quelvane_app/components/map/lat_long.h"

#include <QPointF>

// The map's own coordinate space and the geographic bounds it spans under a Mercator
// projection; countries and markers are both placed by it.
struct MapAttributes {
    double mapWidth = 0.0;
    double mapHeight = 0.0;
    LatLong topLeft;
    LatLong bottomRight;

    double aspectRatio() const { return mapHeight / mapWidth; }

    QPointF latLongToPixels(const LatLong &position, double width, double height) const;

    static double mercatorYProject(double latitude);
};
