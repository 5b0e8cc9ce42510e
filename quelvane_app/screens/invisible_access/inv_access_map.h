#pragma once

#include "quelvane_app/components/map/lat_long.h"
#include "quelvane_app/components/map/map_node.h"
#include "quelvane_app/components/map/map_node_card.h"
#include "quelvane_app/components/map/map_view_state.h"

#include <QWidget>
#include <vector>

class QVMap;
struct QuelvaneNode;

// The world map beside the Invisible Access panel: every fetched node, the ones that fill a
// hop of the route labelled with their role. It opens on the pinned hops and the running
// route. While a route runs the map shows its path and moves, once per route, to where its
// hops and the pinned ones are. A tap on a node shows what it is.
class InvAccessMap : public QWidget {
    Q_OBJECT
public:
    explicit InvAccessMap(QWidget *parent = nullptr);

    // The markers as the holder's nodes and hops give them now.
    static std::vector<MapNode> mapNodes();
    // The running route's hops that are known nodes, from Pu1 to the Holonode; empty while no
    // route runs.
    static std::vector<QuelvaneNode> routeHops();
    // Where the map opens: the nodes the pinned hops may take (the node pinned by address,
    // every listed node of a pinned country) and the running route's hops; a hop pinned to a
    // continent is left out, as the continent would fill the view.
    static std::vector<LatLong> firstViewPlaces();
    // What the card of a tapped node says.
    static MapNodeCard::Rows nodeCardRows(const QuelvaneNode &node);
    // Pan, zoom and the last route shown, kept while the screen is left for another.
    static MapViewState &viewState();

    void render();
    QVMap *map() const { return m_map; }

private:
    void showNodeCard(const QString &id);

    QVMap *m_map;
};
