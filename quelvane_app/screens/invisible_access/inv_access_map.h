#pragma once

#include "quelvane_app/components/map/map_node.h"

#include <QWidget>
#include <vector>

class QVMap;

// The world map beside the Invisible Access panel: every fetched node, the ones that fill a
// hop of the route labelled with their role.
class InvAccessMap : public QWidget {
    Q_OBJECT
public:
    explicit InvAccessMap(QWidget *parent = nullptr);

    // The markers as the holder's nodes and hops give them now.
    static std::vector<MapNode> mapNodes();
    void render();
    QVMap *map() const { return m_map; }

private:
    QVMap *m_map;
};
