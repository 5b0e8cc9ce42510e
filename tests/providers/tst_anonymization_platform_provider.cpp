// The platform routes' holder against a scripted service: route keys, row statuses, the
// multi-route button, starts refused for duplicated nodes, stops of the selection and of hidden
// routes, status events, the editor's saves and the destination filters, configuration
// documents, and reset. What it does as every route table does is in tst_route_table_holders.cpp.
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/utils/destination_filter_text.h"
#include "quelvane_app/utils/file_picker.h"
#include "quelvane_shared/exceptions.h"
#include "tests/providers/route_table_holder_fixture.h"
#include "tests/providers/route_table_test_records.h"
#include "tests/shell/holder_states.h"
#include "tests/sim/json_compare.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

using PlatformRowKey = AnonymizationPlatformProvider::RouteKey;

// What the home folder holds under the name "Downloads".
enum class HomeDownloads { folder, missing, file };

// An environment variable set for the life of the object; what was there before comes back.
class ScopedVariable {
public:
    // The old state is read in the initialiser list, before the body overwrites it. Only the
    // pointer to the name is kept, so the name must outlive the object; the test passes string
    // literals.
    ScopedVariable(const char *name, const QString &value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_before(qgetenv(name))
    {
        // The value is a folder path, so it is encoded as a file name. The change applies to the
        // whole process, so code called while the object lives sees it too.
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedVariable()
    {
        // qgetenv gives an empty array both for an unset variable and for one set to nothing. The
        // flag tells the two apart, so a variable that was unset is removed again instead of being
        // left empty.
        if (m_wasSet)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the variable a second time when it is destroyed, possibly over a value
    // set in between.
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_before;
};

// Collects the keys of the requests that write the platform table, in the order the service
// received them. The command is not looked at, so a delete counts as well as a modify; callers
// compare the whole list, which also proves that nothing else was written.
std::vector<std::int64_t> storedKeys(const FakeService &service)
{
    std::vector<std::int64_t> keys;
    for (const Json &request : service.requestsFor("do_set_platform_route_constraint"))
        keys.push_back(request["data"]["key"]);
    return keys;
}

} // namespace

// Lets the enum be a column type for addColumn and QFETCH, which pass values through the meta-type
// system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(HomeDownloads)

class AnonymizationPlatformProviderTest : public QObject, private RouteTableHolderFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareRun(); }
    // Qt Test calls init and cleanup around each data row, not once per test function. The counts
    // of requests and routes checked below rely on that fresh start.
    void init() { start(); }
    void cleanup() { finish(); }

    // --- keys and reading ---

    void newRoutesTakeTheKeyAfterBothTables_data()
    {
        // "shown" holds the keys in the table the provider has read, "stored" those the service
        // answers with when it is asked again during the save.
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("stored");
        QTest::addColumn<int>("expected");
        // The new key is one more than the largest key found in either table, and 1 when both are
        // empty.
        QTest::newRow("first route") << QList<int>{} << QList<int>{} << 1;
        QTest::newRow("after the largest") << QList<int>{1, 2, 5} << QList<int>{1, 2, 5} << 6;
        // Only keys that are present count. With 1 and 2 left the next key is 3, even if a row 3
        // existed before.
        QTest::newRow("the largest was deleted") << QList<int>{1, 2} << QList<int>{1, 2} << 3;
        // The shown table alone would give 3. The service already holds a row 7, so the key must
        // be 8, and the save has to consult the service's table again to find that out.
        QTest::newRow("the shown table is stale") << QList<int>{1, 2} << QList<int>{1, 2, 7} << 8;
        // The reverse case: 9 is known only to the provider, and taking the key from the service's
        // table alone would give 2.
        QTest::newRow("a route only shown") << QList<int>{1, 9} << QList<int>{1} << 10;
    }
    void newRoutesTakeTheKeyAfterBothTables()
    {
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, stored);
        QFETCH(int, expected);
        // The rows are added one by one because the helper takes an initializer list, which cannot
        // be built from test data. The table is an object whose member names are the keys written
        // as text.
        Json shownTable = platformTable({});
        for (int key : shown)
            shownTable["platformRouteConstraint"][std::to_string(key)] = platformRecord(key, "r");
        // This answer is consumed by the fetch below and becomes the shown table. It must be in
        // place before that call.
        m_service->onSuccess("get_platform_route_constraint", shownTable);
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        Json storedTable = platformTable({});
        for (int key : stored)
            storedTable["platformRouteConstraint"][std::to_string(key)] = platformRecord(key, "r");
        // Replacing the answer after the fetch is what makes the two tables differ: the provider
        // keeps the first one and meets this one only when it reads again.
        m_service->onSuccess("get_platform_route_constraint", storedTable);

