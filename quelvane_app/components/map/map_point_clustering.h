#pragma once

#include "quelvane_app/components/map/map_marker.h"

#include <vector>

// Groups points into chains: two points share a group when a path of steps no longer than
// the distance joins them through other points. Clusters start in point order and grow
// breadth first, each member taking the not yet placed points near it in point order.
// A spatial grid finds the near points, so the cost grows with the number of points rather
// than its square.
MapMarkers clusterMapPoints(std::vector<MapPoint> points, double distance = MapMarkers::kGroupingDistance);
