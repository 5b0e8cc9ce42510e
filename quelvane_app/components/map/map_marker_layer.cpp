/*
 * Keeps nodes with their map positions and derives the screen markers from them. New nodes or a
 * changed transform lead to a new layout, which maps the positions to the screen and clusters
 * them. Taps are looked up in the latest markers. Each layout replaces the markers, so pointers
 * into the old ones must not be kept.
 */
#include "quelvane_app/components/map/map_marker_layer.h"

#include "quelvane_app/components/map/map_marker_display.h"
#include "quelvane_app/components/map/map_point_clustering.h"

MapMarkerLayer::MapMarkerLayer(const MapAttributes &attributes) : m_attributes(attributes) {}

void MapMarkerLayer::setNodes(std::vector<MapNode> nodes)
{
    m_nodes = std::move(nodes);
    m_mapPositions.clear();
    m_mapPositions.reserve(m_nodes.size());
    for (const MapNode &node : m_nodes) {
        // Entries run parallel to m_nodes; layOut and mapPositionOf use one index for both.
        m_mapPositions.push_back(m_attributes.latLongToPixels(LatLong{node.latitude, node.longitude},
                                                              m_attributes.mapWidth, m_attributes.mapHeight));
    }
    layOut();
}

std::optional<QPointF> MapMarkerLayer::mapPositionOf(const QString &id) const
{
    // With duplicate ids the first node wins.
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        if (m_nodes[i].id == id)
            return m_mapPositions[i];
    }
    return std::nullopt;
}

void MapMarkerLayer::setTransform(const QTransform &mapToScreen)
{
    if (mapToScreen == m_mapToScreen)
        return;
    m_mapToScreen = mapToScreen;
    layOut();
}

void MapMarkerLayer::layOut()
{
    std::vector<MapPoint> points;
    points.reserve(m_nodes.size());
    for (std::size_t i = 0; i < m_nodes.size(); ++i) {
        // Nodes 10 map units apart are 10 pixels apart at scale 1 but 20 at scale 2, past the
        // 17-pixel grouping distance.
        const QPointF screen = m_mapToScreen.map(m_mapPositions[i]);
        points.push_back(MapPoint{m_nodes[i], screen.x(), screen.y(), m_nodes[i].label});
    }
    m_markers = clusterMapPoints(std::move(points));
}

std::optional<MapMarkerTap> MapMarkerLayer::markerAt(const QPointF &position,
                                                     const QFontMetricsF &labelMetrics) const
{
    // The tap carries ids rather than pointers to markers, so it stays usable after the next
    // layout.
    for (auto it = m_markers.points.rbegin(); it != m_markers.points.rend(); ++it) {
        if (MapMarkerDisplay(&*it, nullptr).contains(position, labelMetrics))
            return MapMarkerTap{.isGroup = false, .nodeId = it->node.id, .groupIds = {}};
    }
    for (auto it = m_markers.groups.rbegin(); it != m_markers.groups.rend(); ++it) {
        if (MapMarkerDisplay(nullptr, &*it).contains(position, labelMetrics))
            return MapMarkerTap{.isGroup = true, .nodeId = {}, .groupIds = it->memberIds()};
    }
    return std::nullopt;
}