        AnonymizationPlatformProvider::instance().setRouteNameField(QStringLiteral("Office"));
        AnonymizationPlatformProvider::instance().setDestinationFilterField(QStringLiteral("tcp;any;!80"));
        // createNewRoute takes its input from the editor fields set above and returns true once
        // the route is stored.
        QVERIFY(syncAwait(AnonymizationPlatformProvider::instance().createNewRoute(m_window->screen)));
        // Comparing the whole list checks that there was exactly one write. A failed QCOMPARE
        // leaves the function, so front() below is not reached with an empty list.
        QCOMPARE(storedKeys(*m_service), std::vector<std::int64_t>{expected});
        const Json sent = m_service->requestsFor("do_set_platform_route_constraint").front()["data"];
        QCOMPARE(sent["command"], Json("modify"));
        // The key travels twice, as the key of the request and as the Id inside the record, and
        // the two have to agree.
        QCOMPARE(sent["platformrouteConstraint"]["Id"], Json(expected));
        QCOMPARE(sent["platformrouteConstraint"]["filterName"], Json("Office"));
        // The test chooses no data source, so this is the one a new route gets by default.
        QCOMPARE(sent["platformrouteConstraint"]["dataSource"], Json("local_traffic_capture"));
        QVERIFY(AnonymizationPlatformProvider::instance().routes().contains(expected));
        // The editor is empty for the next route.
        QVERIFY(AnonymizationPlatformProvider::instance().routeNameField().isEmpty());
    }

    void rowStatus_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("inRouteTable");
        QTest::addColumn<bool>("startOnBoot");
        QTest::addColumn<int>("expected");
        // The statuses are passed as plain integers, so the column needs no meta-type for the enum
        // and a failed comparison prints numbers.
        const int active = int(UserRouteStatus::ROUTE_ACTIVE);
        const int reconnecting = int(UserRouteStatus::RECONNECTING);
        const int inactive = int(UserRouteStatus::ROUTE_INACTIVE);
        QTest::newRow("never started") << false << false << false << inactive;
        // The stored record says ROUTE_ACTIVE and the route table says RECONNECTING. Expecting
        // RECONNECTING shows that the live table wins over the status saved with the link.
        QTest::newRow("running") << true << true << false << reconnecting;
        // The link and its stored ROUTE_ACTIVE are still there, but the route is no longer listed,
        // so the saved status must not be believed.
        QTest::newRow("gone from the route table") << true << false << false << inactive;
        // The exception to the row above: for a start-on-boot route that is not listed, the stored
        // status is used. Once the route is listed, the live status counts again, as the next row
        // checks.
        QTest::newRow("start on boot, not listed yet") << true << false << true << active;
        QTest::newRow("start on boot, listed") << true << true << true << reconnecting;
    }
    void rowStatus()
    {
        QFETCH(bool, linked);
        QFETCH(bool, inRouteTable);
        QFETCH(bool, startOnBoot);
        QFETCH(int, expected);
        // The stored status is ROUTE_ACTIVE in all cases, so a result of RECONNECTING can only
        // come from the route table filled below.
        m_service->onSuccess(
            "get_platform_route_constraint",
            platformTable({platformRecord(1, "a", linked ? std::optional<std::int64_t>(30) : std::nullopt,
                                          UserRouteStatus::ROUTE_ACTIVE, startOnBoot)}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        if (inRouteTable)
            GlobalProvider::instance().mutableRouteTable().put(30,
                                                               testRoute(30, UserRouteStatus::RECONNECTING));
        QCOMPARE(int(AnonymizationPlatformProvider::instance().getRouteStatusByKey(1)), expected);
        // Key 2 has no row at all. Asking for it must give an inactive status rather than fail.
        QCOMPARE(int(AnonymizationPlatformProvider::instance().getRouteStatusByKey(2)),
                 int(UserRouteStatus::ROUTE_INACTIVE));
    }

    void multiRouteButton_data()
    {
        QTest::addColumn<QList<int>>("running"); // rows whose route runs (routes 31, 32, 33)
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("otherFeatureRoute"); // a running route of no row
        QTest::addColumn<bool>("staleRoute");        // an ended route still listed
        QTest::addColumn<int>("expected");
        using M = MultirouteSelectionStatus;
        // An empty selection stands for the whole table, so the button offers to start everything.
        QTest::newRow("nothing selected")
            << QList<int>{} << QList<int>{} << false << false << int(M::connectAll);
        QTest::newRow("all idle selected")
            << QList<int>{} << QList<int>{1, 2, 3} << false << false << int(M::connectAll);
        QTest::newRow("some idle selected")
            << QList<int>{} << QList<int>{2} << false << false << int(M::connectSelected);
        // Rows 1 and 2 run and only row 2 is ticked, so the button speaks of the selection and not
        // of all running rows.
        QTest::newRow("some running selected")
            << QList<int>{1, 2} << QList<int>{2} << false << false << int(M::disconnectSelected);
        QTest::newRow("all running selected")
            << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << false << false << int(M::disconnectAll);
        // The ended route must not be counted as running. Counted in, it would make four running
        // routes against three selected rows, and the selection would no longer look complete.
        QTest::newRow("all running, an ended route listed")
            << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << false << true << int(M::disconnectAll);
        // Another feature's route (the user's device-wide protection) is no row of this table:
        // the button still starts the rows, and nothing of it would stop that route.
        QTest::newRow("all idle, another feature's route runs")
            << QList<int>{} << QList<int>{1, 2, 3} << true << false << int(M::connectAll);
        QTest::newRow("all running, another feature's route runs")
            << QList<int>{1, 2, 3} << QList<int>{1, 2, 3} << true << false << int(M::disconnectAll);
    }
    void multiRouteButton()
    {
        QFETCH(QList<int>, running);
        QFETCH(QList<int>, selected);
        QFETCH(bool, otherFeatureRoute);
        QFETCH(bool, staleRoute);
        QFETCH(int, expected);
        // Row n is linked to route 30 + n. The link alone does not make a row run; that takes an
        // entry in the route table, which is added below for the keys in "running".
        m_service->onSuccess("get_platform_route_constraint",
                             platformTable({platformRecord(1, "a", 31), platformRecord(2, "b", 32),
                                            platformRecord(3, "c", 33)}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        for (int key : running)
            GlobalProvider::instance().mutableRouteTable().put(
                30 + key, testRoute(30 + key, UserRouteStatus::ROUTE_ACTIVE));
        // Route 90 is linked to no row, so it can affect the button only if the provider counts
        // routes instead of its own rows.
        if (otherFeatureRoute)
            GlobalProvider::instance().mutableRouteTable().put(90,
                                                               testRoute(90, UserRouteStatus::ROUTE_ACTIVE));
        if (staleRoute)
            GlobalProvider::instance().mutableRouteTable().put(
                91, testRoute(91, UserRouteStatus::ROUTE_INACTIVE));
        // Selecting comes after the route table is filled, because whether a row may be ticked
        // depends on what runs. The check is repeated before each tick, so it is made against the
        // selection as it grows.
        for (int key : selected) {
            QVERIFY(AnonymizationPlatformProvider::instance().canSelectCheckbox(key));
            AnonymizationPlatformProvider::instance().selectCheckbox(key, true);
        }
        QCOMPARE(int(AnonymizationPlatformProvider::instance().getButtonMessage()), expected);
    }

    // With nothing running, select-all takes all the rows, including row 3, which has no link. As
    // soon as one row runs, it takes the running rows only, since a selection is either for
    // starting or for stopping.
    void selectAllTakesTheRunningRowsOrEveryRow()
    {
        m_service->onSuccess(
            "get_platform_route_constraint",
            platformTable({platformRecord(1, "a", 31), platformRecord(2, "b", 32), platformRecord(3, "c")}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        // Despite its name this call changes the selection; the result is read back through
        // selectedRouteKeys.
        AnonymizationPlatformProvider::instance().getselectedRouteIndicesForConnectDisconnect();
        QCOMPARE(AnonymizationPlatformProvider::instance().selectedRouteKeys(),
                 (std::vector<PlatformRowKey>{1, 2, 3}));
        GlobalProvider::instance().mutableRouteTable().put(32, testRoute(32, UserRouteStatus::ROUTE_ACTIVE));
        // The second call replaces the earlier selection of 1, 2 and 3 instead of adding to it, so
        // only row 2 is left.
        AnonymizationPlatformProvider::instance().getselectedRouteIndicesForConnectDisconnect();
        QCOMPARE(AnonymizationPlatformProvider::instance().selectedRouteKeys(),
                 (std::vector<PlatformRowKey>{2}));
        // An idle row cannot join a running selection.
        QVERIFY(!AnonymizationPlatformProvider::instance().canSelectCheckbox(3));
        // A running row passes the same check, even though it is already selected.
        QVERIFY(AnonymizationPlatformProvider::instance().canSelectCheckbox(2));
    }

    // --- starting and stopping ---
    void twoHopsOnOneNodeAreRefusedAndWaitForTheTimer()
    {
        Json r = platformRecord(1, "a");
        // Two hops with the same address are what the start must refuse. The address itself does
        // not matter, only that it appears twice.
        r["quelvaneRouteConstraint"]["pu1"] = Json{{"ip", "10.0.0.1"}};
        r["quelvaneRouteConstraint"]["pu2"] = Json{{"ip", "10.0.0.1"}};
        m_service->onSuccess("get_platform_route_constraint", platformTable({r}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        syncAwait(AnonymizationPlatformProvider::instance().connectOrDisconnect(m_window->screen, 1));
        QCOMPARE(shownAlertText(&m_window->window), QStringLiteral("Error: You have duplicated nodes"));
        // The refusal happens before the service is asked: no start request may have been sent.
        QVERIFY(m_service->requestsFor("do_set_user_route_from_config").empty());
        // The refused row still counts as waiting at this point, and nothing in the test ends
        // that. The next line polls until the provider's own timer has cleared it.
        QVERIFY(AnonymizationPlatformProvider::instance().isRouteWaiting(1));
        QTRY_VERIFY(!AnonymizationPlatformProvider::instance().isRouteWaiting(1));
    }

    void theSelectionIsOnlyStoppedOrOnlyStarted_data()
    {
        // Both cases change row 2 after it was selected. The press must then act only on the rows
        // that still fit the direction chosen when they were ticked.
        QTest::addColumn<bool>("stopping");
        QTest::newRow("disconnect selected") << true;
        QTest::newRow("connect selected") << false;
    }
    void theSelectionIsOnlyStoppedOrOnlyStarted()
    {
        QFETCH(bool, stopping);
        m_service->onSuccess("get_platform_route_constraint",
                             platformTable({platformRecord(1, "a", 31), platformRecord(2, "b", 32),
                                            platformRecord(3, "c", 33)}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        const UserRouteStatus selectedStatus =
            stopping ? UserRouteStatus::ROUTE_ACTIVE : UserRouteStatus::ROUTE_INACTIVE;
        // Routes 31 and 32 run only in the stopping case. Row 3 is never selected, so a request
        // for it would be an error in both cases.
        if (stopping) {
            GlobalProvider::instance().mutableRouteTable().put(31,
                                                               testRoute(31, UserRouteStatus::ROUTE_ACTIVE));
            GlobalProvider::instance().mutableRouteTable().put(32,
                                                               testRoute(32, UserRouteStatus::ROUTE_ACTIVE));
        }
        AnonymizationPlatformProvider::instance().selectCheckbox(1, true);
        AnonymizationPlatformProvider::instance().selectCheckbox(2, true);
        // Checks the setup: row 2 has the selected status now, so what follows is due to the
        // change made next and not to a wrong start state.
        QVERIFY(AnonymizationPlatformProvider::instance().getRouteStatusByKey(2) == selectedStatus);
        // Row 2 changes before the press: it ended, or it was started elsewhere.
        GlobalProvider::instance().mutableRouteTable().put(
            32, testRoute(32, stopping ? UserRouteStatus::ROUTE_INACTIVE : UserRouteStatus::ROUTE_ACTIVE));
        // The selection is still rows 1 and 2, but only row 1 is in the state the selection was
        // made for.
        syncAwait(
            AnonymizationPlatformProvider::instance().connectOrDisconnectMutlipleRoutes(m_window->screen));
        // That a request is not sent cannot be polled for, so the test gives an unwanted one 100
        // ms to arrive before it counts.
        QTest::qWait(100);
        if (stopping) {
            // Route 32 has already ended. It must neither be stopped again nor be started because
            // its row is now idle.
            QCOMPARE(stoppedRoutes(), std::vector<std::int64_t>{31});
            QVERIFY(m_service->requestsFor("do_set_user_route_from_config").empty());
        } else {
            QVERIFY(stoppedRoutes().empty());
            const auto starts = m_service->requestsFor("do_set_user_route_from_config");
            // One start, for row 1. Row 2 already runs, so it is left alone: not started twice and
            // not stopped.
            QCOMPARE(starts.size(), std::size_t(1));
            QCOMPARE(starts.front()["data"]["multiRouteConstraints"]["Id"], Json(1));
        }
    }

    void stoppingEverythingStopsOnlyItsOwnHiddenRoutes()
    {
        // Rows 3 and 4 are started (routes 96 and 97) and then deleted while their routes run;
        // route 98 is another feature's.
        m_service->onSuccess("get_platform_route_constraint",
                             platformTable({platformRecord(1, "a", 31), platformRecord(2, "b", 32),
                                            platformRecord(3, "c"), platformRecord(4, "d")}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        std::int64_t nextRoute = 96;
        // The service numbers the starts itself: row 3 gets 96, row 4 gets 97, and the counter
        // then stands at 98. The provider has to remember these ids to stop the routes after their
        // rows are gone.
        m_service->onLines("do_set_user_route_from_config", [&nextRoute](const Json &request) {
            return std::vector<std::string>{answerLine(request, Json{{"routeId", nextRoute++}})};
        });
        syncAwait(AnonymizationPlatformProvider::instance().connectOrDisconnect(m_window->screen, 3));
        syncAwait(AnonymizationPlatformProvider::instance().connectOrDisconnect(m_window->screen, 4));
        // Guards the setup: both starts reached the service and no third one did. Otherwise the
        // ids used below would belong to other rows.
        QCOMPARE(nextRoute, std::int64_t(98));
        // Deleting a row does not stop its route. From here on, 96 and 97 run without a row that
        // shows them.
        syncAwait(AnonymizationPlatformProvider::instance().deletePlatformRoute(3));
        syncAwait(AnonymizationPlatformProvider::instance().deletePlatformRoute(4));
        // The route table is filled only after the deletions. It lists the two visible routes, the
        // two hidden ones and the foreign one, all as active, so their status alone cannot tell
        // them apart.
        for (std::int64_t id : {31, 32, 96, 97, 98})
            GlobalProvider::instance().mutableRouteTable().put(id,
                                                               testRoute(id, UserRouteStatus::ROUTE_ACTIVE));
        // A route that has ended and belongs to no row must not get a stop request either.
        GlobalProvider::instance().mutableRouteTable().put(99,
                                                           testRoute(99, UserRouteStatus::ROUTE_INACTIVE));
        // The refusal is given to 96 because it is the first to be stopped: if an error broke off
        // the loop, 97, 31 and 32 would be missing from the list at the end.
        m_service->onLines("do_route_stop", [](const Json &request) {
            if (request["data"]["routeId"] == 96)
                return std::vector<std::string>{
                    errorLine(request, "sdk", Json{{"code", 1010}, {"message", "busy"}})};
            return std::vector<std::string>{answerLine(request, Json::object())};
        });
        AnonymizationPlatformProvider::instance().getselectedRouteIndicesForConnectDisconnect();
        // Rows 1 and 2 are all that is left of the table and both run, so the button means
        // everything, although the selection does not contain the hidden routes.
        QCOMPARE(int(AnonymizationPlatformProvider::instance().getButtonMessage()),
                 int(MultirouteSelectionStatus::disconnectAll));
        syncAwait(
            AnonymizationPlatformProvider::instance().connectOrDisconnectMutlipleRoutes(m_window->screen));
        // Polls because stop requests may still be arriving after the call returns. The refused
        // request for 96 is one of the four.
        QTRY_COMPARE(stoppedRoutes().size(), std::size_t(4));
        // One that cannot be stopped does not keep the others running; 98 is never touched.
        QCOMPARE(stoppedRoutes(), (std::vector<std::int64_t>{96, 97, 31, 32}));
    }

    void statusEventsFollowTheServicesCopy_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("linkKept");
        QTest::newRow("connected") << int(UserRouteStatus::ROUTE_ACTIVE) << true;
        QTest::newRow("ended") << int(UserRouteStatus::ROUTE_INACTIVE) << false;
    }
    void statusEventsFollowTheServicesCopy()
    {
        QFETCH(int, status);
        QFETCH(bool, linkKept);
        // Our copy has no link yet; the service's has.
        m_service->onSuccess("get_platform_route_constraint",
                             platformTable({platformRecord(1, "a"), platformRecord(2, "b")}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        // Set after the fetch, so the provider's copy stays without the link while the service
        // already knows that row 2 belongs to route 41.
        m_service->onSuccess("get_platform_route_constraint",
                             platformTable({platformRecord(1, "a"),
                                            platformRecord(2, "b", 41, UserRouteStatus::PENDING_START)}));
        syncAwait(AnonymizationPlatformProvider::instance().connectOrDisconnect(m_window->screen, 2));
        // Guards the setup: the row must be waiting, or the check after the event would prove
        // nothing.
        QVERIFY(AnonymizationPlatformProvider::instance().isRouteWaiting(2));
        // The event names only the route, 41. With no such link in the provider's copy, row 2 has
        // to be found through the service's table.
        QuelvaneRoute event = testRoute(41, UserRouteStatus(status));
        syncAwait(AnonymizationPlatformProvider::instance().onStatusChanged(event));
        // Both outcomes end the waiting: a route that ended is as much an answer to the start as
        // one that connected.
        QVERIFY(!AnonymizationPlatformProvider::instance().isRouteWaiting(2));
        QCOMPARE(AnonymizationPlatformProvider::instance().getRouteId(2).has_value(), linkKept);
        if (linkKept)
            QCOMPARE(int(AnonymizationPlatformProvider::instance().routes().at(2).route->status), status);
        // The last write shows what stays stored: the link while the route is connected, and null
        // after it has ended. Without that write the service would keep pointing at an ended
        // route.
        const Json last = m_service->requestsFor("do_set_platform_route_constraint").back()["data"];
        QCOMPARE(last["key"], Json(2));
        QCOMPARE(last["platformrouteConstraint"]["Route"].is_null(), !linkKept);
    }

    void savingADeletedRowDoesNothing()
    {
        m_service->onSuccess("get_platform_route_constraint", platformTable({platformRecord(1, "a")}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        syncAwait(AnonymizationPlatformProvider::instance().deletePlatformRoute(1));
        // A delete uses the same request as a save and differs in its command. It is therefore the
        // one write that the counts below expect.
        QCOMPARE(m_service->requestsFor("do_set_platform_route_constraint").back()["data"]["command"],
                 Json("delete"));
        // Stands for a save that finishes after its row was deleted. It must neither bring the row
        // back nor write it to the service.
        QuelvanePlatformRouteConstraint late;
        late.id = 1;
        syncAwait(AnonymizationPlatformProvider::instance().saveRouteLocally(1, late));
        QVERIFY(AnonymizationPlatformProvider::instance().routes().empty());
        QCOMPARE(m_service->requestsFor("do_set_platform_route_constraint").size(), std::size_t(1));
        // Deleting what is not there sends nothing.
        syncAwait(AnonymizationPlatformProvider::instance().deletePlatformRoute(5));
        // The count stays at one: key 5 was never in the table, so the delete returns without a
        // request.
        QCOMPARE(m_service->requestsFor("do_set_platform_route_constraint").size(), std::size_t(1));
    }

    void resetEndsTheWaitingAndTheFetches()
    {
        m_service->onSuccess("get_platform_route_constraint", platformTable({platformRecord(1, "a")}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        m_service->on("do_set_user_route_from_config",
                      FakeService::Answer{Json{{"routeId", 41}}, {}, {}, true, true});
        // The start is held but not awaited, so the test can act while it is still under way.
        auto start = AnonymizationPlatformProvider::instance().connectOrDisconnect(m_window->screen, 1);
        QTRY_VERIFY(!m_service->requestsFor("do_set_user_route_from_config").empty());
        QVERIFY(AnonymizationPlatformProvider::instance().isRouteWaiting(1));
        // The delay keeps the fetch open while reset() runs. The answer is an empty table, so
        // applying it would be visible as the loss of row 1.
        m_service->on("get_platform_route_constraint", FakeService::Answer{platformTable({}), {}, 80ms});
        auto fetch = AnonymizationPlatformProvider::instance().fetchRouteConstraints();
        // Reset ends the waiting at once but does not clear the rows; the check of the table size
        // below depends on that.
        AnonymizationPlatformProvider::instance().reset();
        QVERIFY(!AnonymizationPlatformProvider::instance().isAnyWaitingToConnect());
        syncAwait(std::move(fetch));
        // The table answered after the reset is not applied.
        QCOMPARE(AnonymizationPlatformProvider::instance().routes().size(), std::size_t(1));
        // Leaves time for the start that is still open to mark the row as waiting again, which it
        // must not do after a reset.
        QTest::qWait(200);
        QVERIFY(!AnonymizationPlatformProvider::instance().isAnyWaitingToConnect());
    }

    void platformRefusalsOfTheEditorDataAreRetried()
    {
        // Two refusals and then an answer: the counter is tested before it is lowered, so the
        // values 2 and 1 fail and 0 succeeds. That makes the three requests counted below.
        int failures = 2;
        m_service->onLines("get_data_source", [&failures](const Json &request) {
            if (failures-- > 0)
                return std::vector<std::string>{errorLine(
                    request, "platform", Json{{"platform_code", "ERR_NETWORK"}, {"message", "offline"}})};
            return std::vector<std::string>{answerLine(request, Json{{"list", {"network_interface_eth0"}}})};
        });
        // This also sets a plain answer for get_data_source. The checks below are written for the
        // answers of the handler above, which is why they expect eth0.
        answerNodeCache();
        syncAwait(AnonymizationPlatformProvider::instance().fetchData());
        QCOMPARE(m_service->requestsFor("get_data_source").size(), std::size_t(3));
        // The pool holds the names the user sees: "network_interface_eth0" from the service
        // becomes "eth0 (Ethernet)".
        QCOMPARE(AnonymizationPlatformProvider::instance().dataSourcePool(),
                 (std::vector<std::string>{"eth0 (Ethernet)"}));
        QVERIFY(AnonymizationPlatformProvider::instance().autoRetry());
    }

    // --- the editor and destination filters ---

    void filterTextTravelsLineByLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("lines");
        // An empty text counts as no rules, yet one empty line is still sent. Count and number of
        // lines differ only in this row.
        QTest::newRow("empty") << "" << 0 << QStringList{""};
        QTest::newRow("one rule") << "tcp;any;!80" << 1 << QStringList{"tcp;any;!80"};
        QTest::newRow("three rules") << "a\nb\nc" << 3 << QStringList{"a", "b", "c"};
        QTest::newRow("an empty line kept") << "a\n\nb" << 3 << QStringList{"a", "", "b"};
        // A line break at the end opens one more line, which is empty but counts: three rules and
        // a final break give 4. Dropping it would also shift the line numbers against what the
        // user typed.
        QTest::newRow("a last line break") << "a\nb\nc\n" << 4 << QStringList{"a", "b", "c", ""};
        // Nothing is trimmed on the way out; the text goes on as it was typed.
        QTest::newRow("blanks kept") << " udp ; 8.8.8.8 ;53" << 1 << QStringList{" udp ; 8.8.8.8 ;53"};
    }
    void filterTextTravelsLineByLine()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QStringList, lines);
        const DestinationFilterLines sent = destinationFilterLines(text);
        QCOMPARE(int(sent.count), count);
        QStringList got;
        for (const std::string &line : sent.lines)
            got << QString::fromStdString(line);
        QCOMPARE(got, lines);
    }

    void printedRulesReadInTheUsersWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown"); // "" when the line is refused
        const QString tcp = QStringLiteral("Protocol: tcp; Address: any; Port: !80");
        QTest::newRow("plain") << "tcp;any;!80" << tcp;
        // The line is split at the semicolons and the blanks around each piece are removed, so it
        // prints the same as the plain rule.
        QTest::newRow("blanks around the pieces") << " tcp ;  any ; !80 " << tcp;
        // Commas, ranges and exclamation marks inside a piece are left as they are; only the
        // semicolons separate protocol, address and port.
        QTest::newRow("ranges and lists")
            << "udp;10.0.0.1-10.0.0.9,!10.0.0.5;53,2000-2050"
            << "Protocol: udp; Address: 10.0.0.1-10.0.0.9,!10.0.0.5; Port: 53,2000-2050";
        // A printed rule has three pieces. With only two the function throws instead of showing
        // half a rule.
        QTest::newRow("two pieces") << "tcp;any"
                                    << "";
    }
    void printedRulesReadInTheUsersWords()
    {
        QFETCH(QString, line);
        QFETCH(QString, shown);
        if (shown.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(std::invalid_argument, destinationFilterDisplayLine(line.toStdString()));
            // The refused row has no text to compare, so the test ends after checking the
            // exception.
            return;
        }
        QCOMPARE(destinationFilterDisplayLine(line.toStdString()), shown);
    }

    void editorSavesStopWhenTheFilterIsNotRead_data()
    {
        QTest::addColumn<QString>("parseAnswer"); // how the service answers the parse
        QTest::addColumn<bool>("serviceError");   // the editor shows its parse-failure text
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("alert");
        QTest::newRow("a rule the service refuses")
            << "sdk" << true << int(QuelvaneSDKError::internal_error) << "";
        // The caller gets the same exception as for a refused rule, but here the user also sees a
        // general alert. A refused rule raises no alert from the provider, since the editor shows
        // its own text for it.
        QTest::newRow("a failure of the link") << "generic" << true << int(QuelvaneSDKError::internal_error)
                                               << "Unknown error, please try again.";
        QTest::newRow("read") << "ok" << false << 0 << "";
    }
    void editorSavesStopWhenTheFilterIsNotRead()
    {
        QFETCH(QString, parseAnswer);
        QFETCH(bool, serviceError);
        QFETCH(int, code);
        QFETCH(QString, alert);
        // For "ok" nothing is set up, so the parse is answered by what the fixture provides.
        if (parseAnswer == QLatin1String("sdk"))
            failWith("get_parse_dest_filter", "sdk", Json{{"code", 1010}, {"message", "Line 1: bad"}});
        else if (parseAnswer == QLatin1String("generic"))
            failWith("get_parse_dest_filter", "generic", Json{{"error", "crashed"}});
        // The text has only two pieces and is the same in all rows. The provider does not judge it
        // itself: when the service accepts it, the route is saved.
        AnonymizationPlatformProvider::instance().setDestinationFilterField(QStringLiteral("tcp;any"));
        // An optional keeps "nothing was thrown" apart from an error whose code is 0.
        std::optional<int> thrown;
        try {
            syncAwait(AnonymizationPlatformProvider::instance().createNewRoute(m_window->screen));
        } catch (const QuelvaneSDKException &e) {
            thrown = int(e.error);
        }
        QCOMPARE(thrown.has_value(), serviceError);
        if (thrown)
            QCOMPARE(*thrown, code);
        QCOMPARE(shownAlertText(&m_window->window), alert);
        // The exception leaves before anything is stored, so a refused filter adds no row, while
        // the accepted one adds exactly one.
        QCOMPARE(AnonymizationPlatformProvider::instance().routes().size(),
                 std::size_t(serviceError ? 0 : 1));
        // A refused filter keeps what the user typed.
        QCOMPARE(AnonymizationPlatformProvider::instance().destinationFilterField().isEmpty(), !serviceError);
    }

    void aSaveTheServiceDoesNotStoreKeepsTheEditorInput()
    {
        // Only the write fails here; reading the filter succeeds. The save therefore gets as far
        // as storing and must then undo nothing visible.
        m_service->onError("do_set_platform_route_constraint", "platform",
                           Json{{"platform_code", "ERR_NETWORK"}, {"message", "offline"}});
        AnonymizationPlatformProvider::instance().setRouteNameField(QStringLiteral("Office"));
        AnonymizationPlatformProvider::instance().setDestinationFilterField(QStringLiteral("tcp;any;!80"));
        // A failed write is reported by a false result and an alert, not by an exception as with a
        // refused filter.
        QVERIFY(!syncAwait(AnonymizationPlatformProvider::instance().createNewRoute(m_window->screen)));
        QCOMPARE(shownAlertText(&m_window->window), QStringLiteral("Unknown error, please try again."));
        QVERIFY(AnonymizationPlatformProvider::instance().routes().empty());
        // The fields are emptied only after a successful save, so the user can try again without
        // typing everything anew.
        QCOMPARE(AnonymizationPlatformProvider::instance().routeNameField(), QStringLiteral("Office"));
    }

    void anEditKeepsStoredFiltersThatCouldNotBePrinted()
    {
        Json r = platformRecord(1, "a");
        r["startOnBoot"] = true;
        m_service->onSuccess("get_platform_route_constraint", platformTable({r}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        // Makes the service unable to turn the stored rules into text, so the editor opens without
        // them.
        failWith("do_serialise_dest_filter", "sdk", Json{{"code", 1010}, {"message", "cannot print"}});
        syncAwait(AnonymizationPlatformProvider::instance().showRouteDetails(m_window->screen, 1, true));
        QCOMPARE(shownAlertText(&m_window->window), QStringLiteral("Error: cannot print"));
        // The field is empty because printing failed, not because the route has no filters. The
        // save has to keep these two cases apart.
        QVERIFY(AnonymizationPlatformProvider::instance().destinationFilterField().isEmpty());
        QCOMPARE(AnonymizationPlatformProvider::instance().routeNameField(), QStringLiteral("a"));
        QVERIFY(AnonymizationPlatformProvider::instance().startOnBoot());
        // Only the name is edited. The filter field stays empty, as the failed printing left it.
        AnonymizationPlatformProvider::instance().setRouteNameField(QStringLiteral("renamed"));
        QVERIFY(syncAwait(AnonymizationPlatformProvider::instance().editandSaveRoute(1, m_window->screen)));
        // The empty text must not be sent for parsing: its result would replace the stored rule
        // with no rule at all, and the route would then apply to other traffic than before.
        QVERIFY(m_service->requestsFor("get_parse_dest_filter").empty());
        const Json saved = m_service->requestsFor("do_set_platform_route_constraint").back()["data"];
        QCOMPARE(saved["key"], Json(1));
        QCOMPARE(saved["platformrouteConstraint"]["filterName"], Json("renamed"));
        QCOMPARE(saved["platformrouteConstraint"]["destinationFilters"], Json::array({tcpRule()}));
        QCOMPARE(saved["platformrouteConstraint"]["startOnBoot"], Json(true));
    }

    void filterTextsAreAskedOncePerSetOfFilters()
    {
        // Both records carry the same filters, since the helper offers no way to vary them. One
        // answer can therefore serve both rows.
        m_service->onSuccess("get_platform_route_constraint",
                             platformTable({platformRecord(1, "a"), platformRecord(2, "b")}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        QVERIFY(!AnonymizationPlatformProvider::instance().shownDestinationFilter(1));
        // Six calls, three for each row, made while the first request may still be open. They must
        // share that one request.
        for (int round = 0; round < 3; ++round) {
            AnonymizationPlatformProvider::instance().requestDestinationFilterText(1, m_window->screen);
            AnonymizationPlatformProvider::instance().requestDestinationFilterText(2, m_window->screen);
        }
        QTRY_VERIFY(AnonymizationPlatformProvider::instance().shownDestinationFilter(2).has_value());
        // Row 1 is read without waiting: its text comes from the same answer as that of row 2,
        // which has just arrived.
        QCOMPARE(*AnonymizationPlatformProvider::instance().shownDestinationFilter(1),
                 QStringLiteral("Protocol: tcp; Address: any; Port: !80"));
        AnonymizationPlatformProvider::instance().requestDestinationFilterText(1, m_window->screen);
        QTest::qWait(50);
        // Still one request: neither the repeated calls before the answer nor the one after it
        // asked the service again.
        QCOMPARE(m_service->requestsFor("do_serialise_dest_filter").size(), std::size_t(1));
    }

    void aFailedFilterTextIsReportedOnceUntilTheNextRefresh()
    {
        m_service->onSuccess("get_platform_route_constraint",
                             platformTable({platformRecord(1, "a"), platformRecord(2, "b")}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        failWith("do_serialise_dest_filter", "sdk", Json{{"code", 1010}, {"message", "cannot print"}});
        AnonymizationPlatformProvider::instance().requestDestinationFilterText(1, m_window->screen);
        QTRY_COMPARE(shownAlertText(&m_window->window), QStringLiteral("Error: cannot print"));
        // An empty string says that the text was asked for and could not be printed; no value at
        // all would mean it was never asked for. Row 2 has this result without having asked,
        // because it shares its filters with row 1.
        QVERIFY(AnonymizationPlatformProvider::instance().shownDestinationFilter(2) ==
                std::optional(QString()));
        AnonymizationPlatformProvider::instance().requestDestinationFilterText(2, m_window->screen);
        QTest::qWait(50);
        // The failure is remembered for this set of filters. Asking again from row 2 would repeat
        // both the request and the alert.
        QCOMPARE(m_service->requestsFor("do_serialise_dest_filter").size(), std::size_t(1));
        answerNodeCache();
        // A refresh of the editor data forgets the failure, so the next call asks again and the
        // count goes from 1 to 2.
        syncAwait(AnonymizationPlatformProvider::instance().fetchData());
        AnonymizationPlatformProvider::instance().requestDestinationFilterText(2, m_window->screen);
        QTRY_COMPARE(m_service->requestsFor("do_serialise_dest_filter").size(), std::size_t(2));
    }

    // --- configuration documents ---

    void importedRoutesTakeNewKeysWithoutRouteLinks()
    {
        m_service->onSuccess("get_platform_route_constraint",
                             platformTable({platformRecord(1, "a"), platformRecord(4, "d")}));
        syncAwait(AnonymizationPlatformProvider::instance().fetchRouteConstraints());
        // The keys 1 and 9 in the document must not be used: 1 is taken already. With 4 as the
        // largest key present, the two routes get 5 and 6 in document order.
        Json document = Json::array({platformRecord(1, "x", 77), platformRecord(9, "y")});
        // A record without this member is still accepted and gets a default constraint, unlike one
        // without its destination filters, which is refused.
        document[1].erase("quelvaneRouteConstraint");
        const std::string text = document.dump();
        syncAwait(AnonymizationPlatformProvider::instance().importConfigText(QByteArray::fromStdString(text),
                                                                             m_window->screen));
        QCOMPARE(storedKeys(*m_service), (std::vector<std::int64_t>{5, 6}));
        QCOMPARE(AnonymizationPlatformProvider::instance().routes().at(5).filterName,
                 std::optional<std::string>("x"));
        // The document links this route to 77. That link belongs to a route started elsewhere, so
        // the import drops it and the row counts as never started.
        QVERIFY(!AnonymizationPlatformProvider::instance().routes().at(5).route);
        QCOMPARE(AnonymizationPlatformProvider::instance().routes().at(6).id, PlatformRowKey(6));
        QVERIFY(AnonymizationPlatformProvider::instance().routes().at(6).quelvaneRouteConstraint ==
                QuelvaneRouteConstraint());
        QCOMPARE(shownAlertText(&m_window->window), QString());
    }

    void unreadableDocumentsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("imported");
        const QByteArray one = QByteArray::fromStdString(Json::array({platformRecord(1, "x")}).dump());
        // A byte-order mark in front of UTF-8 text is skipped, so the document imports in full.
        QTest::newRow("with a byte-order mark") << QByteArray("\xEF\xBB\xBF") + one << 1;
        QTest::newRow("not JSON") << QByteArray("routes: none") << 0;
        // A single record is not enough: the document has to be an array, even for one route.
        QTest::newRow("an object") << QByteArray::fromStdString(platformRecord(1, "x").dump()) << 0;
        // 0xC3 opens a two-byte sequence, but 0x28 is an ordinary bracket and cannot continue it,
        // so the text is not valid UTF-8 although its JSON structure looks right.
        QTest::newRow("not UTF-8") << QByteArray("[{\"filterName\":\"\xC3\x28\"}]") << 0;
        // The length is given because the text contains zero bytes; without it the array would end
        // at the first one.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE[\0]\0", 6) << 0;
        QTest::newRow("an element that is no object") << QByteArray("[1]") << 0;
        Json second = Json::array({platformRecord(1, "x"), platformRecord(2, "y")});
        // Only the second record is damaged. The first is imported before the error is met and
        // stays in the table, so the expected count is 1 although an alert is shown.
        second[1].erase("destinationFilters");
        QTest::newRow("the second without filters") << QByteArray::fromStdString(second.dump()) << 1;
    }
    void unreadableDocumentsAreRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, imported);
        syncAwait(AnonymizationPlatformProvider::instance().importConfigText(text, m_window->screen));
        QCOMPARE(int(AnonymizationPlatformProvider::instance().routes().size()), imported);
        // Two rows expect one imported route, and only the one with the byte-order mark imports
        // its whole document. Its first byte tells them apart, and just that row must show no
        // alert.
        const bool complete = imported == 1 && text.startsWith("\xEF");
        QCOMPARE(shownAlertText(&m_window->window),
                 complete ? QString() : QStringLiteral("Invalid JSON format."));
    }

    void aRouteTheServiceRefusesEndsTheImport()
    {
        int stores = 0;
        m_service->onLines("do_set_platform_route_constraint", [&stores](const Json &request) {
            // The first route is stored and the second is refused, which leaves the third to show
            // whether the import goes on.
            if (++stores == 2)
                return std::vector<std::string>{
                    errorLine(request, "sdk", Json{{"code", 1010}, {"message", "full"}})};
            return std::vector<std::string>{answerLine(request, Json::object())};
        });
        const Json document =
            Json::array({platformRecord(1, "x"), platformRecord(2, "y"), platformRecord(3, "z")});
        syncAwait(AnonymizationPlatformProvider::instance().importConfigText(
            QByteArray::fromStdString(document.dump()), m_window->screen));
        // The user sees the same text as for an unreadable document; the service's own message
        // "full" does not appear.
        QCOMPARE(shownAlertText(&m_window->window), QStringLiteral("Invalid JSON format."));
        // Route x stays under key 1. There is no rollback, and z is not imported after the failure
        // of y.
        QCOMPARE(AnonymizationPlatformProvider::instance().routes().size(), std::size_t(1));
        QVERIFY(AnonymizationPlatformProvider::instance().routes().contains(1));
    }

    void theExportIsTheServicesTableInItsOrder()
    {
        Json running = platformRecord(2, "b", 41);
        // A name of null has to come out as null again, not as an empty text or a missing member.
        running["filterName"] = nullptr;
        m_service->onSuccess("get_platform_route_constraint",
                             platformTable({platformRecord(1, "a"), running}));
        // No fetch comes before this call: the export asks the service for its table itself and
        // does not depend on what the provider has read.
        const QByteArray text = syncAwait(AnonymizationPlatformProvider::instance().exportConfigText());
        const Json document = Json::parse(text.toStdString());
        QCOMPARE(document.size(), std::size_t(2));
        // The second record is compared whole, so its link to route 41 is exported too; it is the
        // import that drops such links.
        QCOMPARE(document[1], running);
        std::vector<std::string> keys;
        // Walking the parsed object gives the members in the order they were written. Comparing
        // the list therefore checks their order as well as their names.
        for (auto it = document[0].begin(); it != document[0].end(); ++it)
            keys.push_back(it.key());
        QCOMPARE(keys, (std::vector<std::string>{"quelvaneRouteConstraint", "dataSource", "dataSourceFilter",
                                                 "Route", "refreshPeriod", "startOnBoot", "Id", "filterName",
                                                 "destinationFilters"}));
        // A route without a link writes the member as null instead of leaving it out.
        QVERIFY(document[0]["Route"].is_null());
    }

    void theExportStartsInDownloadsAndNamesTheFolderWrittenIn_data()
    {
        QTest::addColumn<HomeDownloads>("downloads");
        QTest::addColumn<QString>("chosen"); // the folder chosen in the dialog, under the home folder
        QTest::addColumn<bool>("startsInDownloads");
        using H = HomeDownloads;
        QTest::newRow("Downloads there and kept") << H::folder << "Downloads" << true;
        QTest::newRow("Downloads there, another folder chosen") << H::folder << "Documents/exports" << true;
        // An empty choice means the home folder itself.
        QTest::newRow("no Downloads, home kept") << H::missing << "" << false;
        QTest::newRow("no Downloads, another folder chosen") << H::missing << "Documents" << false;
        // The name alone is not enough: a plain file called Downloads cannot be saved into, so the
        // dialog starts in the home folder.
        QTest::newRow("a file named Downloads") << H::file << "" << false;
    }
    void theExportStartsInDownloadsAndNamesTheFolderWrittenIn()
    {
        QFETCH(HomeDownloads, downloads);
        QFETCH(QString, chosen);
        QFETCH(bool, startsInDownloads);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QDir homeDir(home.path());
        const QString downloadsPath = homeDir.filePath(QStringLiteral("Downloads"));
        if (downloads == HomeDownloads::folder) {
            QVERIFY(homeDir.mkpath(downloadsPath));
        } else if (downloads == HomeDownloads::file) {
            // Opening for writing creates the file, and it is closed when the object goes out of
            // scope.
            QFile file(downloadsPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QString expectedStart = startsInDownloads ? downloadsPath : home.path();
        // Here both folders are passed in, which tests the choice alone, apart from how the user's
        // folders are looked up.
        QCOMPARE(saveStartFolder(downloadsPath, home.path()), expectedStart);

        // The user's own folders: the download folder is the one under the home folder when no
        // user-dirs file names another.
        {
            // The form without arguments finds the folders from the environment, so HOME points to
            // the temporary folder until the end of this block.
            const ScopedVariable homeVariable("HOME", home.path());
            // This folder is never created, so no user-dirs file is found there. Without the
            // redirect, the settings of the machine running the test could name another download
            // folder.
            const ScopedVariable configVariable("XDG_CONFIG_HOME",
                                                homeDir.filePath(QStringLiteral(".config")));
            QCOMPARE(saveStartFolder(), expectedStart);
        }

        // The chosen folder need not exist. The message is made from the path alone, by cutting
        // off the file name: ".../Documents/exports/routes.json" names ".../Documents/exports".
        const QString folder = chosen.isEmpty() ? home.path() : homeDir.filePath(chosen);
        QCOMPARE(AnonymizationPlatformProvider::exportSuccessMessage(folder + QStringLiteral("/routes.json")),
                 QStringLiteral("Saved config successfully in ") + QDir::toNativeSeparators(folder));
    }

private:
    // The node cache that the editor data brings along: no nodes, nothing stored.
    void answerNodeCache()
    {
        // fetchData needs all of these answers, not only the data sources, so tests that call it
        // set them up together here.
        m_service->onSuccess("get_data_source", Json{{"list", {"local_traffic_capture"}}});
        m_service->onSuccess("get_nodes_list", Json{{"list", Json::array()}});
        m_service->onSuccess("get_access_route_constraint", Json::object());
        m_service->onSuccess("get_inv_access_auto_retry",
                             Json{{"autoRetryParams", {{"autoRetry", false}, {"killSwitch", false}}}});
    }
};

// The class is declared in this source file, so its moc output has to be included at the end,
// after the full declaration.
QUELVANE_TEST_MAIN(AnonymizationPlatformProviderTest)
#include "tst_anonymization_platform_provider.moc"
