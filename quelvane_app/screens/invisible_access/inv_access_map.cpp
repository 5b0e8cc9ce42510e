#include "quelvane_app/screens/invisible_access/inv_access_map.h"

#include "quelvane_app/components/map/qv_map.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_runtime/log_desktop.h"

#include <QVBoxLayout>

InvAccessMap::InvAccessMap(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invisibleAccess.map"));
    m_map = new QVMap(
        mapNodes(), [](const QString &id) { logger().debug("Tapped node " + id.toStdString()); },
        [](const QStringList &ids) {
            logger().debug("Tapped node group " + ids.join(QStringLiteral(", ")).toStdString());
        },
        this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_map);
    // The hop labels follow the pinned hops (holder) and the running route (route table).
    connect(&InvisibleAccessProvider::instance(), &Provider::changed, this, &InvAccessMap::render);
    connect(&GlobalProvider::instance(), &Provider::changed, this, &InvAccessMap::render);
}

std::vector<MapNode> InvAccessMap::mapNodes()
{
    const InvisibleAccessProvider &holder = InvisibleAccessProvider::instance();
    std::vector<MapNode> nodes;
    nodes.reserve(holder.allNodes().size());
    for (const QuelvaneNode &node : holder.allNodes()) {
        MapNode marker;
        marker.latitude = node.lat;
        marker.longitude = node.lng;
        marker.id = QString::fromStdString(node.id);
        if (const auto role = holder.getNodeRole(node)) {
            marker.label = QString::fromStdString(displayLabel(*role));
        }
        nodes.push_back(std::move(marker));
    }
    return nodes;
}

void InvAccessMap::render()
{
    m_map->setNodes(mapNodes());
}
