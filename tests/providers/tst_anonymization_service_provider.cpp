// The service routes' holder against a scripted service: rows from the account's services and
// the stored records, readiness of fetches, row statuses and selection, starts always tested for
// duplicated nodes, stops (the service's route, else the row's own), the editor's choices kept
// until Save, status events, stopping everything, and reset. What it does as every route table
// does is in tst_route_table_holders.cpp.
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "tests/providers/route_table_holder_fixture.h"
#include "tests/providers/route_table_test_records.h"
#include "tests/shell/holder_states.h"
#include "tests/sim/json_compare.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QTest>

using namespace std::chrono_literals;

namespace {

using ServiceRowKey = AnonymizationServiceProvider::ServiceKey;

// Returns the data part of each matching request, in the order requestsFor gives them. Saves and
// the wiping of all records use the same procedure and differ only in their command, so the
// default of "add" keeps a "deleteAll" from being counted as a save.
std::vector<Json> storeRequests(const FakeService &service, const std::string &command = "add")
{
    std::vector<Json> out;
    for (const Json &request : service.requestsFor("do_set_ap_service_route_constraint")) {
        if (request["data"]["command"] == command)
            out.push_back(request["data"]);
    }
    return out;
}

// Keeps the order in which routes() iterates, so comparing the result with a vector checks the
// order of the rows as well as which rows exist.
std::vector<ServiceRowKey> rowKeys()
{
    std::vector<ServiceRowKey> keys;
    for (const auto &[key, entry] : AnonymizationServiceProvider::instance().routes())
        keys.push_back(key);
    return keys;
}

// Sets the address only; every other field of the choice stays as default construction leaves it.
QuelvaneNodeConstraint pinnedTo(const std::string &ip)
{
    QuelvaneNodeConstraint choice;
    choice.ip = ip;
    return choice;
}

} // namespace

// The holders are singletons reached through instance(), so their state outlives a single test. Qt
// Test calls init and cleanup around every test function and every data row, which is where the
// fixture's start and finish run; prepareRun runs once before them all.
class AnonymizationServiceProviderTest : public QObject, private RouteTableHolderFixture {
    Q_OBJECT

private slots:
    void initTestCase() { prepareRun(); }
    void init() { start(); }
    void cleanup() { finish(); }

    // --- the table ---

    void rowsFollowTheAccountsServicesWithTheirStoredSettings()
    {
        // The record differs from what a fresh row shows in each field checked below, so a setting
        // lost in the merge cannot pass as a default. The empty dataSource is the exception: it
        // has to come out as "local_traffic_capture".
        Json stored = serviceRecord("svc-b");
        stored["tunnelRouteConstraint"] = pinnedHops("pu1", Json{{"country", "Germany"}});
        stored["refreshPeriod"] = "1h";
        stored["startOnBoot"] = true;
        stored["dataSource"] = "";
        stored["dataSourceFilter"] = "10.0.0.0/8";
        // svc-gone has a stored record but is not among the account's services, so it must never
        // become a row.
        m_service->onSuccess("get_ap_service_route_constraint",
                             serviceTable({{"svc-b", stored}, {"svc-gone", serviceRecord("svc-gone")}}));
        // The records arrive before any row exists here, so fetchData has to apply them while it
        // builds the rows. The end of the test covers the opposite order.
        syncAwait(AnonymizationServiceProvider::instance().fetchRouteConstraints());
        // An editor holding pinned hops gives new rows nothing of them.
        QuelvaneRouteConstraint pinned;
        // Canada is a value no record contains. If it turned up in svc-a, the new row would have
        // taken its hops from the editor instead of starting with automatic ones.
        pinned.hop(NodeRole::holo).country = "Canada";
        AnonymizationServiceProvider::instance().setEditConstraints(pinned, pinned);
        syncAwait(AnonymizationServiceProvider::instance().fetchData(true));

        QVERIFY(AnonymizationServiceProvider::instance().ready());
        QCOMPARE(rowKeys(), (std::vector<ServiceRowKey>{"svc-a", "svc-b", "svc-c"}));
        // svc-a has no stored record, so all of its values are the defaults for a new row.
        const auto *fresh = AnonymizationServiceProvider::instance().route("svc-a");
        QCOMPARE(fresh->refreshPeriod, std::string("Off"));
        QVERIFY(!fresh->startOnBoot);
        QCOMPARE(fresh->dataSource, std::string("local_traffic_capture"));
        QCOMPARE(fresh->tunnelRouteConstraint->toJson(), automaticHops());
        QCOMPARE(fresh->quelvaneRouteConstraint->toJson(), automaticHops());
        const auto *kept = AnonymizationServiceProvider::instance().route("svc-b");
        QCOMPARE(kept->tunnelRouteConstraint->hop(NodeRole::pu1).country,
                 std::optional<std::string>("Germany"));
        QCOMPARE(kept->refreshPeriod, std::string("1h"));
        QVERIFY(kept->startOnBoot);
        QCOMPARE(kept->dataSource, std::string("local_traffic_capture"));
        QCOMPARE(kept->dataSourceFilter, std::string("10.0.0.0/8"));
        QVERIFY(AnonymizationServiceProvider::instance().autoRetry());
        QVERIFY(AnonymizationServiceProvider::instance().killSwitch());

        // A table that answers after the rows were built keeps to the account's services.
        syncAwait(AnonymizationServiceProvider::instance().fetchRouteConstraints());
        // The answer still contains svc-gone, so this fails if applying records to existing rows
        // also adds rows.
        QCOMPARE(rowKeys(), (std::vector<ServiceRowKey>{"svc-a", "svc-b", "svc-c"}));
    }

