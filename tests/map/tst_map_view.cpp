/*
 * Drives the map widget with synthetic mouse and wheel events and checks the callbacks, the view
 * transformation, the marker groups and the drawn pixels. init() builds a fresh 820 by 720 map for
 * each test, with callbacks that record node and group taps in two lists. Tests aim through
 * screenPointOf(), which projects a place and applies the view's current transformation, so a
 * point has to be computed again after the map moves. Most expected values start from the initial
 * view, which has scale 4 and translation (-1680, -900).
 */
#include "quelvane_app/components/map/qv_map.h"
#include "tests/support/test_main.h"

#include <QtTest>

// The map component as a user meets it: taps on markers and countries, drag, wheel zoom.
class MapViewTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() before and cleanup() after each test function, and again for each data
    // row, so no zoom, path or card carries over from one to the next.
    void init();
    void cleanup();
    void startsZoomedOnTheInitialView();
    void tapOnSingleMarkerReportsItsNode();
    void tapOnLabelReportsItsNode();
    void tapOnGroupReportsMembersInClusterOrder();
    void tapOnGroupZoomsInUntilItsMembersPart();
    void shownPlacesAreAllInView_data();
    void shownPlacesAreAllInView();
    void placesAreShownOncePerKey();
    void theStartViewFollowsItsPlacesUntilTheUserMovesTheMap();
    void aStartViewAskedBeforeTheMapIsShownFitsTheSizeItGets();
    void thePathIsDrawnFromHopToHop();
    void theNodeCardFollowsItsMarkerAndClosesBesideIt();
    void theViewLivesOnInItsState();
    void tapOnCountryReachesItsOutline();
    void dragPansWithoutTapping();
    void wheelZoomsAboutThePointerAndRegroups();
    void zoomAndPanStayWithinLimits();
    void zoomKeepsFocalPoint_data();
    void zoomKeepsFocalPoint();
    void rendersAFinishedMap();

private:
    QPoint screenPointOf(double latitude, double longitude) const;
    // Sends one wheel event to the view. The angle is in eighths of a degree, so 120 is one notch
    // of a common mouse wheel, and a positive value zooms in.
    void wheel(const QPoint &position, int eighthsOfDegree);

    std::unique_ptr<QVMap> m_map;
    // Filled by the callbacks set in init(), in the order of the taps; an empty list proves that a
    // gesture was not taken for a tap on a marker.
    QStringList m_nodeTaps;
    QList<QStringList> m_groupTaps;
};

namespace {

// Around the Middle East, which the initial view shows.
std::vector<MapNode> sampleNodes()
{
    // Order and spacing both matter to the tests. Dubai stands before the other two Emirates
    // nodes, which sets the member order of their group, and the three nodes around Delhi have no
    // labels. A new node close to another one changes the group counts and the taps that are
    // expected.
    return {
        MapNode{41.01, 28.98, "Holonode", "istanbul"}, MapNode{39.93, 32.86, "", "ankara"},
        MapNode{35.69, 51.39, "", "tehran"},           MapNode{25.20, 55.27, "Pu1", "dubai"},
        MapNode{24.45, 54.38, "", "abu-dhabi"},        MapNode{25.79, 55.94, "Master", "ras-al-khaimah"},
        MapNode{24.71, 46.68, "", "riyadh"},           MapNode{30.04, 31.24, "", "cairo"},
        MapNode{19.08, 72.88, "Slave", "mumbai"},      MapNode{28.61, 77.21, "", "delhi"},
        MapNode{28.46, 77.03, "", "gurugram"},         MapNode{28.41, 77.31, "", "faridabad"},
        MapNode{24.86, 67.01, "", "karachi"},          MapNode{41.72, 44.79, "", "tbilisi"},
        MapNode{40.41, 49.87, "Pu2", "baku"},          MapNode{41.30, 69.24, "", "tashkent"},
        MapNode{33.89, 35.50, "", "beirut"},           MapNode{12.97, 77.59, "", "bangalore"},
        MapNode{-1.29, 36.82, "", "nairobi"},          MapNode{9.03, 38.74, "", "addis-ababa"},
        MapNode{37.98, 23.73, "", "athens"},
    };
}

// True when every place's marker is wholly inside the view.
bool allInView(const QVMap &map, const std::vector<LatLong> &places)
{
    const MapAttributes &attributes = map.attributes();
    // The 8 pixel inset asks for room around each centre: a place 5 pixels from the edge is inside
    // the widget but fails here, since its marker would be cut.
    const QRectF inside = QRectF(map.view()->rect()).adjusted(8, 8, -8, -8);
    for (const LatLong &place : places) {
        const QPointF onMap = attributes.latLongToPixels(place, attributes.mapWidth, attributes.mapHeight);
        if (!inside.contains(map.view()->mapToWidget().map(onMap)))
            return false;
    }
    return true;
}

// False covers both a node that stands alone and an id that the markers don't hold.
bool inGroup(const MapMarkers &markers, const QString &id)
{
    for (const MapPointGroup &group : markers.groups) {
        if (group.memberIds().contains(id))
            return true;
    }
    return false;
}

} // namespace

