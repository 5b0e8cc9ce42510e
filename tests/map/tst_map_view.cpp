#include <QtTest>

#include "quelvane_app/components/map/qv_map.h"

// The map component as a user meets it: taps on markers and countries, drag, wheel zoom.
class MapViewTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsZoomedOnTheInitialView();
    void tapOnSingleMarkerReportsItsNode();
    void tapOnLabelReportsItsNode();
    void tapOnGroupReportsMembersInClusterOrder();
    void tapOnCountryReachesItsOutline();
    void dragPansWithoutTapping();
    void wheelZoomsAboutThePointerAndRegroups();
    void zoomAndPanStayWithinLimits();
    void zoomKeepsFocalPoint_data();
    void zoomKeepsFocalPoint();
    void rendersAFinishedMap();

private:
    QPoint screenPointOf(double latitude, double longitude) const;
    void wheel(const QPoint &position, int eighthsOfDegree);

    std::unique_ptr<QVMap> m_map;
    QStringList m_nodeTaps;
    QList<QStringList> m_groupTaps;
};

namespace {

// Around Europe and the Middle East, which the initial view shows.
std::vector<MapNode> sampleNodes()
{
    return {
        MapNode{52.37, 4.90, "", "amsterdam"},
        MapNode{50.11, 8.68, "Pu1", "frankfurt"},
        MapNode{50.12, 8.70, "", "frankfurt-2"},
        MapNode{50.10, 8.66, "Master", "frankfurt-3"},
        MapNode{41.01, 28.98, "Holonode", "istanbul"},
        MapNode{25.20, 55.27, "", "dubai"},
        MapNode{59.33, 18.07, "Pu2", "stockholm"},
        MapNode{40.42, -3.70, "", "madrid"},
        MapNode{45.46, 9.19, "Slave", "milan"},
        MapNode{19.08, 72.88, "", "mumbai"},
        MapNode{30.04, 31.24, "", "cairo"},
        MapNode{55.76, 37.62, "", "moscow"},
    };
}

}  // namespace

void MapViewTest::init()
{
    m_nodeTaps.clear();
    m_groupTaps.clear();
    m_map = std::make_unique<QVMap>(
        sampleNodes(), [this](const QString &id) { m_nodeTaps.append(id); },
        [this](const QStringList &ids) { m_groupTaps.append(ids); });
    m_map->resize(820, 720);
    m_map->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_map.get()));
}

void MapViewTest::cleanup() { m_map.reset(); }

QPoint MapViewTest::screenPointOf(double latitude, double longitude) const
{
    const MapAttributes &map = m_map->attributes();
    const QPointF onMap = map.latLongToPixels(LatLong{latitude, longitude}, map.mapWidth, map.mapHeight);
    return m_map->view()->mapToWidget().map(onMap).toPoint();
}

void MapViewTest::wheel(const QPoint &position, int eighthsOfDegree)
{
    MapView *view = m_map->view();
    QWheelEvent event(position, view->mapToGlobal(position), QPoint(), QPoint(0, eighthsOfDegree), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

void MapViewTest::startsZoomedOnTheInitialView()
{
    const PanZoomTransform &transformation = m_map->view()->transformation();
    QCOMPARE(transformation.scale(), 4.0);
    QCOMPARE(transformation.translation(), QPointF(-1680, -900));
    // Fitted map point (420, 225) is the top-left corner of the view.
    QCOMPARE(transformation.toTransform().map(QPointF(420, 225)), QPointF(0, 0));
}

void MapViewTest::tapOnSingleMarkerReportsItsNode()
{
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(25.20, 55.27));
    QCOMPARE(m_nodeTaps, QStringList{"dubai"});
    QVERIFY(m_groupTaps.isEmpty());
}

void MapViewTest::tapOnLabelReportsItsNode()
{
    // The label box starts 4.5 right of the centre and ends 2.5 above it.
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(59.33, 18.07) + QPoint(14, -8));
    QCOMPARE(m_nodeTaps, QStringList{"stockholm"});
}

void MapViewTest::tapOnGroupReportsMembersInClusterOrder()
{
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(50.11, 8.68));
    QVERIFY(m_nodeTaps.isEmpty());
    QCOMPARE(m_groupTaps, (QList<QStringList>{{"frankfurt", "frankfurt-2", "frankfurt-3"}}));
    const auto &groups = m_map->view()->markers().groups;
    QCOMPARE(groups.size(), std::size_t(1));
    QCOMPARE(groups.front().label, QString("Pu1, Master"));
}

