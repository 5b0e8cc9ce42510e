// The service routes' holder against a scripted service: rows from the account's services and
// the stored records, readiness of fetches, row statuses and selection, starts (linked whether or
// not the screen is shown, always tested for duplicated nodes), stops (the service's route, else
// the row's own), the editor's choices kept until Save, status events, stopping everything, auto
// retry and reset.
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "tests/shell/holder_states.h"
#include "tests/shell/shell_test_support.h"
#include "tests/sim/json_compare.h"
#include "tests/support/fake_service.h"
#include "tests/support/sync_await.h"

#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {

using Key = AnonymizationServiceProvider::ServiceKey;

AnonymizationServiceProvider &holder()
{
    return AnonymizationServiceProvider::instance();
}

GlobalProvider &global()
{
    return GlobalProvider::instance();
}

Json serviceJson(const std::string &id, bool active = true)
{
    return Json{{"_id", id},
                {"nickname", "Service " + id},
                {"publicIP", "203.0.113.50"},
                {"localURIs",
                 Json::array({Json{
                     {"scheme", "https"}, {"host", id + ".internal"}, {"ip", "10.0.0.5"}, {"port", 443}}})},
                {"localIP", "10.0.0.5"},
                {"status", {{"active", active}}},
                {"tenant", {{"_id", "tn"}, {"name", "Northwind Labs"}}}};
}

Json automaticHops()
{
    return QuelvaneRouteConstraint().toJson();
}

Json pinnedHops(const std::string &hop, const Json &choice, Json hops = automaticHops())
{
    for (auto it = choice.begin(); it != choice.end(); ++it)
        hops[hop][it.key()] = it.value();
    return hops;
}

// A stored record of service `id`; `routeId` links it to a started route.
Json record(const std::string &id, std::optional<std::int64_t> routeId = {}, bool active = true)
{
    Json r{{"quelvaneServices", serviceJson(id, active)},
           {"quelvaneRouteConstraint", automaticHops()},
           {"tunnelRouteConstraint", automaticHops()},
           {"dataSource", "local_traffic_capture"},
           {"dataSourceFilter", ""},
           {"Route", Json::object()},
           {"refreshPeriod", "Off"},
           {"startOnBoot", false}};
    if (routeId)
        r["Route"] = testRoute(*routeId, UserRouteStatus::ROUTE_ACTIVE, false).toJson();
    return r;
}

Json table(std::initializer_list<std::pair<std::string, Json>> records)
{
    Json routes = Json::object();
    for (const auto &[key, r] : records)
        routes[key] = r;
    return Json{{"apServiceRouteConstraint", routes}};
}

std::vector<std::int64_t> stoppedRoutes(const FakeService &service)
{
    std::vector<std::int64_t> ids;
    for (const Json &request : service.requestsFor("do_route_stop"))
        ids.push_back(request["data"]["routeId"]);
    return ids;
}

std::vector<Json> storeRequests(const FakeService &service, const std::string &command = "add")
{
    std::vector<Json> out;
    for (const Json &request : service.requestsFor("do_set_ap_service_route_constraint")) {
        if (request["data"]["command"] == command)
            out.push_back(request["data"]);
    }
    return out;
}

std::vector<Key> rowKeys()
{
    std::vector<Key> keys;
    for (const auto &[key, entry] : holder().routes())
        keys.push_back(key);
    return keys;
}

QuelvaneNodeConstraint pinnedTo(const std::string &ip)
{
    QuelvaneNodeConstraint choice;
    choice.ip = ip;
    return choice;
}

} // namespace

class AnonymizationServiceProviderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initShellForTests();
        logger().setStandardOutputEnabled(qEnvironmentVariableIsSet("QV_TEST_LOG"));
        QuelvanePreferences::initAt(m_dir.path() + QStringLiteral("/prefs.ini"));
        Config::Timings timings = Config::timings();
        timings.waitingStatus = 150ms;
        timings.fetchRetryDelay = 30ms;
        timings.multiRouteStagger = 10ms;
        timings.alertDuration = 10s;
        Config::overrideTimingsForTests(timings);
    }

    void init()
    {
        resetHolders();
        connectService();
        m_window = std::make_unique<TestWindow>();
    }

    void cleanup()
    {
        m_window.reset();
        RPCClient::instance().reset();
        m_service.reset();
        resetHolders();
    }

    // --- the table ---

    void rowsFollowTheAccountsServicesWithTheirStoredSettings()
    {
        Json stored = record("svc-b");
        stored["tunnelRouteConstraint"] = pinnedHops("pu1", Json{{"country", "Germany"}});
        stored["refreshPeriod"] = "1h";
        stored["startOnBoot"] = true;
        stored["dataSource"] = "";
        stored["dataSourceFilter"] = "10.0.0.0/8";
        m_service->onSuccess("get_ap_service_route_constraint",
                             table({{"svc-b", stored}, {"svc-gone", record("svc-gone")}}));
        syncAwait(holder().fetchRouteConstraints());
        // An editor holding pinned hops gives new rows nothing of them.
        QuelvaneRouteConstraint pinned;
        pinned.hop(NodeRole::holo).country = "Canada";
        holder().setEditConstraints(pinned, pinned);
        syncAwait(holder().fetchData(true));

        QVERIFY(holder().ready());
        QCOMPARE(rowKeys(), (std::vector<Key>{"svc-a", "svc-b", "svc-c"}));
        const auto *fresh = holder().route("svc-a");
        QCOMPARE(fresh->refreshPeriod, std::string("Off"));
        QVERIFY(!fresh->startOnBoot);
        QCOMPARE(fresh->dataSource, std::string("local_traffic_capture"));
        QCOMPARE(fresh->tunnelRouteConstraint->toJson(), automaticHops());
        QCOMPARE(fresh->quelvaneRouteConstraint->toJson(), automaticHops());
        const auto *kept = holder().route("svc-b");
        QCOMPARE(kept->tunnelRouteConstraint->hop(NodeRole::pu1).country,
                 std::optional<std::string>("Germany"));
        QCOMPARE(kept->refreshPeriod, std::string("1h"));
        QVERIFY(kept->startOnBoot);
        QCOMPARE(kept->dataSource, std::string("local_traffic_capture"));
        QCOMPARE(kept->dataSourceFilter, std::string("10.0.0.0/8"));
        QVERIFY(holder().autoRetry());
        QVERIFY(holder().killSwitch());

        // A table that answers after the rows were built keeps to the account's services.
        syncAwait(holder().fetchRouteConstraints());
        QCOMPARE(rowKeys(), (std::vector<Key>{"svc-a", "svc-b", "svc-c"}));
    }

    void aFetchIsReadyOnlyWhenItSettled_data()
    {
        QTest::addColumn<bool>("showLoading");
        QTest::addColumn<QString>("failure"); // "", "platform once", "other"
        QTest::addColumn<bool>("ready");
        QTest::addColumn<int>("serviceReads");
        QTest::newRow("loading") << true << "" << true << 1;
        QTest::newRow("quiet") << false << "" << true << 1;
        QTest::newRow("platform refusal retried") << true << "platform once" << true << 2;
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
            auto reads = std::make_shared<int>(0);
            const bool platform = failure == QLatin1String("platform once");
            m_service->onLines("get_user_services_accesses", [reads, platform](const Json &request) {
                const bool fail = !platform || ++*reads == 1;
                Json envelope{{"reqId", request["reqId"]}, {"type", "procedure"}};
                if (fail && platform) {
                    envelope["errorClass"] = "platform";
                    envelope["data"] = Json{{"platform_code", "ERR_NETWORK"}, {"message", "offline"}};
                } else if (fail) {
                    envelope["errorClass"] = "generic";
                    envelope["data"] = Json{{"message", "broken"}};
                } else {
                    envelope["data"] = Json{{"list", {serviceJson("svc-a")}}};
                }
                return std::vector<std::string>{envelope.dump()};
            });
        }
        syncAwait(holder().fetchData(showLoading));
        QCOMPARE(holder().ready(), ready);
        QCOMPARE(int(m_service->requestsFor("get_user_services_accesses").size()), serviceReads);
        QCOMPARE(holder().routes().empty(), failure == QLatin1String("other"));
    }

    void rowStatusSelectionAndUse_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("usable");
        QTest::addColumn<bool>("selectable"); // with svc-a (idle) ticked first
        const int idle = int(UserRouteStatus::ROUTE_INACTIVE);
        const int active = int(UserRouteStatus::ROUTE_ACTIVE);
        QTest::newRow("online, idle") << "svc-b" << idle << true << true;
        QTest::newRow("online, running") << "svc-d" << active << true << false;
        QTest::newRow("offline, idle") << "svc-c" << idle << false << false;
        QTest::newRow("offline, running") << "svc-e" << active << true << false;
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
        m_service->onSuccess("get_ap_service_route_constraint", table({{"svc-d", record("svc-d", 31)},
                                                                       {"svc-e", record("svc-e", 32, false)},
                                                                       {"svc-f", record("svc-f", 33)}}));
        syncAwait(holder().fetchRouteConstraints());
        syncAwait(holder().fetchData(true));
        global().mutableRouteTable().put(31, testRoute(31, UserRouteStatus::ROUTE_ACTIVE, false));
        global().mutableRouteTable().put(32, testRoute(32, UserRouteStatus::ROUTE_ACTIVE, false));
        const Key k = key.toStdString();
        QCOMPARE(int(holder().getRouteStatusByKey(k)), status);
        QCOMPARE(holder().isServiceActive(k), usable);
        QCOMPARE(holder().canSelectCheckbox(k), usable);
        holder().selectCheckbox("svc-a", true);
        QCOMPARE(holder().canSelectCheckbox(k), selectable);
    }

    void selectAllTakesUsableRowsOrRunningOnes()
    {
        m_service->onSuccess("get_ap_service_route_constraint", table({{"svc-b", record("svc-b", 31)}}));
        syncAwait(holder().fetchRouteConstraints());
        syncAwait(holder().fetchData(true));
        holder().getselectedRouteIndices();
        QCOMPARE(holder().selectedRouteKeys(), (std::vector<Key>{"svc-a", "svc-b"}));
        QCOMPARE(int(holder().getButtonMessage()), int(MultirouteSelectionStatus::connectSelected));
        global().mutableRouteTable().put(31, testRoute(31, UserRouteStatus::ROUTE_ACTIVE, false));
        holder().getselectedRouteIndices();
        QCOMPARE(holder().selectedRouteKeys(), std::vector<Key>{"svc-b"});
        QCOMPARE(int(holder().getButtonMessage()), int(MultirouteSelectionStatus::disconnectSelected));
    }

    // --- starting ---

    void aStartIsLinkedToItsRowEvenWhenTheScreenIsGone()
    {
        Json stored = record("svc-a");
        stored["refreshPeriod"] = "1h";
        stored["startOnBoot"] = true;
        m_service->onSuccess("get_ap_service_route_constraint", table({{"svc-a", stored}}));
        syncAwait(holder().fetchRouteConstraints());
        syncAwait(holder().fetchData(true));
        m_service->on("do_route_start", FakeService::Answer{Json{{"routeId", 41}}, {}, 80ms});
        auto *screen = new QWidget(m_window->screen);
        auto start = holder().connectOrDisconnect("svc-a", screen);
        QTRY_VERIFY(holder().isRouteWaiting("svc-a"));
        delete screen;
        syncAwait(std::move(start));

        QCOMPARE(holder().getRouteId("svc-a"), std::optional<std::int64_t>(41));
        QVERIFY(global().routeTable().find(41));
        QVERIFY(global().applicationMode() == ApplicationMode::anonymisationServices);
        const Json sent = m_service->requestsFor("do_route_start").front()["data"];
        QCOMPARE(sent["mode"], Json("tunnel"));
        QCOMPARE(sent["serviceConstraints"]["quelvaneServices"]["_id"], Json("svc-a"));
        QCOMPARE(sent["serviceConstraints"]["refreshPeriod"], Json("Off"));
        QCOMPARE(sent["serviceConstraints"]["startOnBoot"], Json(false));
        const Json settings = m_service->requestsFor("do_set_connection_settings").front()["data"];
        QCOMPARE(settings["autoReconnect"], Json(true));
        QCOMPARE(settings["killSwitch"], Json(true));
        const auto stores = storeRequests(*m_service);
        QVERIFY(!stores.empty());
        QCOMPARE(stores.back()["key"], Json("svc-a"));
        QCOMPARE(stores.back()["apServiceRouteConstraint"]["Route"]["id"], Json(41));
        // The row's own settings stay stored with it.
        QCOMPARE(stores.back()["apServiceRouteConstraint"]["refreshPeriod"], Json("1h"));
        QTRY_VERIFY(!holder().isRouteWaiting("svc-a"));
    }

    void duplicatedNodesNeverStart_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("refused");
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
            Json stored = record("svc-a");
            stored[where.endsWith(QLatin1String("tunnel")) ? "tunnelRouteConstraint"
                                                           : "quelvaneRouteConstraint"] = doubled;
            m_service->onSuccess("get_ap_service_route_constraint", table({{"svc-a", stored}}));
            syncAwait(holder().fetchRouteConstraints());
        }
        syncAwait(holder().fetchData(true));
        if (where.startsWith(QLatin1String("local"))) {
            // A service that stores nothing for the row: its own hops are started, and tested.
            QuelvaneAnonServiceConstraint row = *holder().route("svc-a");
            const auto hops = QuelvaneRouteConstraint::fromJson(doubled);
            if (where.endsWith(QLatin1String("tunnel")))
                row.tunnelRouteConstraint = hops;
            else
                row.quelvaneRouteConstraint = hops;
            syncAwait(holder().updateRouteConstraintTable(row, "svc-a"));
        }
        syncAwait(holder().connectOrDisconnect("svc-a", m_window->screen));
        QCOMPARE(m_service->requestsFor("do_route_start").empty(), refused);
        if (refused) {
            QCOMPARE(shownAlertText(&m_window->window), QStringLiteral("Error: You have duplicated nodes"));
            QVERIFY(!holder().isRouteWaiting("svc-a"));
            QVERIFY(!holder().getRouteId("svc-a"));
        }
    }

    void aFailedStartEndsTheWaiting_data()
    {
        QTest::addColumn<QString>("errorClass"); // "" for an answer with route id -1
        QTest::addColumn<QString>("alert");
        QTest::newRow("route id -1") << ""
                                     << "Unknown error, please try again.";
        QTest::newRow("service error") << "sdk"
                                       << "Error: Service Webmail is offline";
        QTest::newRow("platform error") << "platform"
                                        << "Unknown error, please try again.";
    }
    void aFailedStartEndsTheWaiting()
    {
        QFETCH(QString, errorClass);
        QFETCH(QString, alert);
        syncAwait(holder().fetchData(true));
        if (errorClass.isEmpty())
            m_service->onSuccess("do_route_start", Json{{"routeId", -1}});
        else if (errorClass == QLatin1String("sdk"))
            m_service->onError("do_route_start", "sdk",
                               Json{{"code", 3030}, {"message", "Service Webmail is offline"}});
        else
            m_service->onError("do_route_start", "platform",
                               Json{{"platform_code", "ERR_NETWORK"}, {"message", "offline"}});
        syncAwait(holder().connectOrDisconnect("svc-a", m_window->screen));
        QVERIFY(!holder().isRouteWaiting("svc-a"));
        QCOMPARE(shownAlertText(&m_window->window), alert);
        QVERIFY(!holder().getRouteId("svc-a"));
        QVERIFY(storeRequests(*m_service).size() <= 1);
    }

    // --- stopping ---

    void aStopFindsTheRouteToStop_data()
    {
        QTest::addColumn<bool>("serviceRouteListed");  // the route table knows route 31 carries svc-a
        QTest::addColumn<bool>("otherRouteOfService"); // the service runs route 35 for svc-a
        QTest::addColumn<std::int64_t>("stopped");
        QTest::newRow("the row's route carries its service") << true << false << std::int64_t(31);
        QTest::newRow("the row's route without its service") << false << false << std::int64_t(31);
        QTest::newRow("the service's route for it") << false << true << std::int64_t(35);
    }
    void aStopFindsTheRouteToStop()
    {
        QFETCH(bool, serviceRouteListed);
        QFETCH(bool, otherRouteOfService);
        QFETCH(std::int64_t, stopped);
        m_service->onSuccess("get_ap_service_route_constraint", table({{"svc-a", record("svc-a", 31)}}));
        syncAwait(holder().fetchRouteConstraints());
        syncAwait(holder().fetchData(true));
        QuelvaneRoute running = testRoute(31, UserRouteStatus::ROUTE_ACTIVE, false);
        if (serviceRouteListed)
            running.service = holder().route("svc-a")->quelvaneServices;
        global().mutableRouteTable().put(31, running);
        if (otherRouteOfService) {
            QuelvaneRoute other = testRoute(35, UserRouteStatus::ROUTE_ACTIVE, false);
            other.service = holder().route("svc-a")->quelvaneServices;
            global().mutableRouteTable().put(35, other);
        }
        syncAwait(holder().connectOrDisconnect("svc-a", m_window->screen));
        QCOMPARE(stoppedRoutes(*m_service), std::vector<std::int64_t>{stopped});
        QVERIFY(shownAlertText(&m_window->window).isEmpty());
        QVERIFY(m_service->requestsFor("do_route_start").empty());
    }

    void stoppingEverythingForgetsTheLinks()
    {
        m_service->onSuccess("get_ap_service_route_constraint",
                             table({{"svc-a", record("svc-a", 31)}, {"svc-b", record("svc-b", 32)}}));
        syncAwait(holder().fetchRouteConstraints());
        syncAwait(holder().fetchData(true));
        global().mutableRouteTable().put(31, testRoute(31, UserRouteStatus::ROUTE_ACTIVE, false));
        global().mutableRouteTable().put(32, testRoute(32, UserRouteStatus::ROUTE_INACTIVE, false));
        syncAwait(holder().stopAllRoutes());
        QCOMPARE(stoppedRoutes(*m_service), std::vector<std::int64_t>{31});
        QVERIFY(!holder().getRouteId("svc-a"));
        const auto stores = storeRequests(*m_service);
        QCOMPARE(stores.size(), std::size_t(1));
        QCOMPARE(stores.front()["key"], Json("svc-a"));
        QVERIFY(stores.front()["apServiceRouteConstraint"]["Route"].is_null());
    }

    void theSelectionIsStartedOneByOne()
    {
        syncAwait(holder().fetchData(true));
        m_service->onLines("do_route_start", [next = std::make_shared<int>(40)](const Json &request) {
            return std::vector<std::string>{
                Json{{"reqId", request["reqId"]}, {"type", "procedure"}, {"data", {{"routeId", ++*next}}}}
                    .dump()};
        });
        holder().getselectedRouteIndices();
        syncAwait(holder().connectOrDisconnectMutlipleRoutes(m_window->screen));
        QTRY_COMPARE(m_service->requestsFor("do_route_start").size(), std::size_t(2));
        QCOMPARE(m_service->requestsFor("clear_inactive_routes").size(), std::size_t(1));
        QTRY_VERIFY(holder().getRouteId("svc-a") && holder().getRouteId("svc-b"));
        QVERIFY(!holder().getRouteId("svc-c"));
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
        syncAwait(holder().fetchData(true));
        const Json before = holder().route("svc-a")->toJson(true);
        const auto *entry = holder().route("svc-a");
        holder().setEditConstraints(*entry->tunnelRouteConstraint, *entry->quelvaneRouteConstraint);
        holder().showRouteDetails("svc-a");
        QCOMPARE(holder().serviceName(), QStringLiteral("Service svc-a"));
        QCOMPARE(holder().tenantName(), QStringLiteral("Northwind Labs"));
        holder().setRefreshPeriod("1h", "svc-a");
        holder().setDataSourceConstarint("eth0 (Ethernet)", "svc-a");
        holder().setStartOnBoot(true);
        holder().setDataSourceFilterField(QStringLiteral("10.1.0.0/16"));
        holder().setTempNodeConstraint(NodeRole::master, pinnedTo("10.9.9.9"), RouteConstraintType::tunnel);
        holder().setTempNodeConstraint(NodeRole::holo, pinnedTo("10.8.8.8"), RouteConstraintType::privacy);
        // Nothing of it is in the row yet.
        QCOMPARE(holder().route("svc-a")->toJson(true), before);

        if (save)
            QVERIFY(syncAwait(holder().editandSaveRoute("svc-a", m_window->screen)));
        else
            holder().resetRouteSettings();
        const auto *row = holder().route("svc-a");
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
            QCOMPARE(stores.size(), std::size_t(1));
            QCOMPARE(stores.front()["apServiceRouteConstraint"], row->toJson(true));
        } else {
            QCOMPARE(row->toJson(true), before);
            QVERIFY(storeRequests(*m_service).empty());
            // A cancelled edit is not started either.
            syncAwait(holder().connectOrDisconnect("svc-a", m_window->screen));
            const Json started =
                m_service->requestsFor("do_route_start").front()["data"]["serviceConstraints"];
            QCOMPARE(started["tunnelRouteConstraint"], automaticHops());
            QCOMPARE(started["quelvaneRouteConstraint"], automaticHops());
        }
        // Either way the editor is empty again.
        QCOMPARE(holder().refreshPeriod(), std::string("Off"));
        QVERIFY(!holder().startOnBoot());
        QVERIFY(holder().dataSourceFilterField().isEmpty());
        QCOMPARE(holder().editTunnelConstraint().toJson(), automaticHops());
        QCOMPARE(holder().editPrivacyConstraint().toJson(), automaticHops());
    }

    void aRefusedSaveLeavesTheRowAsStored()
    {
        syncAwait(holder().fetchData(true));
        const Json before = holder().route("svc-a")->toJson(true);
        holder().setRefreshPeriod("3h", "svc-a");
        m_service->onError("do_set_ap_service_route_constraint", "generic", Json{{"message", "disk full"}});
        QVERIFY(!syncAwait(holder().editandSaveRoute("svc-a", m_window->screen)));
        QCOMPARE(holder().route("svc-a")->toJson(true), before);
        QCOMPARE(shownAlertText(&m_window->window), QStringLiteral("Unknown error, please try again."));
        QCOMPARE(holder().refreshPeriod(), std::string("Off"));
    }

    // --- status events ---

    void statusEventsLinkAndUnlinkTheRow_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("stored"); // the service's copy already names the route
        QTest::addColumn<bool>("linked");
        QTest::newRow("active, stored") << int(UserRouteStatus::ROUTE_ACTIVE) << true << true;
        QTest::newRow("active, linked here only") << int(UserRouteStatus::ROUTE_ACTIVE) << false << true;
        QTest::newRow("inactive") << int(UserRouteStatus::ROUTE_INACTIVE) << true << false;
    }
    void statusEventsLinkAndUnlinkTheRow()
    {
        QFETCH(int, status);
        QFETCH(bool, stored);
        QFETCH(bool, linked);
        m_service->on("do_route_start", FakeService::Answer{Json{{"routeId", 41}}, {}, 0ms});
        syncAwait(holder().fetchData(true));
        syncAwait(holder().connectOrDisconnect("svc-a", m_window->screen));
        QVERIFY(holder().isRouteWaiting("svc-a"));
        if (stored)
            m_service->onSuccess("get_ap_service_route_constraint", table({{"svc-a", record("svc-a", 41)}}));
        QuelvaneRoute event = testRoute(41, UserRouteStatus(status), false);
        event.service = holder().route("svc-a")->quelvaneServices;
        syncAwait(holder().onStatusChanged(event));
        QVERIFY(!holder().isRouteWaiting("svc-a"));
        QCOMPARE(holder().getRouteId("svc-a").has_value(), linked);
        if (linked)
            QCOMPARE(int(holder().route("svc-a")->route->status), status);
    }

    // --- settings and lifecycle ---

    void autoRetryOffTurnsTheKillSwitchOffFirst()
    {
        syncAwait(holder().fetchData(true));
        syncAwait(holder().setAutoRetry(false));
        const auto sets = m_service->requestsFor("set_ap_service_auto_retry_params");
        QCOMPARE(sets.size(), std::size_t(2));
        QCOMPARE(sets[0]["data"]["settingType"], Json("killSwitchOnly"));
        QCOMPARE(sets[1]["data"]["settingType"], Json("autoRetryOnly"));
        QVERIFY(!holder().killSwitch());
        syncAwait(holder().setAutoRetry(true));
        QCOMPARE(m_service->requestsFor("set_ap_service_auto_retry_params").size(), std::size_t(3));
        QVERIFY(holder().autoRetry());
    }

    void resetForgetsEveryStoredServiceRoute_data()
    {
        QTest::addColumn<bool>("linked");
        QTest::newRow("with a link") << true;
        QTest::newRow("without a link, sent before the next read") << false;
    }
    void resetForgetsEveryStoredServiceRoute()
    {
        QFETCH(bool, linked);
        syncAwait(holder().fetchData(true));
        if (!linked) {
            RPCClient::instance().reset();
            holder().reset();
            m_service.reset();
            connectService();
            QVERIFY(storeRequests(*m_service, "deleteAll").empty());
            syncAwait(holder().fetchRouteConstraints());
        } else {
            holder().reset();
        }
        QTRY_COMPARE(storeRequests(*m_service, "deleteAll").size(), std::size_t(1));
        QVERIFY(!holder().ready());
        QVERIFY(holder().routes().empty());
        const auto &requests = m_service->requests();
        const auto deleteAt = std::find_if(requests.begin(), requests.end(), [](const Json &r) {
            return r["procedure"] == "do_set_ap_service_route_constraint";
        });
        const auto lastRead = std::find_if(requests.rbegin(), requests.rend(), [](const Json &r) {
            return r["procedure"] == "get_ap_service_route_constraint";
        });
        if (!linked)
            QVERIFY(lastRead != requests.rend() && deleteAt < lastRead.base());
    }