void MapViewTest::init()
{
    // QtTest uses one test object for all the functions, so taps recorded by the previous one have
    // to be dropped here.
    m_nodeTaps.clear();
    m_groupTaps.clear();
    m_map = std::make_unique<QVMap>(
        sampleNodes(), [this](const QString &id) { m_nodeTaps.append(id); },
        [this](const QStringList &ids) { m_groupTaps.append(ids); });
    m_map->resize(820, 720);
    m_map->show();
    // Clicks and grabs need a window that is laid out and on screen. When this check fails in
    // init(), QtTest skips the test function instead of running it on a half-shown map.
    QVERIFY(QTest::qWaitForWindowExposed(m_map.get()));
}

void MapViewTest::cleanup()
{
    // Destroys the map while the lists its callbacks write to still exist.
    m_map.reset();
}

QPoint MapViewTest::screenPointOf(double latitude, double longitude) const
{
    const MapAttributes &map = m_map->attributes();
    const QPointF onMap = map.latLongToPixels(LatLong{latitude, longitude}, map.mapWidth, map.mapHeight);
    // toPoint() rounds to whole pixels, so the result can be half a pixel off on each axis. Tests
    // that compare two such points shift the map by whole pixels.
    return m_map->view()->mapToWidget().map(onMap).toPoint();
}

void MapViewTest::wheel(const QPoint &position, int eighthsOfDegree)
{
    MapView *view = m_map->view();
    QWheelEvent event(position, view->mapToGlobal(position), QPoint(), QPoint(0, eighthsOfDegree),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() delivers the event before it returns, so the new transformation can be read on
    // the next line without running the event loop.
    QApplication::sendEvent(view, &event);
}

void MapViewTest::startsZoomedOnTheInitialView()
{
    const PanZoomTransform &transformation = m_map->view()->transformation();
    QCOMPARE(transformation.scale(), 4.0);
    // The translation is in screen pixels and applied after the scale: 420 * 4 = 1680 and 225 * 4
    // = 900.
    QCOMPARE(transformation.translation(), QPointF(-1680, -900));
    // Fitted map point (420, 225) is the top-left corner of the view.
    QCOMPARE(transformation.toTransform().map(QPointF(420, 225)), QPointF(0, 0));
}

void MapViewTest::tapOnSingleMarkerReportsItsNode()
{
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(35.69, 51.39));
    QCOMPARE(m_nodeTaps, QStringList{"tehran"});
    QVERIFY(m_groupTaps.isEmpty());
}

void MapViewTest::tapOnLabelReportsItsNode()
{
    // The label box starts 4.5 right of the centre and ends 2.5 above it.
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(40.41, 49.87) + QPoint(14, -8));
    QCOMPARE(m_nodeTaps, QStringList{"baku"});
}

