/*
 * Checks the world map document the app draws from: its size and bounds, how a latitude and
 * longitude become map units, the set of country outlines, and the errors for bad drawing
 * commands. The tests read one document through document(), and project() puts a place into the
 * units of the outlines. Testing projected cities against the outlines therefore exposes a
 * mismatch between the two that neither would show alone.
 */
#include "quelvane_app/components/map/data/world_map.h"
#include "tests/support/test_main.h"

#include <QSet>
#include <QtTest>

// The shipped document, its projection, and whether the outlines agree with the markers'
// projection (a marker at a city must land inside the right country).
class MapDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void attributesComeFromTheDocument();
    // QtTest runs projection_data() first and then projection() once for each row added there. The
    // two are paired by name, so a test and its _data slot must be renamed together.
    void projection_data();
    void projection();
    void boundsTextIsLongitudeThenLatitude();
    void documentHoldsEveryCountryOnce();
    void noOutlineStreaksAcrossTheMap();
    void cityLiesInItsCountry_data();
    void cityLiesInItsCountry();
    void malformedCommandsFail_data();
    void malformedCommandsFail();
};

namespace {

// Returned by reference, not as a copy: the range-for loops below walk document().instructions,
// and a temporary document could be gone before the first pass.
const WorldMapDocument &document()
{
    return SMapWorld::document();
}

QPointF project(double latitude, double longitude)
{
    const MapAttributes &map = document().attributes;
    return map.latLongToPixels(LatLong{latitude, longitude}, map.mapWidth, map.mapHeight);
}

} // namespace

void MapDocumentTest::attributesComeFromTheDocument()
{
    const MapAttributes &map = document().attributes;
    QCOMPARE(document().name, std::string("World Map"));
    QCOMPARE(map.mapWidth, 1009.0);
    QCOMPARE(map.mapHeight, 651.0);
    QCOMPARE(map.topLeft, (LatLong{83.68, -169.68}));
    // The right bound lies past 180, so both edges of the map fall near longitude -170, and the
    // width is 190.3 + 169.68 = 359.98 degrees.
    QCOMPARE(map.bottomRight, (LatLong{-55.5, 190.3}));
    QCOMPARE(map.aspectRatio(), 651.0 / 1009.0);
}

void MapDocumentTest::projection_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    // Expected values worked out by hand from the bounds (x spans 359.98 degrees).
    QTest::newRow("top-left corner") << 83.68 << -169.68 << 0.0 << 0.0;
    QTest::newRow("bottom-right corner") << -55.5 << 190.3 << 1009.0 << 651.0;
    // 10.31 is halfway between the side bounds, so x = 1009 / 2. Latitude isn't spread evenly:
    // that would put the equator at 83.68 / 139.18 * 651, about 391, while the Mercator formula
    // gives 463.75.
    QTest::newRow("equator at the middle longitude") << 0.0 << 10.31 << 504.5 << 463.7548;
    // Left of the map's edge, so 360 is added: (185 + 169.68) / 359.98 * 1009 = 994.14.
    QTest::newRow("-175 wraps to the right edge") << 0.0 << -175.0 << 994.1445 << 463.7548;
    // Also left of the edge, yet it keeps its value, so x is negative: -10.32 / 359.98 * 1009 =
    // -28.93. The same meridian written as +180 lands at 980.13.
    QTest::newRow("-180 is not shifted") << 0.0 << -180.0 << -28.9263 << 463.7548;
    QTest::newRow("left edge is not shifted") << 0.0 << -169.68 << 0.0 << 463.7548;
    QTest::newRow("+180") << 0.0 << 180.0 << 980.1298 << 463.7548;
}

void MapDocumentTest::projection()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, x);
    QFETCH(double, y);
    const QPointF point = project(latitude, longitude);
    // An absolute tolerance fits expected values rounded to four decimals, and also the rows that
    // expect 0, where a relative comparison has nothing to scale by.
    QVERIFY2(qAbs(point.x() - x) < 1e-3, qPrintable(QString::number(point.x(), 'f', 6)));
    QVERIFY2(qAbs(point.y() - y) < 1e-3, qPrintable(QString::number(point.y(), 'f', 6)));
}

void MapDocumentTest::boundsTextIsLongitudeThenLatitude()
{
    QCOMPARE(LatLong::fromString("12.5,-3"), (LatLong{-3.0, 12.5}));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, LatLong::fromString("12.5"));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, LatLong::fromString("east,north"));
}

