#pragma once

#include "quelvane_app/components/map/map_node_card.h"
#include "quelvane_app/components/map/map_view.h"
#include "quelvane_app/components/map/map_view_state.h"

#include <QWidget>

class CanvasTouchDetector;

// The world map component: the shipped map with a marker for every node handed to it, node
// and group markers reporting taps to the callbacks (a group tap also zooms onto the group).
// Country taps reach the drawn outlines and do nothing here. It can draw a route's path, show
// a card beside a node, and keep its view in a state that outlives it.
class QVMap : public QWidget {
    Q_OBJECT
public:
    explicit QVMap(QWidget *parent = nullptr);
    QVMap(std::vector<MapNode> nodes, MapView::NodeTapCallback onNodeTap,
          MapView::GroupTapCallback onGroupTap, QWidget *parent = nullptr);

    void setNodes(std::vector<MapNode> nodes);
    void setOnNodeTap(MapView::NodeTapCallback callback) { m_view->setOnNodeTap(std::move(callback)); }
    void setOnGroupTap(MapView::GroupTapCallback callback) { m_view->setOnGroupTap(std::move(callback)); }
    void setPath(const std::vector<LatLong> &hops) { m_view->setPath(hops); }

    // Pan and zoom live in `state` from now on, and a view kept there before is taken up. The
    // state must outlive this map.
    void keepViewIn(MapViewState *state);
    const MapViewState &viewState() const { return *m_state; }
    // Moves the view so that all `places` are in it, with room for their labels; only once for
    // a given `key`, so that the view stays the user's afterwards.
    void showPlacesOnce(const QString &key, const std::vector<LatLong> &places);
    // The first view: all `places` in it, with room for their labels, or the initial view when
    // there are none. It follows when the places change (they come in as the screen fetches)
    // until the user moves the map.
    void setStartPlaces(const std::vector<LatLong> &places);

    // A card beside the node's marker, following it while the map moves; it closes on a tap
    // beside the markers and when the node is no longer handed to the map.
    void showNodeCard(const QString &id, const QString &title, const MapNodeCard::Rows &rows);
    void closeNodeCard();
    MapNodeCard *nodeCard() const { return m_card; }
    QString nodeCardId() const { return m_cardId; }

    const MapAttributes &attributes() const { return m_view->attributes(); }
    MapView *view() const { return m_view; }
    CanvasTouchDetector *touchDetector() const { return m_detector; }

private:
    void placeNodeCard();
    void showPlaces(const std::vector<LatLong> &places);

    // Set by the detector's builder, so declared (and initialised) before the detector.
    MapView *m_view = nullptr;
    CanvasTouchDetector *m_detector;
    MapViewState m_ownState;
    MapViewState *m_state = &m_ownState;
    MapNodeCard *m_card = nullptr;
    QString m_cardId;
};