void MapViewTest::tapOnGroupReportsMembersInClusterOrder()
{
    const auto &groups = m_map->view()->markers().groups;
    QCOMPARE(groups.size(), std::size_t(2));
    QCOMPARE(groups.front().label, QString("Pu1, Master"));
    QCOMPARE(groups.back().countText, QString("3"));
    QCOMPARE(groups.back().label, QString());
    // The group sits at the mean of its members, about latitude 25.15 and longitude 55.20. Dubai
    // is less than 0.1 degrees from that, so a tap on its own position still hits the group
    // marker.
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(25.20, 55.27));
    QVERIFY(m_nodeTaps.isEmpty());
    QCOMPARE(m_groupTaps, (QList<QStringList>{{"dubai", "abu-dhabi", "ras-al-khaimah"}}));
}

void MapViewTest::tapOnGroupZoomsInUntilItsMembersPart()
{
    MapView *view = m_map->view();
    const QStringList members{"dubai", "abu-dhabi", "ras-al-khaimah"};
    int taps = 0;
    // The limit of five taps ends the loop if the group never parts; the checks after the loop
    // then fail instead of the test hanging.
    while (inGroup(view->markers(), "dubai") && taps < 5) {
        const double before = view->transformation().scale();
        QTest::mouseClick(view, Qt::LeftButton, {}, screenPointOf(25.20, 55.27));
        ++taps;
        // A tap at least doubles the scale, with 1e-9 for rounding. Near the upper limit a full
        // doubling isn't possible, so reaching kMaxScale counts too.
        QVERIFY(view->transformation().scale() >= 2 * before - 1e-9 ||
                view->transformation().scale() == PanZoomTransform::kMaxScale);
        // The group's nodes stay in view.
        for (const QString &id : members)
            QVERIFY(QRectF(view->rect()).contains(*view->screenPositionOf(id)));
    }
    QVERIFY(taps >= 1);
    for (const QString &id : members)
        QVERIFY(!inGroup(view->markers(), id));
    // Each tap was still reported.
    QCOMPARE(m_groupTaps.size(), taps);
}

void MapViewTest::shownPlacesAreAllInView_data()
{
    QTest::addColumn<QList<QPointF>>("places"); // latitude, longitude
    QTest::newRow("across the world")
        << QList<QPointF>{{52.5, 13.4}, {35.7, 139.7}, {48.9, 2.3}, {59.3, 18.1}, {-15.8, -47.9}};
    QTest::newRow("one region") << QList<QPointF>{
        {52.5, 13.4}, {48.9, 2.3}, {50.1, 8.7}, {59.3, 18.1}, {41.9, 12.5}};
    QTest::newRow("one city") << QList<QPointF>{
        {52.50, 13.40}, {52.52, 13.41}, {52.51, 13.38}, {52.49, 13.42}, {52.53, 13.39}};
    // Longitude -178 is projected as 182 and lands at x = 985.7, while -157.8 stays at 33.3. Seen
    // on this map the places lie near opposite edges, so fitting them takes almost its whole
    // width.
    QTest::newRow("across the date line")
        << QList<QPointF>{{-36.8, 174.8}, {-17.7, -178.0}, {21.3, -157.8}, {35.7, 139.7}, {-33.9, 151.2}};
}

void MapViewTest::shownPlacesAreAllInView()
{
    QFETCH(QList<QPointF>, places);
    std::vector<LatLong> positions;
    for (const QPointF &place : places)
        positions.push_back(LatLong{place.x(), place.y()});
    m_map->showPlacesOnce(QStringLiteral("route"), positions);
    const QRectF area(m_map->view()->rect());
    for (const QPointF &place : places) {
        const QPoint at = screenPointOf(place.x(), place.y());
        QVERIFY2(area.contains(at),
                 qPrintable(
                     QStringLiteral("%1,%2 at %3,%4").arg(place.x()).arg(place.y()).arg(at.x()).arg(at.y())));
    }
    // Near places are shown near, not on the whole-world view.
    if (QTest::currentDataTag() == QByteArray("one region"))
        QVERIFY(m_map->view()->transformation().scale() > 2.0);
}

