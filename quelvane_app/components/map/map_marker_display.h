#pragma once

#include "quelvane_app/components/map/map_marker.h"

#include <QFontMetricsF>
#include <QRectF>
#include <QString>

// The geometry of one marker on the screen: a single point or a group, never both. Painting
// and tapping both go by it, so what is drawn is what can be tapped.
class MapMarkerDisplay {
public:
    static constexpr double kPointRadius = 7.5;
    static constexpr double kGroupOuterRadius = 20.0;
    static constexpr double kGroupInnerRadius = 14.0;
    static constexpr double kLabelPadding = 5.0; // horizontal space around the label text

    // Exactly one of the two; anything else throws std::invalid_argument.
    MapMarkerDisplay(const MapPoint *point, const MapPointGroup *group);

    bool isGroup() const { return m_group != nullptr; }
    const MapPoint *point() const { return m_point; }
    const MapPointGroup *group() const { return m_group; }
    QPointF centre() const;
    const QString &label() const;

    // The square that holds the circle (the outer circle of a group).
    QRectF markerRect() const;
    // Empty when the label is empty.
    QRectF labelRect(const QFontMetricsF &labelMetrics) const;
    bool contains(const QPointF &position, const QFontMetricsF &labelMetrics) const;

private:
    const MapPoint *m_point;
    const MapPointGroup *m_group;
};
