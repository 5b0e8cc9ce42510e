/*
 * Joins the map view, a card beside one node and a remembered view state into one widget. Each
 * change of the view's transformation is written to the current state and moves the card along.
 * Places to show are turned into map pixels and fitted as one area, with a key in the state
 * deciding whether that is due again. The state pointer starts at the widget's own state and can
 * be switched to one the caller keeps.
 */
#include "quelvane_app/components/map/qv_map.h"

#include "quelvane_app/components/map/canvas/touch_detector.h"
#include "quelvane_app/components/map/data/world_map.h"

#include <QPolygonF>
#include <QVBoxLayout>

namespace {
// Room around shown places: labels stand above and to the right of their markers.
const QMarginsF kPlacesMargins(40, 50, 110, 40);
// Nearer than this the map shows little more than one town.
constexpr double kPlacesMaxScale = 12.0;
} // namespace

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
    m_card = new MapNodeCard(m_view);
    connect(m_view, &MapView::transformationChanged, this, [this] {
        // Reads m_state when the signal comes, so after keepViewIn the changes go to the caller's
        // state.
        m_state->transformation = m_view->transformation();
        placeNodeCard();
    });
    connect(m_view, &MapView::emptyTapped, this, &QVMap::closeNodeCard);
    connect(m_view, &MapView::movedByUser, this, [this] { m_state->movedByUser = true; });
}

void QVMap::setNodes(std::vector<MapNode> nodes)
{
    m_view->setNodes(std::move(nodes));
    placeNodeCard();
}

void QVMap::keepViewIn(MapViewState *state)
{
    // Switched before the kept view is applied, so that the change is recorded in the new state
    // and not in the old one. Null goes back to the widget's own state.
    m_state = state ? state : &m_ownState;
    if (m_state->transformation) {
        m_view->setTransformation(*m_state->transformation);
    }
}

void QVMap::showPlacesOnce(const QString &key, const std::vector<LatLong> &places)
{
    if (key.isEmpty() || key == m_state->shownPlacesKey || places.empty())
        return;
    m_state->shownPlacesKey = key;
    showPlaces(places);
}

void QVMap::setStartPlaces(const std::vector<LatLong> &places)
{
    if (m_state->movedByUser)
        return;
    // Never empty, so that no places at all differ from places not yet given.
    QString key = QStringLiteral("start");
    // Order counts: the same places in another order make a new key. One place at 52.5, 13.4 gives
    // "start;52.5,13.4".
    for (const LatLong &place : places) {
        key += QStringLiteral(";%1,%2").arg(place.latitude, 0, 'g', 9).arg(place.longitude, 0, 'g', 9);
    }
    if (key == m_state->startPlacesKey)
        return;
    m_state->startPlacesKey = key;
    if (places.empty()) {
        m_view->showInitialView();
    } else {
        showPlaces(places);
    }
}

void QVMap::showPlaces(const std::vector<LatLong> &places)
{
    const MapAttributes &map = attributes();
    QPolygonF points;
    for (const LatLong &place : places) {
        points.append(map.latLongToPixels(place, map.mapWidth, map.mapHeight));
    }
    // The rectangle is in pixels of the map at its own size; a single place makes it a point
    // without width or height.
    m_view->showArea(points.boundingRect(), kPlacesMargins, 0.0, kPlacesMaxScale);
}

void QVMap::showNodeCard(const QString &id, const QString &title, const MapNodeCard::Rows &rows)
{
    m_cardId = id;
    m_card->setContent(title, rows);
    placeNodeCard();
}

void QVMap::closeNodeCard()
{
    // placeNodeCard does nothing without an id, so clearing it keeps later map moves from showing
    // the card again.
    m_cardId.clear();
    m_card->hide();
}

void QVMap::placeNodeCard()
{
    if (m_cardId.isEmpty())
        return;
    const auto anchor = m_view->screenPositionOf(m_cardId);
    if (!anchor) {
        closeNodeCard();
        return;
    }
    // While its marker is panned out of sight the card waits out of sight too.
    const bool inView = QRectF(m_view->rect()).contains(*anchor);
    if (inView) {
        m_card->placeBeside(*anchor);
        m_card->raise();
    }
    // The id is kept while the card is hidden, so the card returns when the marker does.
    m_card->setVisible(inView);
}

#include "moc_qv_map.cpp"