void MapViewTest::placesAreShownOncePerKey()
{
    MapView *view = m_map->view();
    const std::vector<LatLong> europe{{52.5, 13.4}, {48.9, 2.3}, {59.3, 18.1}};
    m_map->showPlacesOnce(QStringLiteral("run 1"), europe);
    // Kept for the last check: the same places in a view of the same size must give exactly this
    // transformation again.
    const PanZoomTransform shown = view->transformation();
    QVERIFY(!(shown == PanZoomTransform::initial()));
    // The user moves the map; the same run asked again leaves it there.
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseMove(view, QPoint(440, 330));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(440, 330));
    const PanZoomTransform moved = view->transformation();
    QVERIFY(!(moved == shown));
    m_map->showPlacesOnce(QStringLiteral("run 1"), europe);
    QCOMPARE(view->transformation(), moved);
    // A new key fits the places again even though the user has moved the map in between. The key
    // decides, not the list of places, which is the same in all three calls.
    m_map->showPlacesOnce(QStringLiteral("run 2"), europe);
    QCOMPARE(view->transformation(), shown);
}

void MapViewTest::theStartViewFollowsItsPlacesUntilTheUserMovesTheMap()
{
    MapView *view = m_map->view();
    const std::vector<LatLong> europe{{52.5, 13.4}, {48.9, 2.3}, {59.3, 18.1}};
    const std::vector<LatLong> americas{{45.4, -75.7}, {-33.4, -70.6}, {49.3, -123.1}};
    const std::vector<LatLong> asia{{35.7, 139.7}, {1.35, 103.8}};
    // An empty list is valid input and means the initial view, not a fit to nothing.
    m_map->setStartPlaces({});
    QCOMPARE(view->transformation(), PanZoomTransform::initial());
    m_map->setStartPlaces(europe);
    QVERIFY(allInView(*m_map, europe));
    QVERIFY(view->transformation().scale() > 2.0);
    // The places change as the screen fetches: the view follows, back to the initial one when
    // there are none.
    m_map->setStartPlaces(americas);
    QVERIFY(allInView(*m_map, americas));
    m_map->setStartPlaces({});
    QCOMPARE(view->transformation(), PanZoomTransform::initial());

    // Once the user moves the map it stays where they put it.
    m_map->setStartPlaces(europe);
    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseMove(view, QPoint(440, 330));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(440, 330));
    const PanZoomTransform moved = view->transformation();
    // Neither new places nor a new size may override the user's drag, so both are tried against
    // the same saved transformation.
    m_map->setStartPlaces(asia);
    QCOMPARE(view->transformation(), moved);
    m_map->resize(700, 600);
    // A resize may reach the view only after events are processed, so this waits for it; comparing
    // the transformation too early would pass without testing anything.
    QTRY_COMPARE(view->size(), QSize(700, 600));
    QCOMPARE(view->transformation(), moved);
}

void MapViewTest::aStartViewAskedBeforeTheMapIsShownFitsTheSizeItGets()
{
    const std::vector<LatLong> europe{{52.5, 13.4}, {48.9, 2.3}, {59.3, 18.1}, {41.9, 12.5}};
    // Empty callbacks are enough, as nothing is tapped here. This map is separate from m_map
    // because the test needs one that hasn't been shown yet.
    QVMap map(sampleNodes(), {}, {});
    // Asked while the map is hidden, as a screen does before its layout runs.
    map.setStartPlaces(europe);
    map.resize(1000, 700);
    map.show();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    QVERIFY(allInView(map, europe));
    QVERIFY(map.view()->transformation().scale() > 2.0);
    // Until the user moves it, every new size fits the places again.
    for (const QSize &size : {QSize(420, 700), QSize(1200, 300), QSize(700, 650)}) {
        // A tall, a very wide and a nearly square size make width and height take turns as the
        // side that limits the fit.
        map.resize(size);
        QTRY_COMPARE(map.view()->size(), size);
        QVERIFY2(allInView(map, europe),
                 qPrintable(QStringLiteral("%1 by %2").arg(size.width()).arg(size.height())));
    }
}

