/*
 * Checks how nearby map points are gathered into groups, and how those groups are labelled and
 * rebuilt when the zoom changes. pointsAt() gives each point its list index as id, and groupsOf()
 * and indicesOf() turn a result back into indices, so membership and order are compared as plain
 * number lists. Fixed layouts cover the edge cases, while random ones compare clusterMapPoints()
 * with a reference implementation.
 */
#include "quelvane_app/components/map/data/world_map.h"
#include "quelvane_app/components/map/map_marker_display.h"
#include "quelvane_app/components/map/map_marker_layer.h"
#include "quelvane_app/components/map/map_point_clustering.h"
#include "reference_clustering.h"
#include "tests/support/test_main.h"

#include <QRandomGenerator>
#include <QtTest>
#include <limits>

using Indices = QList<int>;
using IndexGroups = QList<QList<int>>;

// Grouping of markers: exact groups and member order, labels, and regrouping with the zoom.
class MapMarkersTest : public QObject {
    Q_OBJECT

private slots:
    void clustering_data();
    void clustering();
    void gridAgreesWithReference_data();
    void gridAgreesWithReference();
    void groupLabel_data();
    void groupLabel();
    void groupSitsAtTheMeanWithItsCount();
    void zoomSplitsAndMergesGroups();
    void markerDisplayTakesPointOrGroup();
};

namespace {

// Latitude and longitude stay 0 for all points, so clustering has to go by x and y; going by the
// node's position would put everything in one group.
std::vector<MapPoint> pointsAt(const QList<QPointF> &positions)
{
    std::vector<MapPoint> points;
    for (int i = 0; i < positions.size(); ++i) {
        MapNode node{.latitude = 0, .longitude = 0, .label = {}, .id = QString::number(i)};
        points.push_back(MapPoint{node, positions[i].x(), positions[i].y(), {}});
    }
    return points;
}

Indices indicesOf(const std::vector<MapPoint> &points)
{
    Indices indices;
    for (const MapPoint &point : points)
        indices.append(point.node.id.toInt());
    return indices;
}

IndexGroups groupsOf(const MapMarkers &markers)
{
    IndexGroups groups;
    for (const MapPointGroup &group : markers.groups)
        groups.append(indicesOf(group.points));
    return groups;
}

} // namespace

void MapMarkersTest::clustering_data()
{
    QTest::addColumn<QList<QPointF>>("positions");
    QTest::addColumn<IndexGroups>("groups");
    QTest::addColumn<Indices>("singles");
    const double inf = std::numeric_limits<double>::infinity();

    QTest::newRow("same point") << QList<QPointF>{{40, 40}, {40, 40}} << IndexGroups{{0, 1}} << Indices{};
    // The ends are 30 apart, beyond the limit of 17, and join only through the point between them.
    QTest::newRow("chain of three at 15 px")
        << QList<QPointF>{{0, 0}, {15, 0}, {30, 0}} << IndexGroups{{0, 1, 2}} << Indices{};
    // The limit is inclusive: a distance of exactly 17 still joins.
    QTest::newRow("exactly 17 apart") << QList<QPointF>{{0, 0}, {17, 0}} << IndexGroups{{0, 1}} << Indices{};
    QTest::newRow("just over 17 apart")
        << QList<QPointF>{{0, 0}, {17.01, 0}} << IndexGroups{} << Indices{0, 1};
    // Distance is Euclidean: 12 on both axes gives 16.97, and the 12.1 of the next row gives
    // 17.11. Checking the axes separately would join both rows.
    QTest::newRow("diagonal within") << QList<QPointF>{{0, 0}, {12, 12}} << IndexGroups{{0, 1}} << Indices{};
    QTest::newRow("diagonal beyond") << QList<QPointF>{{0, 0}, {12.1, 12.1}} << IndexGroups{}
                                     << Indices{0, 1};
    // Point 0 reaches 2 at distance 15, and 2 then reaches 1, so members stand in the order they
    // were found, not sorted by index.
    QTest::newRow("members in breadth-first order")
        << QList<QPointF>{{0, 0}, {30, 0}, {15, 0}} << IndexGroups{{0, 2, 1}} << Indices{};
    // Points 2 and 4 are 10 and 7.07 away from point 0. The nearer one still comes second, because
    // list order decides.
    QTest::newRow("a member takes its neighbours in list order")
        << QList<QPointF>{{0, 0}, {100, 0}, {10, 0}, {110, 0}, {5, 5}} << IndexGroups{{0, 2, 4}, {1, 3}}
        << Indices{};
    // Point 2 is 15.03 from point 0 but 17.03 from point 1, so it joins through point 0, on the
    // negative side.
    QTest::newRow("negative coordinates across cell edges")
        << QList<QPointF>{{-1, -1}, {1, 1}, {-16, 0}, {-40, -40}} << IndexGroups{{0, 1, 2}} << Indices{3};
    QTest::newRow("singles keep list order, groups start where first met")
        << QList<QPointF>{{500, 0}, {0, 0}, {300, 0}, {5, 0}} << IndexGroups{{1, 3}} << Indices{0, 2};
    // The first two share a position, but inf - inf is NaN, which is within no distance, so even
    // they must not pair.
    QTest::newRow("points off the projection stay single")
        << QList<QPointF>{{0, inf}, {0, inf}, {0, 0}} << IndexGroups{} << Indices{0, 1, 2};
}