void MapDocumentTest::documentHoldsEveryCountryOnce()
{
    const auto &instructions = document().instructions;
    QCOMPARE(instructions.size(), std::size_t(176));
    QCOMPARE(instructions.front().code, std::string("ae"));
    QCOMPARE(instructions.back().code, std::string("zw"));
    QSet<QString> codes;
    const QRectF canvas(0, 0, 1009, 651);
    for (const auto &instruction : instructions) {
        const QString code = QString::fromStdString(instruction.code);
        QVERIFY2(!codes.contains(code), qPrintable(code));
        codes.insert(code);
        QVERIFY2(!instruction.path.isEmpty(), qPrintable(code));
        QVERIFY2(canvas.contains(instruction.path.boundingRect()), qPrintable(code));
    }
    for (const char *expected : {"xk", "gf", "sj", "cy", "so", "fr", "no"})
        QVERIFY2(codes.contains(expected), expected);
    QVERIFY(!codes.contains("aq"));
}

void MapDocumentTest::noOutlineStreaksAcrossTheMap()
{
    // A ring cut by the date line or the left edge would run across most of the map.
    for (const auto &instruction : document().instructions) {
        for (const QPolygonF &ring : instruction.path.toSubpathPolygons()) {
            // Measured ring by ring, because a country with parts near both edges has a wide path
            // even when each ring is narrow. The limit is 504.5 map units.
            QVERIFY2(ring.boundingRect().width() < 1009 * 0.5, instruction.code.c_str());
        }
    }
}

void MapDocumentTest::cityLiesInItsCountry_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QString>("code");
    QTest::newRow("Paris") << 48.8566 << 2.3522 << "fr";
    QTest::newRow("Cayenne, cut out of France") << 4.93 << -52.33 << "gf";
    QTest::newRow("Longyearbyen, cut out of Norway") << 78.22 << 15.63 << "sj";
    QTest::newRow("Maseru, a hole in South Africa") << -29.31 << 27.48 << "ls";
    QTest::newRow("Pristina") << 42.66 << 21.17 << "xk";
    QTest::newRow("Kyrenia, north of Cyprus") << 35.3 << 33.5 << "cy";
    QTest::newRow("Hargeisa, north of Somalia") << 9.56 << 44.06 << "so";
    // Projected as longitude 187, which gives x = 999.75, close to the right edge; the outline has
    // to be shifted the same way to contain it.
    QTest::newRow("Chukotka east of the date line") << 65.5 << -173.0 << "ru";
    QTest::newRow("Anadyr") << 64.7 << 177.5 << "ru";
    QTest::newRow("Vanua Levu") << -16.5 << 179.9 << "fj";
    QTest::newRow("Nome") << 64.9 << -163.0 << "us";
    QTest::newRow("Sydney") << -33.8 << 150.9 << "au";
}

void MapDocumentTest::cityLiesInItsCountry()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(QString, code);
    const QPointF point = project(latitude, longitude);
    QStringList containing;
    for (const auto &instruction : document().instructions) {
        if (instruction.path.contains(point))
            containing.append(QString::fromStdString(instruction.code));
    }
    // Comparing the whole list catches a point in no country as well as one in two. If the hole
    // around Maseru were filled, South Africa's code would appear beside ls.
    QCOMPARE(containing, QStringList{code});
}

void MapDocumentTest::malformedCommandsFail_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "m0.1,abc"
                                  << "Invalid double";
    QTest::newRow("trailing text") << "l0.1,0.2x"
                                   << "Invalid double";
    QTest::newRow("missing y") << "m0.1"
                               << "Invalid double";
    QTest::newRow("empty x") << "l,0.2"
                             << "Invalid double";
    QTest::newRow("unknown command") << "q0.1,0.2"
                                     << "Invalid JSON at \"i\": unknown drawing command \"q0.1,0.2\"";
}

void MapDocumentTest::malformedCommandsFail()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    // The bad command stands between an opening move and a closing command, so the error has to
    // come from that one entry.
    const Json commands = Json::array({"m0,0", command.toStdString(), "c"});
    try {
        SimpleMapInstruction::pathFromCommands(commands, QSizeF(1009, 651));
        QFAIL("no error");
    } catch (const std::exception &error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

QUELVANE_TEST_GUILESS_MAIN(MapDocumentTest)
#include "tst_map_document.moc"
