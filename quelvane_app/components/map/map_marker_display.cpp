/*
 * Works out where a marker's circle and label lie and whether a position hits either. Both
 * rectangles derive from the centre, which comes from the group when there is one and from the
 * point otherwise. The point or group is held by pointer without ownership, so it must outlive
 * this object.
 */
#include "quelvane_app/components/map/map_marker_display.h"

#include <stdexcept>

namespace {

// Where the label box sits, from the marker's top-left corner and bottom edge.
constexpr double kPointLabelLeft = 12.0;
constexpr double kPointLabelRaise = 10.0;
constexpr double kGroupLabelLeft = 40.0;
constexpr double kGroupLabelRaise = 30.0;

} // namespace

MapMarkerDisplay::MapMarkerDisplay(const MapPoint *point, const MapPointGroup *group)
    : m_point(point), m_group(group)
{
    if (point && group)
        throw std::invalid_argument("Either point or group can be specified, but not both");
    if (!point && !group)
        throw std::invalid_argument("A marker needs a point or a group");
}

QPointF MapMarkerDisplay::centre() const
{
    return m_group ? QPointF(m_group->x, m_group->y) : QPointF(m_point->x, m_point->y);
}

const QString &MapMarkerDisplay::label() const
{
    return m_group ? m_group->label : m_point->label;
}

QRectF MapMarkerDisplay::markerRect() const
{
    const double radius = m_group ? kGroupOuterRadius : kPointRadius;
    const QPointF c = centre();
    return {c.x() - radius, c.y() - radius, 2 * radius, 2 * radius};
}

QRectF MapMarkerDisplay::labelRect(const QFontMetricsF &labelMetrics) const
{
    // A null rectangle contains no position, so an unlabelled marker is hit by its square alone.
    if (label().isEmpty())
        return {};
    const QRectF marker = markerRect();
    // A group at (100, 100) spans 80 to 120, so its label starts at x 120 and ends at y 90.
    const double left = marker.left() + (m_group ? kGroupLabelLeft : kPointLabelLeft);
    const double bottom = marker.bottom() - (m_group ? kGroupLabelRaise : kPointLabelRaise);
    const double width = labelMetrics.horizontalAdvance(label()) + 2 * kLabelPadding;
    const double height = labelMetrics.height();
    return {left, bottom - height, width, height};
}

bool MapMarkerDisplay::contains(const QPointF &position, const QFontMetricsF &labelMetrics) const
{
    // The metrics must be those used for painting, or the tappable label width differs from the
    // drawn one.
    return markerRect().contains(position) || labelRect(labelMetrics).contains(position);
}