void MapViewTest::thePathIsDrawnFromHopToHop()
{
    // Mumbai to Tehran: a long leg across the Arabian Sea, inside the first view.
    const QPoint from = screenPointOf(19.08, 72.88);
    const QPoint to = screenPointOf(35.69, 51.39);
    // A quarter of the way along the straight screen line between the two markers, so the point is
    // clear of both. A leg drawn as a wide curve would miss it.
    const QPoint onLeg = from + (to - from) / 4;
    const QColor pathColour(0x28, 0x7C, 0xC7);
    auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    // The sea colour (173, 216, 230) differs from the path colour (40, 124, 199) by 133 + 92 + 31
    // = 256. Checking this before the path is set shows that the later match comes from the path;
    // the margin of 60 leaves room for smoothed edges.
    QVERIFY(distance(m_map->grab().toImage().pixelColor(onLeg), pathColour) > 60);
    m_map->setPath({{19.08, 72.88}, {35.69, 51.39}, {41.01, 28.98}});
    QCOMPARE(m_map->view()->path().mapPoints().size(), 3);
    const QImage image = m_map->grab().toImage();
    QVERIFY(distance(image.pixelColor(onLeg), pathColour) < 60);
    // The markers stay above the path.
    QCOMPARE(image.pixelColor(to), QColor(0x13, 0xBE, 0xE5));
    m_map->setPath({});
    QVERIFY(m_map->view()->path().isEmpty());
}

void MapViewTest::theNodeCardFollowsItsMarkerAndClosesBesideIt()
{
    MapView *view = m_map->view();
    // Replaces the callback from init(). If both ran, one tap would be recorded twice and the
    // count of 1 further down would fail.
    m_map->setOnNodeTap([this](const QString &id) {
        m_nodeTaps.append(id);
        m_map->showNodeCard(id, QStringLiteral("192.0.2.7"),
                            {{QStringLiteral("City"), QStringLiteral("Tehran, Iran")}});
    });
    QTest::mouseClick(view, Qt::LeftButton, {}, screenPointOf(35.69, 51.39));
    MapNodeCard *card = m_map->nodeCard();
    QVERIFY(card->isVisible());
    QCOMPARE(m_map->nodeCardId(), QStringLiteral("tehran"));
    QCOMPARE(card->title(), QStringLiteral("192.0.2.7"));
    QCOMPARE(card->text(), QStringLiteral("192.0.2.7\nCity: Tehran, Iran"));
    // Kept as the reference for the check after the drag, so the card's exact distance from its
    // marker isn't fixed here, only that it is under 40 pixels.
    const QPoint offset = card->geometry().topLeft() - screenPointOf(35.69, 51.39);
    QVERIFY(offset.manhattanLength() < 40);
    // A press on the card is no tap on the map below it.
    QTest::mouseClick(card, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(card->isVisible());
    QCOMPARE(m_nodeTaps.size(), 1);

    QTest::mousePress(view, Qt::LeftButton, {}, QPoint(300, 600));
    QTest::mouseMove(view, QPoint(330, 620));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(330, 620));
    // The drag is 30 by 20 whole pixels, so the marker's rounded position moves by the same amount
    // and the offset can be compared exactly.
    QCOMPARE(card->geometry().topLeft() - screenPointOf(35.69, 51.39), offset);

    QTest::mouseClick(view, Qt::LeftButton, {}, screenPointOf(15.0, 62.0)); // the Arabian Sea
    QVERIFY(!card->isVisible());
    QCOMPARE(m_map->nodeCardId(), QString());
}