void MapMarkersTest::clustering()
{
    QFETCH(QList<QPointF>, positions);
    QFETCH(IndexGroups, groups);
    QFETCH(Indices, singles);
    const MapMarkers markers = clusterMapPoints(pointsAt(positions));
    QCOMPARE(groupsOf(markers), groups);
    QCOMPARE(indicesOf(markers.points), singles);
    QCOMPARE(markers.distance, 17.0);
}

void MapMarkersTest::gridAgreesWithReference_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("extent");
    // On average a circle of radius 17 holds about 0.09 other points here, 8.5 in the next row and
    // 200 in the last, so the rows run from mostly singles through chains to heavy overlap.
    QTest::newRow("sparse") << 1500 << 4000.0;
    QTest::newRow("dense chains") << 1500 << 400.0;
    QTest::newRow("crowded") << 800 << 60.0;
}

void MapMarkersTest::gridAgreesWithReference()
{
    QFETCH(int, count);
    QFETCH(double, extent);
    // The fixed seed repeats the same layout on each run, so a failure can be reproduced. It
    // depends on count alone: the two rows of 1500 draw the same sequence at different extents.
    QRandomGenerator random(20240611u + count);
    QList<QPointF> positions;
    for (int i = 0; i < count; ++i) {
        // Some points share a spot exactly, as nodes of one data centre do.
        if (i > 0 && random.bounded(10) == 0)
            positions.append(positions[random.bounded(i)]);
        else
            positions.append({random.bounded(extent) - extent / 2, random.bounded(extent) - extent / 2});
    }
    const auto points = pointsAt(positions);
    const MapMarkers fast = clusterMapPoints(points);
    // This 17.0 has to match the distance clusterMapPoints() uses by default, which clustering()
    // checks through markers.distance.
    const MapMarkers slow = referenceClustering(points, 17.0);
    QCOMPARE(groupsOf(fast), groupsOf(slow));
    QCOMPARE(indicesOf(fast.points), indicesOf(slow.points));
}

void MapMarkersTest::groupLabel_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("joined");
    QTest::newRow("all empty") << QStringList{"", ""} << "";
    QTest::newRow("two roles") << QStringList{"Pu1", "Master"} << "Pu1, Master";
    QTest::newRow("empty ones skipped") << QStringList{"", "Pu2", "", "Holonode"} << "Pu2, Holonode";
}

void MapMarkersTest::groupLabel()
{
    QFETCH(QStringList, labels);
    QFETCH(QString, joined);
    std::vector<MapPoint> points;
    for (const QString &label : labels)
        points.push_back(MapPoint{MapNode{0, 0, label, label}, 0, 0, label});
    const MapPointGroup group = MapPointGroup::fromPoints(points);
    QCOMPARE(group.label, joined);
    // An empty label draws no box, so nothing there can be tapped either.
    const MapMarkerDisplay display(nullptr, &group);
    QCOMPARE(display.labelRect(QFontMetricsF(QFont())).isEmpty(), joined.isEmpty());
}

void MapMarkersTest::groupSitsAtTheMeanWithItsCount()
{
    const MapMarkers markers = clusterMapPoints(pointsAt({{0, 0}, {10, 0}, {20, 3}}));
    QCOMPARE(markers.groups.size(), std::size_t(1));
    const MapPointGroup &group = markers.groups.front();
    // The means are (0 + 10 + 20) / 3 = 10 and (0 + 0 + 3) / 3 = 1. The outer points are 20.2
    // apart and join through the middle one.
    QCOMPARE(group.x, 10.0);
    QCOMPARE(group.y, 1.0);
    QCOMPARE(group.countText, QString("3"));
    QCOMPARE(group.memberIds(), (QStringList{"0", "1", "2"}));
}

void MapMarkersTest::zoomSplitsAndMergesGroups()
{
    // Two nodes half a degree apart: a little more than one map unit.
    MapMarkerLayer layer(SMapWorld::document().attributes);
    layer.setNodes({MapNode{48.85, 2.35, "Pu1", "paris"}, MapNode{48.85, 2.85, "", "east"}});
    // The plain auto return type yields a copy, so an earlier result stays as it was when a later
    // call changes the scale.
    const auto atScale = [&](double scale) {
        layer.setTransform(QTransform::fromScale(scale, scale));
        return layer.markers();
    };
    // Half a degree is 0.5 / 359.98 * 1009 = 1.4 map units. That makes 1.4 pixels at scale 1, 28
    // at scale 20 and 2.8 at scale 2, against a limit of 17, so the last step also proves that
    // split groups merge again.
    QCOMPARE(atScale(1).groups.size(), std::size_t(1));
    const MapMarkers zoomedIn = atScale(20);
    QCOMPARE(zoomedIn.groups.size(), std::size_t(0));
    QCOMPARE(zoomedIn.points.size(), std::size_t(2));
    QCOMPARE(zoomedIn.points[0].label, QString("Pu1"));
    const MapMarkers zoomedOut = atScale(2);
    QCOMPARE(zoomedOut.groups.size(), std::size_t(1));
    QCOMPARE(zoomedOut.groups[0].memberIds(), (QStringList{"paris", "east"}));
    QCOMPARE(zoomedOut.groups[0].label, QString("Pu1"));
}

void MapMarkersTest::markerDisplayTakesPointOrGroup()
{
    const MapPoint point;
    const MapPointGroup group;
    try {
        MapMarkerDisplay display(&point, &group);
        QFAIL("a marker of a point and a group was built");
    } catch (const std::invalid_argument &error) {
        QCOMPARE(QString(error.what()), QString("Either point or group can be specified, but not both"));
    }
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, MapMarkerDisplay(nullptr, nullptr));
}

QUELVANE_TEST_MAIN(MapMarkersTest)
#include "tst_map_markers.moc"
