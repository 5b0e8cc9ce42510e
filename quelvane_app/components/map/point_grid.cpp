#include "quelvane_app/components/map/point_grid.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr std::uint64_t kNoCell = ~std::uint64_t(0);
constexpr double kCellLimit = 1 << 30;

} // namespace

PointGrid::PointGrid(const std::vector<MapPoint> &points, double cellSize)
    : m_points(points), m_cellSize(cellSize)
{
    // A counting sort by cell: count the points of each cell, give each cell its range, then
    // fill the ranges.
    std::vector<std::uint64_t> keys(points.size(), kNoCell);
    const std::size_t capacity = std::bit_ceil(std::max<std::size_t>(16, points.size() * 2));
    m_keys.assign(capacity, kNoCell);
    m_ranges.assign(capacity, Range{});
    m_mask = capacity - 1;
    m_shift = 64 - std::countr_zero(capacity);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!isPlaceable(points[i]))
            continue;
        keys[i] = key(cellOf(points[i].x), cellOf(points[i].y));
        Range *range = find(keys[i]);
        ++(range ? *range : insert(keys[i])).end;
    }
    std::size_t offset = 0;
    for (std::size_t slot = 0; slot < capacity; ++slot) {
        if (m_keys[slot] == kNoCell)
            continue;
        const std::size_t count = m_ranges[slot].end;
        m_ranges[slot] = Range{offset, offset};
        offset += count;
    }
    m_indices.resize(offset);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (keys[i] != kNoCell)
            m_indices[find(keys[i])->end++] = i;
    }
}

bool PointGrid::isPlaceable(const MapPoint &point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void PointGrid::takeNear(const MapPoint &centre, double distance, std::vector<bool> &placed,
                         std::vector<std::size_t> &taken)
{
    const std::size_t first = taken.size();
    const std::int64_t cx = cellOf(centre.x);
    const std::int64_t cy = cellOf(centre.y);
    for (std::int64_t dy = -1; dy <= 1; ++dy) {
        for (std::int64_t dx = -1; dx <= 1; ++dx) {
            if (Range *range = find(key(cx + dx, cy + dy)))
                takeFromCell(*range, centre, distance, placed, taken);
        }
    }
    std::sort(taken.begin() + static_cast<std::ptrdiff_t>(first), taken.end());
}

// Order inside a cell does not matter (takeNear sorts what was taken), so a point leaves the
// range by having the range's last point moved into its slot.
void PointGrid::takeFromCell(Range &range, const MapPoint &centre, double distance, std::vector<bool> &placed,
                             std::vector<std::size_t> &taken)
{
    for (std::size_t slot = range.begin; slot < range.end;) {
        const std::size_t i = m_indices[slot];
        if (!placed[i]) {
            const double dx = m_points[i].x - centre.x;
            const double dy = m_points[i].y - centre.y;
            if (std::sqrt(dx * dx + dy * dy) > distance) {
                ++slot;
                continue;
            }
            placed[i] = true;
            taken.push_back(i);
        }
        m_indices[slot] = m_indices[--range.end];
    }
}

// Far-off points share the outermost cells; the distance test keeps them apart.
std::int64_t PointGrid::cellOf(double value) const
{
    return static_cast<std::int64_t>(std::floor(std::clamp(value / m_cellSize, -kCellLimit, kCellLimit)));
}

// Both halves are offset to be positive, so no cell has the key that marks an empty slot.
// Neighbours of the outermost cells (one beyond the limit) still fit in 32 bits.
std::uint64_t PointGrid::key(std::int64_t cx, std::int64_t cy)
{
    constexpr std::int64_t kOffset = std::int64_t(1) << 31;
    return (static_cast<std::uint64_t>(cx + kOffset) << 32) | static_cast<std::uint64_t>(cy + kOffset);
}

PointGrid::Range *PointGrid::find(std::uint64_t key)
{
    for (std::uint64_t slot = (key * 0x9E3779B97F4A7C15ULL) >> m_shift;; slot = (slot + 1) & m_mask) {
        if (m_keys[slot] == key)
            return &m_ranges[slot];
        if (m_keys[slot] == kNoCell)
            return nullptr;
    }
}

PointGrid::Range &PointGrid::insert(std::uint64_t key)
{
    std::uint64_t slot = (key * 0x9E3779B97F4A7C15ULL) >> m_shift;
    while (m_keys[slot] != kNoCell)
        slot = (slot + 1) & m_mask;
    m_keys[slot] = key;
    return m_ranges[slot];
}