    // Qt Test pairs this function with the test of the same name without _data and runs that test
    // once for each row added here.
    void aFetchIsReadyOnlyWhenItSettled_data()
    {
        QTest::addColumn<bool>("showLoading");
        QTest::addColumn<QString>("failure"); // "", "platform once", "other"
        QTest::addColumn<bool>("ready");
        // Counts the requests for the account's services, which tells a retried fetch (2) from one
        // that gave up or succeeded at once (1).
        QTest::addColumn<int>("serviceReads");
        QTest::newRow("loading") << true << "" << true << 1;
        QTest::newRow("quiet") << false << "" << true << 1;
        QTest::newRow("platform refusal retried") << true << "platform once" << true << 2;
        // The two "other" rows differ only in showLoading: after a failed fetch with loading shown
        // the holder is not ready, while after a quiet one it is, even though both leave the table
        // empty.
        QTest::newRow("other failure, loading") << true << "other" << false << 1;
        QTest::newRow("other failure, quiet") << false << "other" << true << 1;
    }
    void aFetchIsReadyOnlyWhenItSettled()
    {
        QFETCH(bool, showLoading);
        QFETCH(QString, failure);
        QFETCH(bool, ready);
        QFETCH(int, serviceReads);
        if (!failure.isEmpty()) {
            // The handler is kept by the service and called once per request, so the count has to
            // live outside this block. A shared pointer also lets the lambda change the count
            // without being mutable.
            auto reads = std::make_shared<int>(0);
            const bool platform = failure == QLatin1String("platform once");
            m_service->onLines("get_user_services_accesses", [reads, platform](const Json &request) {
                // For "other" the first operand is already true, so every read fails and the
                // counter is not touched. For "platform once" the first read makes the count 1 and
                // fails, and the second makes it 2 and succeeds, which gives the 2 reads expected.
                const bool fail = !platform || ++*reads == 1;
                Json envelope{{"reqId", request["reqId"]}, {"type", "procedure"}};
                if (fail && platform) {
                    // The error class is what separates the two failures: the expected counts show
                    // a "platform" error being asked again and a "generic" one not.
                    envelope["errorClass"] = "platform";
                    envelope["data"] = Json{{"platform_code", "ERR_NETWORK"}, {"message", "offline"}};
                } else if (fail) {
                    envelope["errorClass"] = "generic";
                    envelope["data"] = Json{{"message", "broken"}};
                } else {
                    // One service is enough for the retried fetch to end with a table that is not
                    // empty, as checked below.
                    envelope["data"] = Json{{"list", {serviceJson("svc-a")}}};
                }
                return std::vector<std::string>{envelope.dump()};
            });
        }
        syncAwait(AnonymizationServiceProvider::instance().fetchData(showLoading));
        QCOMPARE(AnonymizationServiceProvider::instance().ready(), ready);
        QCOMPARE(int(m_service->requestsFor("get_user_services_accesses").size()), serviceReads);
        // Only the failure that is not retried leaves no rows; the platform refusal must end with
        // the same filled table as a fetch that never failed.
        QCOMPARE(AnonymizationServiceProvider::instance().routes().empty(),
                 failure == QLatin1String("other"));
    }

