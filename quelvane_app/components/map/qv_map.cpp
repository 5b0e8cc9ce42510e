#include "quelvane_app/components/map/qv_map.h"

#include "quelvane_app/components/map/canvas/touch_detector.h"
#include "quelvane_app/components/map/data/world_map.h"

#include <QVBoxLayout>

QVMap::QVMap(QWidget *parent) : QVMap({}, {}, {}, parent) {}

QVMap::QVMap(std::vector<MapNode> nodes, MapView::NodeTapCallback onNodeTap,
             MapView::GroupTapCallback onGroupTap, QWidget *parent)
    : QWidget(parent), m_detector(new CanvasTouchDetector([this](QWidget *detector) {
          m_view = new MapView(SMapWorld::document(), detector);
          m_view->setObjectName(QStringLiteral("map.view"));
          return m_view;
      }))
{
    setObjectName(QStringLiteral("map"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_detector);
    m_view->setOnNodeTap(std::move(onNodeTap));
    m_view->setOnGroupTap(std::move(onGroupTap));
    m_view->setNodes(std::move(nodes));
}
