#pragma once

#include "quelvane_app/components/map/map_attributes.h"
#include "quelvane_app/components/map/map_marker.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTransform>
#include <optional>
#include <vector>

// What a tap on the marker layer hit.
struct MapMarkerTap {
    bool isGroup = false;
    QString nodeId;       // a single point
    QStringList groupIds; // a group, in cluster order
};

// The nodes placed on the screen: their map positions are computed once per node list, their
// screen positions and groups again whenever the view's transformation changes, so that the
// grouping follows the zoom.
class MapMarkerLayer {
public:
    explicit MapMarkerLayer(const MapAttributes &attributes);

    void setNodes(std::vector<MapNode> nodes);
    // From the map's own coordinates to the screen of the map area.
    void setTransform(const QTransform &mapToScreen);

    const std::vector<MapNode> &nodes() const { return m_nodes; }
    // Where the node with this identifier lies in the map's own coordinates; none when absent.
    std::optional<QPointF> mapPositionOf(const QString &id) const;
    const QTransform &transform() const { return m_mapToScreen; }
    const MapMarkers &markers() const { return m_markers; }

    // Single points lie above groups and later markers above earlier ones, so the search runs
    // in the reverse of the drawing order.
    std::optional<MapMarkerTap> markerAt(const QPointF &position, const QFontMetricsF &labelMetrics) const;

private:
    void layOut();

    MapAttributes m_attributes;
    std::vector<MapNode> m_nodes;
    std::vector<QPointF> m_mapPositions;
    QTransform m_mapToScreen;
    MapMarkers m_markers;
};
