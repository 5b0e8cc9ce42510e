#pragma once

#include "quelvane_app/components/map/map_view.h"

#include <QWidget>

class CanvasTouchDetector;

// The world map component: the shipped map with a marker for every node handed to it, node
// and group markers reporting taps to the callbacks. Country taps reach the drawn outlines
// and do nothing here.
class QVMap : public QWidget {
    Q_OBJECT
public:
    explicit QVMap(QWidget *parent = nullptr);
    QVMap(std::vector<MapNode> nodes, MapView::NodeTapCallback onNodeTap,
          MapView::GroupTapCallback onGroupTap, QWidget *parent = nullptr);

    void setNodes(std::vector<MapNode> nodes) { m_view->setNodes(std::move(nodes)); }
    void setOnNodeTap(MapView::NodeTapCallback callback) { m_view->setOnNodeTap(std::move(callback)); }
    void setOnGroupTap(MapView::GroupTapCallback callback) { m_view->setOnGroupTap(std::move(callback)); }

    const MapAttributes &attributes() const { return m_view->attributes(); }
    MapView *view() const { return m_view; }
    CanvasTouchDetector *touchDetector() const { return m_detector; }

private:
    // Set by the detector's builder, so declared (and initialised) before the detector.
    MapView *m_view = nullptr;
    CanvasTouchDetector *m_detector;
};
