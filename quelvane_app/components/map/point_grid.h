#pragma once

#include "quelvane_app/components/map/map_marker.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Square cells as wide as the grouping distance over a list of points: every point within
// the distance of a point lies in the 3 x 3 cells around it. A point leaves its cell once it
// is placed in a cluster, so no placed point is looked at again.
class PointGrid {
public:
    PointGrid(const std::vector<MapPoint> &points, double cellSize);

    // Points off the projection (infinite or undefined) are in no cell and join no cluster.
    static bool isPlaceable(const MapPoint &point);

    // Appends, in point order, the unplaced points within the distance of the centre, and
    // marks them placed.
    void takeNear(const MapPoint &centre, double distance, std::vector<bool> &placed,
                  std::vector<std::size_t> &taken);

private:
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    void takeFromCell(Range &range, const MapPoint &centre, double distance, std::vector<bool> &placed,
                      std::vector<std::size_t> &taken);
    std::int64_t cellOf(double value) const;
    static std::uint64_t key(std::int64_t cx, std::int64_t cy);
    Range *find(std::uint64_t key);
    Range &insert(std::uint64_t key);

    const std::vector<MapPoint> &m_points;
    double m_cellSize;
    // Each cell is a range of this array of point indices.
    std::vector<std::size_t> m_indices;
    // Open addressing with linear probing: a lookup per neighbouring cell of every clustered
    // point is the hot path, and this keeps it to a multiply and a short scan.
    std::vector<std::uint64_t> m_keys;
    std::vector<Range> m_ranges;
    std::uint64_t m_mask = 0;
    int m_shift = 0;
};
