/*
 * Builds a marker group from its points and lists their ids in the same order.
 */
#include "quelvane_app/components/map/map_marker.h"

#include <numeric>

// An empty list gives 0.0 / 0.0, which is NaN, so at least one value is needed.
double averageValue(const std::vector<double> &values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

MapPointGroup MapPointGroup::fromPoints(std::vector<MapPoint> points)
{
    std::vector<double> xs;
    std::vector<double> ys;
    QStringList labels;
    xs.reserve(points.size());
    ys.reserve(points.size());
    for (const MapPoint &point : points) {
        xs.push_back(point.x);
        ys.push_back(point.y);
        // Unlabelled members still count: labels "A", "" and "B" give "A, B" with a count of 3.
        if (!point.label.isEmpty())
            labels.append(point.label);
    }
    MapPointGroup group;
    group.x = averageValue(xs);
    group.y = averageValue(ys);
    group.label = labels.join(QStringLiteral(", "));
    group.countText = QString::number(points.size());
    // Moved last, since the count above still reads the size.
    group.points = std::move(points);
    return group;
}

QStringList MapPointGroup::memberIds() const
{
    QStringList ids;
    ids.reserve(static_cast<qsizetype>(points.size()));
    for (const MapPoint &point : points)
        ids.append(point.node.id);
    return ids;
}