void MapViewTest::theViewLivesOnInItsState()
{
    // Both maps get a pointer to this object. It is declared before the second map and so outlives
    // it, and the first map is destroyed inside the test.
    MapViewState state;
    m_map->keepViewIn(&state);
    // 240 is two notches. Zooming and then dragging changes both scale and translation, so a state
    // that kept only one of them would fail.
    wheel(screenPointOf(25.20, 55.27), 240);
    QTest::mousePress(m_map->view(), Qt::LeftButton, {}, QPoint(400, 300));
    QTest::mouseMove(m_map->view(), QPoint(350, 280));
    QTest::mouseRelease(m_map->view(), Qt::LeftButton, {}, QPoint(350, 280));
    const PanZoomTransform left = m_map->view()->transformation();
    // value_or() turns a state that was never written into a default transformation, so the
    // comparison fails with a readable message.
    QCOMPARE(state.transformation.value_or(PanZoomTransform()), left);
    m_map.reset();

    QVMap again(sampleNodes(), {}, {});
    again.resize(820, 720);
    // The state is handed over before show() and at the size of the first map, so the saved view
    // has to survive the first layout.
    again.keepViewIn(&state);
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(again.view()->transformation(), left);
}

void MapViewTest::tapOnCountryReachesItsOutline()
{
    QStringList countries;
    m_map->view()->setOnCountryTap(
        [&countries](const QString &code, const QString &, const TapUpDetails &) { countries.append(code); });
    // repaint() paints at once, so the clicks meet outlines that have already been drawn.
    m_map->view()->repaint();
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(32.5, 54.0)); // Iran
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(15.0, 62.0)); // the Arabian Sea
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(39.0, 35.0)); // Turkey
    // The tap at sea adds nothing, which leaves two entries for three clicks. The empty node list
    // confirms that no marker took the taps meant for a country.
    QCOMPARE(countries, (QStringList{"ir", "tr"}));
    QVERIFY(m_nodeTaps.isEmpty());
}

void MapViewTest::dragPansWithoutTapping()
{
    MapView *view = m_map->view();
    QSignalSpy changed(view, &MapView::transformationChanged);
    // Starting on a marker makes the test strict: if the release counted as a tap, tehran would be
    // recorded.
    const QPoint start = screenPointOf(35.69, 51.39); // on a marker
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    QTest::mouseMove(view, start + QPoint(30, 20));
    QTest::mouseMove(view, start + QPoint(60, 40));
    QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(60, 40));
    QVERIFY(changed.count() >= 1);
    // The whole 60 by 40 counts, including the part moved before the press was known to be a drag.
    // The two moves don't add up to 90 by 60, since both offsets are measured from the same start.
    QCOMPARE(view->transformation().translation(), QPointF(-1680 + 60, -900 + 40));
    QVERIFY(m_nodeTaps.isEmpty());
    // The marker moved with the map.
    QCOMPARE(screenPointOf(35.69, 51.39), start + QPoint(60, 40));
}

void MapViewTest::wheelZoomsAboutThePointerAndRegroups()
{
    const QPoint dubai = screenPointOf(25.20, 55.27);
    QVERIFY(inGroup(m_map->view()->markers(), "dubai"));
    // The inverse transformation turns the fixed screen pixel into the map point below it; the
    // same pixel is looked up again after zooming.
    const QPointF before = m_map->view()->mapToWidget().inverted().map(QPointF(dubai));
    for (int notch = 0; notch < 12; ++notch)
        wheel(dubai, 120);
    // Going from 4 to more than 30 in 12 notches takes an average factor of at least 1.18 per
    // notch.
    QVERIFY(m_map->view()->transformation().scale() > 30.0);
    // The map point under the pointer stays under it.
    const QPointF after = m_map->view()->mapToWidget().inverted().map(QPointF(dubai));
    QVERIFY((after - before).manhattanLength() < 1e-6);
    // At this zoom the nodes of the Emirates stand apart.
    QVERIFY(!inGroup(m_map->view()->markers(), "dubai"));
    QVERIFY(!inGroup(m_map->view()->markers(), "abu-dhabi"));
    for (int notch = 0; notch < 12; ++notch)
        wheel(dubai, -120);
    QVERIFY(inGroup(m_map->view()->markers(), "dubai"));
}