    void rowStatusSelectionAndUse_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("usable");
        // A selection holds either idle rows or running ones, not both. With the idle svc-a
        // ticked, a running row can no longer be added even though it is usable by itself.
        QTest::addColumn<bool>("selectable"); // with svc-a (idle) ticked first
        const int idle = int(UserRouteStatus::ROUTE_INACTIVE);
        const int active = int(UserRouteStatus::ROUTE_ACTIVE);
        QTest::newRow("online, idle") << "svc-b" << idle << true << true;
        QTest::newRow("online, running") << "svc-d" << active << true << false;
        QTest::newRow("offline, idle") << "svc-c" << idle << false << false;
        // Being offline rules out a row only while it is idle. A running row stays usable, so that
        // its route can still be stopped.
        QTest::newRow("offline, running") << "svc-e" << active << true << false;
        // The record of svc-f names route 33, but the test never puts that route in the route
        // table. A link alone does not make a row active, so it counts as idle and may join svc-a.
        QTest::newRow("linked to an ended route") << "svc-f" << idle << true << true;
    }
    void rowStatusSelectionAndUse()
    {
        QFETCH(QString, key);
        QFETCH(int, status);
        QFETCH(bool, usable);
        QFETCH(bool, selectable);
        m_service->onSuccess(
            "get_user_services_accesses",
            Json{{"list",
                  {serviceJson("svc-a"), serviceJson("svc-b"), serviceJson("svc-c", false),
                   serviceJson("svc-d"), serviceJson("svc-e", false), serviceJson("svc-f")}}});
        // The second argument of serviceRecord is the id of the route the record links to: 31, 32
        // and 33 for the last three services.
        m_service->onSuccess("get_ap_service_route_constraint",
                             serviceTable({{"svc-d", serviceRecord("svc-d", 31)},
                                           {"svc-e", serviceRecord("svc-e", 32, false)},
                                           {"svc-f", serviceRecord("svc-f", 33)}}));
        syncAwait(AnonymizationServiceProvider::instance().fetchRouteConstraints());
        syncAwait(AnonymizationServiceProvider::instance().fetchData(true));
        // Whether a linked row is running is read from the global route table, not from the stored
        // record, so the routes are entered here. Route 33 is left out on purpose.
        GlobalProvider::instance().mutableRouteTable().put(
            31, testRoute(31, UserRouteStatus::ROUTE_ACTIVE, false));
        GlobalProvider::instance().mutableRouteTable().put(
            32, testRoute(32, UserRouteStatus::ROUTE_ACTIVE, false));
        const ServiceRowKey k = key.toStdString();
        QCOMPARE(int(AnonymizationServiceProvider::instance().getRouteStatusByKey(k)), status);
        QCOMPARE(AnonymizationServiceProvider::instance().isServiceActive(k), usable);
        // With nothing ticked yet, a checkbox is open exactly when the row is usable. The check
        // has to come before svc-a is ticked, because from then on the state of the selection
        // counts too.
        QCOMPARE(AnonymizationServiceProvider::instance().canSelectCheckbox(k), usable);
        AnonymizationServiceProvider::instance().selectCheckbox("svc-a", true);
        QCOMPARE(AnonymizationServiceProvider::instance().canSelectCheckbox(k), selectable);
    }

    void selectAllTakesUsableRowsOrRunningOnes()
    {
        // svc-b is linked to route 31 from the start, but the route is not in the table yet, so
        // the first selection below still sees it as idle.
        m_service->onSuccess("get_ap_service_route_constraint",
                             serviceTable({{"svc-b", serviceRecord("svc-b", 31)}}));
        syncAwait(AnonymizationServiceProvider::instance().fetchRouteConstraints());
        syncAwait(AnonymizationServiceProvider::instance().fetchData(true));
        // Despite its name the call changes the selection; the result is read back through
        // selectedRouteKeys. While nothing runs it takes svc-a and svc-b and leaves out svc-c,
        // which is also a row of the table.
        AnonymizationServiceProvider::instance().getselectedRouteIndices();
        QCOMPARE(AnonymizationServiceProvider::instance().selectedRouteKeys(),
                 (std::vector<ServiceRowKey>{"svc-a", "svc-b"}));
        QCOMPARE(int(AnonymizationServiceProvider::instance().getButtonMessage()),
                 int(MultirouteSelectionStatus::connectSelected));
        GlobalProvider::instance().mutableRouteTable().put(
            31, testRoute(31, UserRouteStatus::ROUTE_ACTIVE, false));
        // Once route 31 is active the same call picks running rows only. It replaces the earlier
        // selection: svc-a was ticked by the first call and has to be gone, or idle and running
        // rows would be mixed.
        AnonymizationServiceProvider::instance().getselectedRouteIndices();
        QCOMPARE(AnonymizationServiceProvider::instance().selectedRouteKeys(),
                 std::vector<ServiceRowKey>{"svc-b"});
        QCOMPARE(int(AnonymizationServiceProvider::instance().getButtonMessage()),
                 int(MultirouteSelectionStatus::disconnectSelected));
    }

    // --- starting ---

    void duplicatedNodesNeverStart_data()
    {
        // The first word says where the doubled hops are placed and the second which of the two
        // constraints gets them. The test picks its branches from these words; an empty string
        // takes neither.
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("refused");
        // The control case: it shows that a start request does go out when nothing is doubled, so
        // its absence in the other rows means a refusal.
        QTest::newRow("distinct hops") << "" << false;
        QTest::newRow("tunnel, stored nowhere") << "local tunnel" << true;
        QTest::newRow("privacy, stored nowhere") << "local privacy" << true;
        QTest::newRow("tunnel, stored") << "stored tunnel" << true;
        QTest::newRow("privacy, stored") << "stored privacy" << true;
    }
    void duplicatedNodesNeverStart()
    {
        QFETCH(QString, where);
        QFETCH(bool, refused);
        const Json doubled =
            pinnedHops("pu2", Json{{"ip", "10.0.0.1"}}, pinnedHops("pu1", Json{{"ip", "10.0.0.1"}}));
        if (where.startsWith(QLatin1String("stored"))) {
            Json stored = serviceRecord("svc-a");
            stored[where.endsWith(QLatin1String("tunnel")) ? "tunnelRouteConstraint"
                                                           : "quelvaneRouteConstraint"] = doubled;
            // The record must be set and fetched before fetchData, so that the row is built with
            // the doubled hops already in it.
            m_service->onSuccess("get_ap_service_route_constraint", serviceTable({{"svc-a", stored}}));
            syncAwait(AnonymizationServiceProvider::instance().fetchRouteConstraints());
        }
        syncAwait(AnonymizationServiceProvider::instance().fetchData(true));
        if (where.startsWith(QLatin1String("local"))) {
            // A service that stores nothing for the row: its own hops are started, and tested.
            QuelvaneAnonServiceConstraint row = *AnonymizationServiceProvider::instance().route("svc-a");
            const auto hops = QuelvaneRouteConstraint::fromJson(doubled);
            if (where.endsWith(QLatin1String("tunnel")))
                row.tunnelRouteConstraint = hops;
            else
                row.quelvaneRouteConstraint = hops;
            // The row changed above is a copy, so the holder sees the doubled hops only through
            // this call.
            syncAwait(AnonymizationServiceProvider::instance().updateRouteConstraintTable(row, "svc-a"));
        }
        // The row has no running route, so this call takes the starting side of the switch.
        syncAwait(AnonymizationServiceProvider::instance().connectOrDisconnect("svc-a", m_window->screen));
        QCOMPARE(m_service->requestsFor("do_route_start").empty(), refused);
        if (refused) {
            QCOMPARE(shownAlertText(&m_window->window), QStringLiteral("Error: You have duplicated nodes"));
            // A refused start must leave no trace: a waiting mark or a route id left behind would
            // show the row as starting or linked with no route to back it.
            QVERIFY(!AnonymizationServiceProvider::instance().isRouteWaiting("svc-a"));
            QVERIFY(!AnonymizationServiceProvider::instance().getRouteId("svc-a"));
        }
    }
    // --- stopping ---

    void aStopFindsTheRouteToStop_data()
    {
        // In every row svc-a's record links to route 31 and that route is active. What varies is
        // which route in the table carries the service, if any does.
        QTest::addColumn<bool>("serviceRouteListed");  // the route table knows route 31 carries svc-a
        QTest::addColumn<bool>("otherRouteOfService"); // the service runs route 35 for svc-a
        QTest::addColumn<std::int64_t>("stopped");
        QTest::newRow("the row's route carries its service") << true << false << std::int64_t(31);
        // No route in the table carries the service, so the id stored in the row is what remains
        // to stop by.
        QTest::newRow("the row's route without its service") << false << false << std::int64_t(31);
        // Route 35 carries the service while the row still names 31. The route that carries the
        // service wins, so 35 is stopped and 31 is not.
        QTest::newRow("the service's route for it") << false << true << std::int64_t(35);
    }
    void aStopFindsTheRouteToStop()
    {
        QFETCH(bool, serviceRouteListed);
        QFETCH(bool, otherRouteOfService);
        QFETCH(std::int64_t, stopped);
        m_service->onSuccess("get_ap_service_route_constraint",
                             serviceTable({{"svc-a", serviceRecord("svc-a", 31)}}));
        syncAwait(AnonymizationServiceProvider::instance().fetchRouteConstraints());
        syncAwait(AnonymizationServiceProvider::instance().fetchData(true));
        QuelvaneRoute running = testRoute(31, UserRouteStatus::ROUTE_ACTIVE, false);
        // The service is taken from the row itself, so the route and the row hold equal values
        // when the holder looks for a match.
        if (serviceRouteListed)
            running.service = AnonymizationServiceProvider::instance().route("svc-a")->quelvaneServices;
        GlobalProvider::instance().mutableRouteTable().put(31, running);
        if (otherRouteOfService) {
            QuelvaneRoute other = testRoute(35, UserRouteStatus::ROUTE_ACTIVE, false);
            other.service = AnonymizationServiceProvider::instance().route("svc-a")->quelvaneServices;
            GlobalProvider::instance().mutableRouteTable().put(35, other);
        }
        // The same call as for a start; because the row's route is active it stops instead, which
        // the absence of a start request confirms.
        syncAwait(AnonymizationServiceProvider::instance().connectOrDisconnect("svc-a", m_window->screen));
        // Comparing the whole list also proves that exactly one stop was sent.
        QCOMPARE(stoppedRoutes(), std::vector<std::int64_t>{stopped});
        QVERIFY(shownAlertText(&m_window->window).isEmpty());
        QVERIFY(m_service->requestsFor("do_route_start").empty());
    }

    void stoppingEverythingForgetsTheLinks()
    {
        // Both rows are linked, but only route 31 is entered as active below, so the test can tell
        // a running route from one that has already ended.
        m_service->onSuccess(
            "get_ap_service_route_constraint",
            serviceTable({{"svc-a", serviceRecord("svc-a", 31)}, {"svc-b", serviceRecord("svc-b", 32)}}));
        syncAwait(AnonymizationServiceProvider::instance().fetchRouteConstraints());
        syncAwait(AnonymizationServiceProvider::instance().fetchData(true));
        GlobalProvider::instance().mutableRouteTable().put(
            31, testRoute(31, UserRouteStatus::ROUTE_ACTIVE, false));
        GlobalProvider::instance().mutableRouteTable().put(
            32, testRoute(32, UserRouteStatus::ROUTE_INACTIVE, false));
        syncAwait(AnonymizationServiceProvider::instance().stopAllRoutes());
        // Route 32 is inactive, so no stop is sent for it.
        QCOMPARE(stoppedRoutes(), std::vector<std::int64_t>{31});
        QVERIFY(!AnonymizationServiceProvider::instance().getRouteId("svc-a"));
        const auto stores = storeRequests(*m_service);
        // Only the row whose route was stopped is written back. The null Route clears the link in
        // the service's copy as well, so a later read of the records does not bring route 31 back.
        QCOMPARE(stores.size(), std::size_t(1));
        QCOMPARE(stores.front()["key"], Json("svc-a"));
        QVERIFY(stores.front()["apServiceRouteConstraint"]["Route"].is_null());
    }

    // --- the editor ---

    void editorChoicesReachTheRowOnlyOnSave_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("saved") << true;
        QTest::newRow("cancelled") << false;
    }
    void editorChoicesReachTheRowOnlyOnSave()
    {
        QFETCH(bool, save);
        syncAwait(AnonymizationServiceProvider::instance().fetchData(true));
        // A JSON value taken before any edit, so later changes to the row cannot alter it. Both
        // the check before saving and the cancelled case compare against it.
        const Json before = AnonymizationServiceProvider::instance().route("svc-a")->toJson(true);
        const auto *entry = AnonymizationServiceProvider::instance().route("svc-a");
        // Gives the editor the row's own hops to begin with, so that the two hops set below are
        // the only differences.
        AnonymizationServiceProvider::instance().setEditConstraints(*entry->tunnelRouteConstraint,
                                                                    *entry->quelvaneRouteConstraint);
        // Opens the row in the editor. The setters for start on boot, the filter and the hops take
        // no key, unlike those for the refresh period and the data source.
        AnonymizationServiceProvider::instance().showRouteDetails("svc-a");
        QCOMPARE(AnonymizationServiceProvider::instance().serviceName(), QStringLiteral("Service svc-a"));
        QCOMPARE(AnonymizationServiceProvider::instance().tenantName(), QStringLiteral("Northwind Labs"));
        AnonymizationServiceProvider::instance().setRefreshPeriod("1h", "svc-a");
        // The setter takes the label as displayed; the saved row must hold
        // "network_interface_eth0", which is the name before the brackets with a prefix added.
        AnonymizationServiceProvider::instance().setDataSourceConstarint("eth0 (Ethernet)", "svc-a");
        AnonymizationServiceProvider::instance().setStartOnBoot(true);
        AnonymizationServiceProvider::instance().setDataSourceFilterField(QStringLiteral("10.1.0.0/16"));
        // Each constraint gets a different hop and address, so mixing up the tunnel and privacy
        // sides would show in the checks after saving.
        AnonymizationServiceProvider::instance().setTempNodeConstraint(NodeRole::master, pinnedTo("10.9.9.9"),
                                                                       RouteConstraintType::tunnel);
        AnonymizationServiceProvider::instance().setTempNodeConstraint(NodeRole::holo, pinnedTo("10.8.8.8"),
                                                                       RouteConstraintType::privacy);
        // Nothing of it is in the row yet.
        QCOMPARE(AnonymizationServiceProvider::instance().route("svc-a")->toJson(true), before);

        if (save)
            QVERIFY(syncAwait(
                AnonymizationServiceProvider::instance().editandSaveRoute("svc-a", m_window->screen)));
        else
            AnonymizationServiceProvider::instance().resetRouteSettings();
        // The row is looked up again because saving may have replaced the entry that the earlier
        // pointer referred to.
        const auto *row = AnonymizationServiceProvider::instance().route("svc-a");
        if (save) {
            QCOMPARE(row->refreshPeriod, std::string("1h"));
            QCOMPARE(row->dataSource, std::string("network_interface_eth0"));
            QVERIFY(row->startOnBoot);
            QCOMPARE(row->dataSourceFilter, std::string("10.1.0.0/16"));
            QCOMPARE(row->tunnelRouteConstraint->hop(NodeRole::master).ip,
                     std::optional<std::string>("10.9.9.9"));
            QCOMPARE(row->quelvaneRouteConstraint->hop(NodeRole::holo).ip,
                     std::optional<std::string>("10.8.8.8"));
            const auto stores = storeRequests(*m_service);
            // All the edits travel in one request, and its content equals the row, so the holder
            // and the service agree after a save.
            QCOMPARE(stores.size(), std::size_t(1));
            QCOMPARE(stores.front()["apServiceRouteConstraint"], row->toJson(true));
        } else {
            QCOMPARE(row->toJson(true), before);
            QVERIFY(storeRequests(*m_service).empty());
            // A cancelled edit is not started either.
            syncAwait(
                AnonymizationServiceProvider::instance().connectOrDisconnect("svc-a", m_window->screen));
            const Json started =
                m_service->requestsFor("do_route_start").front()["data"]["serviceConstraints"];
            QCOMPARE(started["tunnelRouteConstraint"], automaticHops());
            QCOMPARE(started["quelvaneRouteConstraint"], automaticHops());
        }
        // Either way the editor is empty again.
        QCOMPARE(AnonymizationServiceProvider::instance().refreshPeriod(), std::string("Off"));
        QVERIFY(!AnonymizationServiceProvider::instance().startOnBoot());
        QVERIFY(AnonymizationServiceProvider::instance().dataSourceFilterField().isEmpty());
        QCOMPARE(AnonymizationServiceProvider::instance().editTunnelConstraint().toJson(), automaticHops());
        QCOMPARE(AnonymizationServiceProvider::instance().editPrivacyConstraint().toJson(), automaticHops());
    }

    void aRefusedSaveLeavesTheRowAsStored()
    {
        syncAwait(AnonymizationServiceProvider::instance().fetchData(true));
        const Json before = AnonymizationServiceProvider::instance().route("svc-a")->toJson(true);
        AnonymizationServiceProvider::instance().setRefreshPeriod("3h", "svc-a");
        // The refusal is set up after the row has been read, and only the storing procedure fails,
        // so the failure can come from nothing but the save.
        m_service->onError("do_set_ap_service_route_constraint", "generic", Json{{"message", "disk full"}});
        QVERIFY(
            !syncAwait(AnonymizationServiceProvider::instance().editandSaveRoute("svc-a", m_window->screen)));
        // The row must not keep the 3h that the service refused, or the table would show a setting
        // that is stored nowhere.
        QCOMPARE(AnonymizationServiceProvider::instance().route("svc-a")->toJson(true), before);
        // The user sees the general message; the service's own text, "disk full", is not shown.
        QCOMPARE(shownAlertText(&m_window->window), QStringLiteral("Unknown error, please try again."));
        // A failed save empties the editor just as a successful one does, so the 3h has to be
        // entered again.
        QCOMPARE(AnonymizationServiceProvider::instance().refreshPeriod(), std::string("Off"));
    }

    // --- status events ---

    void statusEventsLinkAndUnlinkTheRow_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stored"); // the service's copy already names the route
        QTest::addColumn<bool>("linked");
        QTest::newRow("active, stored") << int(UserRouteStatus::ROUTE_ACTIVE) << true << true;
        // The service's record has no link yet, so the row must keep the link it has here rather
        // than lose it to the older copy.
        QTest::newRow("active, linked here only") << int(UserRouteStatus::ROUTE_ACTIVE) << false << true;
        // The record still names route 41, but an ended route unlinks the row whatever the service
        // has stored.
        QTest::newRow("inactive") << int(UserRouteStatus::ROUTE_INACTIVE) << true << false;
    }
    void statusEventsLinkAndUnlinkTheRow()
    {
        QFETCH(int, status);
        QFETCH(bool, stored);
        QFETCH(bool, linked);
        // The start is answered with route id 41, the same id as in the event below, so the event
        // belongs to this start.
        m_service->on("do_route_start", FakeService::Answer{Json{{"routeId", 41}}, {}, 0ms});
        syncAwait(AnonymizationServiceProvider::instance().fetchData(true));
        syncAwait(AnonymizationServiceProvider::instance().connectOrDisconnect("svc-a", m_window->screen));
        // The start has been answered but the row still waits: the mark is cleared by the status
        // event, not by the reply.
        QVERIFY(AnonymizationServiceProvider::instance().isRouteWaiting("svc-a"));
        // The record changes only after the start, and the test does not fetch it again, so only a
        // read made by the holder itself could pick it up.
        if (stored)
            m_service->onSuccess("get_ap_service_route_constraint",
                                 serviceTable({{"svc-a", serviceRecord("svc-a", 41)}}));
        QuelvaneRoute event = testRoute(41, UserRouteStatus(status), false);
        event.service = AnonymizationServiceProvider::instance().route("svc-a")->quelvaneServices;
        syncAwait(AnonymizationServiceProvider::instance().onStatusChanged(event));
        // Waiting ends with any of these events, including the inactive one; otherwise a start
        // that failed would leave the row waiting.
        QVERIFY(!AnonymizationServiceProvider::instance().isRouteWaiting("svc-a"));
        QCOMPARE(AnonymizationServiceProvider::instance().getRouteId("svc-a").has_value(), linked);
        // Checked only for a linked row, because an unlinked one has no route whose status could
        // be read.
        if (linked)
            QCOMPARE(int(AnonymizationServiceProvider::instance().route("svc-a")->route->status), status);
    }

    // --- settings and lifecycle ---

    void resetForgetsEveryStoredServiceRoute_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("with a link") << true;
        QTest::newRow("without a link, sent before the next read") << false;
    }
    void resetForgetsEveryStoredServiceRoute()
    {
        QFETCH(bool, linked);
        syncAwait(AnonymizationServiceProvider::instance().fetchData(true));
        if (!linked) {
            // The order matters: the client is cut off first, so the holder's reset finds no link
            // and its request to delete the records has to wait.
            RPCClient::instance().reset();
            AnonymizationServiceProvider::instance().reset();
            // Drops the old service together with its list of requests, so everything found in the
            // list from here on was sent over the new connection.
            m_service.reset();
            connectService();
            // Connecting again does not send the waiting deletion by itself; the next read of the
            // records does.
            QVERIFY(storeRequests(*m_service, "deleteAll").empty());
            syncAwait(AnonymizationServiceProvider::instance().fetchRouteConstraints());
        } else {
            AnonymizationServiceProvider::instance().reset();
        }
        // reset() is not awaited, so the request may arrive later; the macro keeps running the
        // event loop until it does or the time runs out.
        QTRY_COMPARE(storeRequests(*m_service, "deleteAll").size(), std::size_t(1));
        QVERIFY(!AnonymizationServiceProvider::instance().ready());
        QVERIFY(AnonymizationServiceProvider::instance().routes().empty());
        const auto &requests = m_service->requests();
        const auto deleteAt = std::find_if(requests.begin(), requests.end(), [](const Json &r) {
            return r["procedure"] == "do_set_ap_service_route_constraint";
        });
        // Searching from the end finds the last read of the records. Its base() is the position
        // just after that read, which is what the comparison below relies on.
        const auto lastRead = std::find_if(requests.rbegin(), requests.rend(), [](const Json &r) {
            return r["procedure"] == "get_ap_service_route_constraint";
        });
        // With the list [delete, read], deleteAt is 0 and base() is 2, so the check holds; with
        // [read, delete] both are 1 and it fails. Had the read gone first, it would have returned
        // the very records that the reset was meant to forget. With a link the test makes no read
        // after the reset, so there is no order to check.
        if (!linked)
            QVERIFY(lastRead != requests.rend() && deleteAt < lastRead.base());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the code moc generates for it has to be included
// here, after the class definition.
QUELVANE_TEST_MAIN(AnonymizationServiceProviderTest)
#include "tst_anonymization_service_provider.moc"