private:
    void connectService()
    {
        m_service = std::make_unique<FakeService>();
        m_service->listen();
        syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
        QVERIFY(m_service->waitForClient());
        m_service->onSuccess("get_nodes_list", Json{{"list", Json::array()}});
        m_service->onSuccess("get_access_route_constraint", Json{{"routeConstraint", nullptr}});
        m_service->onSuccess("get_inv_access_auto_retry",
                             Json{{"autoRetryParams", {{"autoRetry", false}, {"killSwitch", false}}}});
        m_service->onSuccess(
            "get_user_services_accesses",
            Json{{"list", {serviceJson("svc-a"), serviceJson("svc-b"), serviceJson("svc-c", false)}}});
        m_service->onSuccess("get_data_source",
                             Json{{"list", {"local_traffic_capture", "network_interface_eth0"}}});
        m_service->onSuccess("get_ap_service_route_constraint", table({}));
        m_service->onSuccess("get_ap_service_auto_retry_params",
                             Json{{"autoRetryParams", {{"autoRetry", true}, {"killSwitch", true}}}});
        m_service->onSuccess("do_route_start", Json{{"routeId", 41}});
    }

    QTemporaryDir m_dir;
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<TestWindow> m_window;
};

QTEST_MAIN(AnonymizationServiceProviderTest)
#include "tst_anonymization_service_provider.moc"
