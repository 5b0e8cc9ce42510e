#include "quelvane_app/components/map/map_point_clustering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace {

// Square cells as wide as the grouping distance: every point within the distance of a point
// lies in the 3 x 3 cells around it.
class PointGrid {
public:
    PointGrid(const std::vector<MapPoint> &points, double cellSize) : m_points(points), m_cellSize(cellSize)
    {
        m_cells.reserve(points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (isPlaceable(points[i]))
                m_cells[key(cellOf(points[i].x), cellOf(points[i].y))].push_back(i);
        }
    }

    static bool isPlaceable(const MapPoint &point)
    {
        return std::isfinite(point.x) && std::isfinite(point.y);
    }

    // Appends, in point order, the unplaced points within the distance of the centre, and
    // marks them placed.
    void takeNear(const MapPoint &centre, double distance, std::vector<bool> &placed,
                  std::vector<std::size_t> &taken)
    {
        const std::size_t first = taken.size();
        const std::int64_t cx = cellOf(centre.x);
        const std::int64_t cy = cellOf(centre.y);
        for (std::int64_t dy = -1; dy <= 1; ++dy) {
            for (std::int64_t dx = -1; dx <= 1; ++dx) {
                const auto cell = m_cells.find(key(cx + dx, cy + dy));
                if (cell == m_cells.end())
                    continue;
                std::vector<std::size_t> &members = cell->second;
                // Placed points leave their cell for good, so no point is looked at twice
                // after it found its cluster.
                std::erase_if(members, [&](std::size_t i) {
                    if (placed[i])
                        return true;
                    const double ddx = m_points[i].x - centre.x;
                    const double ddy = m_points[i].y - centre.y;
                    if (std::sqrt(ddx * ddx + ddy * ddy) > distance)
                        return false;
                    placed[i] = true;
                    taken.push_back(i);
                    return true;
                });
            }
        }
        std::sort(taken.begin() + static_cast<std::ptrdiff_t>(first), taken.end());
    }

private:
    // Far-off points share the outermost cells; the distance test keeps them apart.
    std::int64_t cellOf(double value) const
    {
        constexpr double kLimit = 1 << 30;
        return static_cast<std::int64_t>(std::floor(std::clamp(value / m_cellSize, -kLimit, kLimit)));
    }
    static std::uint64_t key(std::int64_t cx, std::int64_t cy)
    {
        return (static_cast<std::uint64_t>(cx) << 32) ^ (static_cast<std::uint64_t>(cy) & 0xffffffffULL);
    }

    const std::vector<MapPoint> &m_points;
    double m_cellSize;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> m_cells;
};

} // namespace

MapMarkers clusterMapPoints(std::vector<MapPoint> points, double distance)
{
    MapMarkers markers;
    markers.distance = distance;
    PointGrid grid(points, distance > 0.0 ? distance : 1.0);
    std::vector<bool> placed(points.size(), false);
    std::vector<std::size_t> cluster;
    for (std::size_t start = 0; start < points.size(); ++start) {
        if (placed[start])
            continue;
        placed[start] = true;
        cluster.assign(1, start);
        if (PointGrid::isPlaceable(points[start])) {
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
