// The two route-table screens against the real stand-in service, each case for both: every row
// started and stopped with the button for the selected rows, and an account below the plan that
// includes the feature sees only the note.
#include "quelvane_app/components/qv_checkbox.h"
#include "tests/route_tables/route_table_session.h"
#include "tests/shell/platform_route_fixtures.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QLabel>
#include <QTest>
#include <map>
#include <type_traits>
#include <vector>

using namespace std::chrono_literals;

namespace {

// The data column's value. A data row cannot carry a template argument, so each slot turns this
// into the matching Screens type.
enum class Feature { platform, services };

// Two platform routes, stored through the import as a user would bring them.
bool addRows(RouteTableSession<PlatformScreens> &s)
{
    auto &holder = s.holder();
    holder.importConfigText(twoPlatformRoutesDocument(), s.page());
    // Two stored routes do not prove that the table shows them, so the row with key 2 is awaited
    // as well.
    return QTest::qWaitFor([&] { return holder.routes().size() == 2 && s.row(2); }, kWait);
}

// Carol's two services.
bool addRows(RouteTableSession<ServiceScreens> &s)
{
    // Nothing is imported here; the overload is chosen by the session's type, so the shared case
    // calls addRows() without knowing the feature.
    return QTest::qWaitFor([&] { return s.holder().routes().size() == 2; }, kWait);
}

// The features start a route through different procedures; the name is needed to slow down just
// the start.
const char *startProcedure(Feature feature)
{
    return feature == Feature::platform ? "do_set_user_route_from_config" : "do_route_start";
}

// A demo account with rows of the feature: Alice stores platform routes, Carol has two services.
QString rowsAccount(Feature feature)
{
    return feature == Feature::platform ? QStringLiteral("alice@quelvane.example")
                                        : QStringLiteral("carol@quelvane.example");
}

// Selects all rows and presses the one button twice, once to connect and once to disconnect. A
// failed check returns from this function only, which is enough because the calling slot does
// nothing after it.
template <class Screens> void bulkButtonStartsAndStopsEveryRow(Feature feature)
{
    RouteTableSession<Screens> s;
    QVERIFY(s.begin(rowsAccount(feature)));
    QVERIFY(addRows(s));
    // Copied up front so the later loops do not iterate over the provider's container while the
    // routes change state.
    std::vector<typename Screens::Key> keys;
    for (const auto &[key, entry] : s.holder().routes())
        keys.push_back(key);
    // Without the added latency the start could finish before the passing "Waiting..." label is
    // seen below.
    QVERIFY(s.ctl(
        {QStringLiteral("latency"), QStringLiteral("300"), QString::fromLatin1(startProcedure(feature))}));

    // Every row started.
    QTest::mouseClick(s.panel()->routeTable()->selectAllCheckbox(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.panel()->multiRouteButton()->isVisible(), kWait);
    QCOMPARE(s.panel()->multiRouteButton()->label(), QStringLiteral("Connect all"));
    QTest::mouseClick(s.panel()->multiRouteButton(), Qt::LeftButton);
    // Looking at the last key shows that the press reached the end of the selection, not only its
    // first row.
    QTRY_COMPARE_WITH_TIMEOUT(s.connectLabel(keys.back()), QStringLiteral("Waiting..."), kWait);
    for (const auto &key : keys)
        QTRY_COMPARE_WITH_TIMEOUT(s.status(key), QStringLiteral("Connected"), kWait);
    QVERIFY(!s.holder().isMultipleRoutesSelected());
    // Only the ending is compared, so the wording before the count may change.
    QTRY_VERIFY_WITH_TIMEOUT(s.panel()->activeRoutesText()->text().endsWith(QStringLiteral(": 2")), kWait);

    // And stopped together.
    QTest::mouseClick(s.panel()->routeTable()->selectAllCheckbox(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(s.panel()->multiRouteButton()->isVisible(), kWait);
    // The same button now offers the opposite action, because the selected rows are connected.
    QCOMPARE(s.panel()->multiRouteButton()->label(), QStringLiteral("Disconnect all"));
    QTest::mouseClick(s.panel()->multiRouteButton(), Qt::LeftButton);
    for (const auto &key : keys)
        QTRY_COMPARE_WITH_TIMEOUT(s.status(key), QStringLiteral("Disconnected"), kWait);
    // Here the cleared selection is awaited, and the button must be hidden once nothing is
    // selected.
    QTRY_VERIFY_WITH_TIMEOUT(!s.holder().isMultipleRoutesSelected(), kWait);
    QVERIFY(!s.panel()->multiRouteButton()->isVisible());
}

template <class Screens> void planNote()
{
    RouteTableSession<Screens> s;
    // The explicit false overrides the default of ServiceScreens, which would otherwise lift the
    // account to the plan and remove the note.
    QVERIFY(s.begin(QStringLiteral("frank@quelvane.example"), false));
    QTRY_VERIFY_WITH_TIMEOUT(s.panel()->messageText()->isVisible(), kWait);
    QCOMPARE(s.panel()->messageText()->text(),
             QStringLiteral("Please upgrade to Duskel to access this feature!"));
    QVERIFY(!s.panel()->routeTable()->isVisible());
    // Decided at compile time, so the panel of the services needs no createButton() for this
    // template to build.
    if constexpr (std::is_same_v<Screens, PlatformScreens>)
        QVERIFY(!s.panel()->createButton()->isVisible());
}
} // namespace

// Has to stand outside the unnamed namespace and before the test class, where the type is used as
// a data column.
Q_DECLARE_METATYPE(Feature)

class TestRouteTablesEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Config::Timings timings = endToEndTimings();
        // The one value changed from the common end-to-end timings.
        timings.waitingStatus = 3s;
        prepareEndToEndRun(timings);
    }
    // The select-all flag is static and outlives a session's window. Left set by an earlier case,
    // it would make the next click on the checkbox clear the selection instead of making it.
    void init()
    {
        AnonPlatformRouteTable::setSelectAll(false);
        ServiceRouteTable::setSelectAll(false);
    }

    void theBulkButtonStartsAndStopsEveryRow_data() { features(); }
    void theBulkButtonStartsAndStopsEveryRow()
    {
        QFETCH(Feature, feature);
        if (feature == Feature::platform)
            bulkButtonStartsAndStopsEveryRow<PlatformScreens>(feature);
        else
            bulkButtonStartsAndStopsEveryRow<ServiceScreens>(feature);
    }

    void anAccountBelowThePlanSeesTheNote_data() { features(); }
    void anAccountBelowThePlanSeesTheNote()
    {
        QFETCH(Feature, feature);
        if (feature == Feature::platform)
            planNote<PlatformScreens>();
        else
            planNote<ServiceScreens>();
    }

private:
    // Shared by both _data slots. The column name must match the variable in QFETCH, and each row
    // runs its slot once.
    static void features()
    {
        QTest::addColumn<Feature>("feature");
        QTest::newRow("platform") << Feature::platform;
        QTest::newRow("services") << Feature::services;
    }
};

// The .moc include below is needed because a class with Q_OBJECT is defined in this source file
// rather than in a header.
QUELVANE_TEST_MAIN(TestRouteTablesEndToEnd)
#include "tst_route_tables_end_to_end.moc"