void MapViewTest::zoomAndPanStayWithinLimits()
{
    MapView *view = m_map->view();
    // More notches than the range needs, so the last ones have to be absorbed at the limit without
    // moving the scale past it.
    for (int notch = 0; notch < 40; ++notch)
        wheel(QPoint(400, 300), 120);
    QCOMPARE(view->transformation().scale(), PanZoomTransform::kMaxScale);
    // Twice as many on the way back, because this run has to cross the whole range from the
    // maximum to the minimum.
    for (int notch = 0; notch < 80; ++notch)
        wheel(QPoint(400, 300), -120);
    QCOMPARE(view->transformation().scale(), PanZoomTransform::kMinScale);
    // The whole map in view, anchored at the top-left.
    QCOMPARE(view->transformation().translation(), QPointF(0, 0));

    view->setTransformation(PanZoomTransform::initial());
    // A drag moves by 700 by 600. From (-1680, -900) the translation goes to (-980, -300), then
    // (-280, 0), then (0, 0), and the fourth drag must leave it there.
    for (int drag = 0; drag < 4; ++drag) {
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseMove(view, QPoint(710, 610));
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(710, 610));
    }
    QCOMPARE(view->transformation().translation(), QPointF(0, 0));
}

void MapViewTest::zoomKeepsFocalPoint_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QPointF>("focal");
    QTest::newRow("in at the centre") << 2.0 << QPointF(400, 300);
    QTest::newRow("out at a corner") << 0.5 << QPointF(10, 10);
    QTest::newRow("in off-centre") << 1.3 << QPointF(700, 100);
}

void MapViewTest::zoomKeepsFocalPoint()
{
    QFETCH(double, factor);
    QFETCH(QPointF, focal);
    PanZoomTransform transformation = PanZoomTransform::initial();
    // Taken before the zoom: this is the content point that has to be under the focal point again
    // afterwards.
    const QPointF contentPoint = transformation.toTransform().inverted().map(focal);
    // The content of 10000 by 10000 is far larger than the view, so the panning limits don't shift
    // the result. For the corner row, (10, 10) shows content point (422.5, 227.5); at scale 2 the
    // translation must become (-835, -445) to keep it there.
    transformation.zoomBy(factor, focal, QSizeF(10000, 10000), QSizeF(820, 720));
    QCOMPARE(transformation.scale(), 4.0 * factor);
    const QPointF after = transformation.toTransform().map(contentPoint);
    QVERIFY(qAbs(after.x() - focal.x()) < 1e-9 && qAbs(after.y() - focal.y()) < 1e-9);
}

void MapViewTest::rendersAFinishedMap()
{
    const QImage image = m_map->grab().toImage();
    const QString directory = qEnvironmentVariable("QUELVANE_SCREENSHOT_DIR");
    // Without the variable no file is written and the test only checks pixels. When it is set, a
    // failed save fails the test, so the directory has to exist.
    if (!directory.isEmpty())
        QVERIFY(image.save(directory + QStringLiteral("/map_widget.png")));
    QCOMPARE(image.size(), QSize(820, 720) * image.devicePixelRatio());
    // Sea, land and markers are all there.
    QCOMPARE(image.pixelColor(screenPointOf(15.0, 62.0)), QColor(0xAD, 0xD8, 0xE6));
    QCOMPARE(image.pixelColor(screenPointOf(32.5, 54.0)), QColor(0xF8, 0xF8, 0xFF));
    QCOMPARE(image.pixelColor(screenPointOf(35.69, 51.39)), QColor(0x13, 0xBE, 0xE5));
}

QUELVANE_TEST_MAIN(MapViewTest)
#include "tst_map_view.moc"
