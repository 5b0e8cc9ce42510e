/*
 * Collects points into clusters by repeated neighbour searches in a PointGrid, then turns a
 * cluster of one into a plain point and a larger one into a group. The placed flags are shared
 * with the grid and keep a point from joining two clusters.
 */
#include "quelvane_app/components/map/map_point_clustering.h"

#include "quelvane_app/components/map/point_grid.h"

MapMarkers clusterMapPoints(std::vector<MapPoint> points, double distance)
{
    MapMarkers markers;
    markers.distance = distance;
    // A distance of zero or less cannot serve as a cell size, so the cells then get size 1.
    PointGrid grid(points, distance > 0.0 ? distance : 1.0);
    std::vector<bool> placed(points.size(), false);
    std::vector<std::size_t> cluster;
    for (std::size_t start = 0; start < points.size(); ++start) {
        if (placed[start])
            continue;
        placed[start] = true;
        cluster.assign(1, start);
        if (PointGrid::isPlaceable(points[start])) {
            // takeNear() appends to the cluster while it is being walked, so the loop uses an
            // index and reads the size afresh each time. With A near B and B near C, A brings in
            // B, and B then brings in C.
            for (std::size_t walked = 0; walked < cluster.size(); ++walked)
                grid.takeNear(points[cluster[walked]], distance, placed, cluster);
        }
        if (cluster.size() == 1) {
            markers.points.push_back(std::move(points[start]));
            continue;
        }
        std::vector<MapPoint> members;
        members.reserve(cluster.size());
        for (std::size_t i : cluster)
            members.push_back(std::move(points[i]));
        markers.groups.push_back(MapPointGroup::fromPoints(std::move(members)));
    }
    return markers;
}