void MapViewTest::tapOnCountryReachesItsOutline()
{
    QStringList countries;
    m_map->view()->setOnCountryTap(
        [&countries](const QString &code, const QString &, const TapUpDetails &) { countries.append(code); });
    m_map->view()->repaint();
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(47.0, 2.0));   // central France
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(35.0, 18.0));  // the sea
    QTest::mouseClick(m_map->view(), Qt::LeftButton, {}, screenPointOf(64.0, 26.0));  // Finland
    QCOMPARE(countries, (QStringList{"fr", "fi"}));
    QVERIFY(m_nodeTaps.isEmpty());
}

void MapViewTest::dragPansWithoutTapping()
{
    MapView *view = m_map->view();
    QSignalSpy changed(view, &MapView::transformationChanged);
    const QPoint start = screenPointOf(25.20, 55.27);  // on a marker
    QTest::mousePress(view, Qt::LeftButton, {}, start);
    QTest::mouseMove(view, start + QPoint(30, 20));
    QTest::mouseMove(view, start + QPoint(60, 40));
    QTest::mouseRelease(view, Qt::LeftButton, {}, start + QPoint(60, 40));
    QVERIFY(changed.count() >= 1);
    QCOMPARE(view->transformation().translation(), QPointF(-1680 + 60, -900 + 40));
    QVERIFY(m_nodeTaps.isEmpty());
    // The marker moved with the map.
    QCOMPARE(screenPointOf(25.20, 55.27), start + QPoint(60, 40));
}

void MapViewTest::wheelZoomsAboutThePointerAndRegroups()
{
    const QPoint frankfurt = screenPointOf(50.11, 8.68);
    QCOMPARE(m_map->view()->markers().groups.size(), std::size_t(1));
    for (int notch = 0; notch < 12; ++notch)
        wheel(frankfurt, 120);
    QVERIFY(m_map->view()->transformation().scale() > 30.0);
    QVERIFY((screenPointOf(50.11, 8.68) - frankfurt).manhattanLength() <= 2);
    // At this zoom the three Frankfurt nodes stand apart.
    QVERIFY(m_map->view()->markers().groups.empty());
    for (int notch = 0; notch < 12; ++notch)
        wheel(frankfurt, -120);
    QCOMPARE(m_map->view()->markers().groups.size(), std::size_t(1));
}

void MapViewTest::zoomAndPanStayWithinLimits()
{
    MapView *view = m_map->view();
    for (int notch = 0; notch < 40; ++notch)
        wheel(QPoint(400, 300), 120);
    QCOMPARE(view->transformation().scale(), PanZoomTransform::kMaxScale);
    for (int notch = 0; notch < 80; ++notch)
        wheel(QPoint(400, 300), -120);
    QCOMPARE(view->transformation().scale(), PanZoomTransform::kMinScale);
    // The whole map in view, anchored at the top-left.
    QCOMPARE(view->transformation().translation(), QPointF(0, 0));

    view->setTransformation(PanZoomTransform::initial());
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
    const QPointF contentPoint = transformation.toTransform().inverted().map(focal);
    transformation.zoomBy(factor, focal, QSizeF(10000, 10000), QSizeF(820, 720));
    QCOMPARE(transformation.scale(), 4.0 * factor);
    const QPointF after = transformation.toTransform().map(contentPoint);
    QVERIFY(qAbs(after.x() - focal.x()) < 1e-9 && qAbs(after.y() - focal.y()) < 1e-9);
}

void MapViewTest::rendersAFinishedMap()
{
    const QImage image = m_map->grab().toImage();
    QCOMPARE(image.size(), QSize(820, 720) * image.devicePixelRatio());
    // Sea, land and markers are all there.
    QCOMPARE(image.pixelColor(screenPointOf(35.0, 18.0)), QColor(0xAD, 0xD8, 0xE6));
    QCOMPARE(image.pixelColor(screenPointOf(47.0, 2.0)), QColor(0xF8, 0xF8, 0xFF));
    QCOMPARE(image.pixelColor(screenPointOf(25.20, 55.27)), QColor(0x13, 0xBE, 0xE5));
    const QString directory = qEnvironmentVariable("QUELVANE_SCREENSHOT_DIR");
    if (!directory.isEmpty())
        QVERIFY(image.save(directory + QStringLiteral("/map_widget.png")));
}

QTEST_MAIN(MapViewTest)
#include "tst_map_view.moc"
