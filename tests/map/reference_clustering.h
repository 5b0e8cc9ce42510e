#pragma once

#include "quelvane_app/components/map/map_marker.h"

#include <vector>

// The grouping as first described: every cluster member is compared with every point of the
// whole list that is not yet placed. Quadratic, and kept only to check the fast one against.
MapMarkers referenceClustering(const std::vector<MapPoint> &points, double distance);
