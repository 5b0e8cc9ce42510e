/*
 * Gathers points into groups by spreading from each unplaced point to all it can reach in steps of
 * at most the given distance; a point that reaches no other stays single.
 */
#include "reference_clustering.h"

#include <cmath>

MapMarkers referenceClustering(const std::vector<MapPoint> &points, double distance)
{
    MapMarkers markers;
    std::vector<bool> placed(points.size(), false);
    for (std::size_t start = 0; start < points.size(); ++start) {
        if (placed[start])
            continue;
        placed[start] = true;
        std::vector<MapPoint> cluster{points[start]};
        // The cluster grows while it is walked, so its size is read anew each turn: with distance
        // 10, x = 0, 8 and 16 form one group.
        for (std::size_t walked = 0; walked < cluster.size(); ++walked) {
            for (std::size_t i = 0; i < points.size(); ++i) {
                if (placed[i])
                    continue;
                const double dx = points[i].x - cluster[walked].x;
                const double dy = points[i].y - cluster[walked].y;
                if (std::sqrt(dx * dx + dy * dy) <= distance) {
                    cluster.push_back(points[i]);
                    placed[i] = true;
                }
            }
        }
        if (cluster.size() == 1)
            markers.points.push_back(cluster.front());
        else
            markers.groups.push_back(MapPointGroup::fromPoints(std::move(cluster)));
    }
    return markers;
}
