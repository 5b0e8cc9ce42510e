/*
 * Drives the invisible access holder through the RPC client against a scripted service, and checks
 * both the state it ends in and the requests it sent. The helpers build the JSON answers and the
 * routes from one small set of nodes, so a hop of a route can be looked up in the fetched pools.
 * Each case gets a new service and client, while the holders are shared and reset in between.
 * Running routes live in GlobalProvider's table, which some cases fill directly instead of
 * starting a route.
 */
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "quelvane_shared/exceptions.h"
#include "tests/shell/client_metatypes.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

std::string node(const std::string &address, const std::string &country, const std::string &continent)
{
    return R"({"_id":"id-)" + address + R"(","address":")" + address +
           R"(","masterCompatible":true,"status":{"active":true},"location":{"country":")" + country +
           R"(","continent":")" + continent + R"(","lat":10,"lng":20}})";
}

// pu-capable: .1 FR, .2 DE, .3 FR; master: .3 (also pu-capable), .4 JP; holonodes: .5 US, .6 US.
Json nodeList(const std::string &type)
{
    std::string list;
    if (type == "pu")
        list = node("10.0.0.1", "FR", "Europe") + "," + node("10.0.0.2", "DE", "Europe") + "," +
               node("10.0.0.3", "FR", "Europe");
    else if (type == "master")
        list = node("10.0.0.3", "FR", "Europe") + "," + node("10.0.0.4", "JP", "Asia");
    else
        list = node("10.0.0.5", "US", "North America") + "," + node("10.0.0.6", "US", "North America");
    return Json::parse(R"({"list":[)" + list + "]}");
}

// Wraps data as the answer to one request. The reqId is copied from the request, as that ties the
// answer to the question, and dump() without an indent puts no line breaks in, so an envelope
// stays one line.
std::string envelope(const Json &request, const Json &data)
{
    Json line = Json::object();
    line["reqId"] = request["reqId"];
    line["type"] = "procedure";
    line["data"] = data;
    return line.dump();
}

Json hops(const char *pu1Ip, const char *prCountry)
{
    Json constraint = Json::parse(R"({"pu1":{},"pu2":{},"ps1":{},"ps2":{},"pr":{}})");
    if (pu1Ip)
        constraint["pu1"]["ip"] = pu1Ip;
    if (prCountry)
        constraint["pr"]["country"] = prCountry;
    return constraint;
}

QuelvaneRoute privacyRoute(std::int64_t id, UserRouteStatus status)
{
    QuelvaneRoute route;
    route.id = id;
    route.status = status;
    route.mode = QuelvaneMode::privacy;
    route.pu1 = "10.0.0.2";
    route.ps1 = "10.0.0.4";
    route.pr = "10.0.0.6";
    return route;
}

// Reduces the recorded requests to their procedure names, so a case can compare a whole sequence
// of calls, order included.
std::vector<std::string> procedures(const FakeService &service)
{
    std::vector<std::string> names;
    for (const Json &request : service.requests())
        names.push_back(request["procedure"]);
    return names;
}

} // namespace

class InvisibleAccessProviderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        logger().setStandardOutputEnabled(qEnvironmentVariableIsSet("QV_TEST_LOG"));
        QuelvanePreferences::initAt(m_dir.path() + QStringLiteral("/prefs.ini"));
        Config::Timings timings = Config::timings();
        // Short enough for the wait in duplicatedHopsAreRefusedAndWaitingEndsByTimer to run out
        // well within the default 5 s of QTRY_VERIFY.
        timings.waitingStatus = std::chrono::milliseconds(150);
        Config::overrideTimingsForTests(timings);
    }

    void init()
    {
        m_service = std::make_unique<FakeService>();
        m_service->listen();
        syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
        QVERIFY(m_service->waitForClient());
        // Answered by a function because one fetch asks this procedure once per node type, and
        // each type needs its own list.
        m_service->onLines("get_nodes_list", [](const Json &request) {
            return std::vector<std::string>{envelope(request, nodeList(request["data"]["type"]))};
        });
        m_service->onSuccess("get_access_route_constraint", Json::object());
        // Both flags come from the service as on, so autoRetryOffTurnsTheKillSwitchOffFirst has
        // something to turn off.
        m_service->onSuccess("get_inv_access_auto_retry",
                             Json::parse(R"({"autoRetryParams":{"autoRetry":true,"killSwitch":true}})"));
        for (const char *quiet : {"do_set_access_route_constraint", "set_inv_access_auto_retry",
                                  "save_application_mode", "do_set_connection_settings", "do_route_stop"})
            m_service->onSuccess(quiet, Json::object());
        m_service->onSuccess("do_route_start", Json::parse(R"({"routeId":41})"));
        GlobalProvider::instance().reset();
        InvisibleAccessProvider::instance().reset();
        // Cleared explicitly, so no case starts out waiting, whatever the one before it left
        // behind.
        InvisibleAccessProvider::instance().setWaitingToConnect(false);
    }

    void cleanup()
    {
        RPCClient::instance().reset();
        m_service.reset();
        GlobalProvider::instance().reset();
    }

    void fetchFillsPoolsOnceEachInServiceOrder()
    {
        auto &ia = InvisibleAccessProvider::instance();
        syncAwait(ia.fetchData());
        // A node listed as pu-capable and as master is cached once but offered in both pools.
        QCOMPARE(ia.allNodes().size(), std::size_t(6));
        QCOMPARE(ia.getNodePool(NodeRole::slave).size(), std::size_t(3));
        QCOMPARE(ia.getNodePool(NodeRole::master).front().address, std::string("10.0.0.3"));
        // The pu list reads FR, DE, FR: a country is listed once, at the place where it first
        // appears, and the result is not sorted alphabetically.
        QVERIFY(ia.getCountryPool(NodeRole::pu1) == (std::vector<std::string>{"FR", "DE"}));
        QVERIFY(ia.getCountryPool(NodeRole::master) == (std::vector<std::string>{"FR", "JP"}));
        QVERIFY(ia.getContinentPool(NodeRole::holo) == (std::vector<std::string>{"North America"}));
        // Nothing stored: every hop automatic, start on boot off; flags from the service.
        QVERIFY(ia.routeConstraint() == QuelvaneRouteConstraint());
        QVERIFY(ia.autoRetry() && ia.killSwitch());
        QCOMPARE(ia.getNodeByIP("10.0.0.4").country, std::string("JP"));
        // An address outside the cache yields a node whose country reads "unknown" instead of an
        // error. resetLetsTheRunningFetchEndWithoutEffect uses this to show that a node was not
        // stored.
        QCOMPARE(ia.getNodeByIP("192.0.2.99").country, std::string("unknown"));
    }

    void failedListChangesNothing()
    {
        auto &ia = InvisibleAccessProvider::instance();
        // Fills the cache with the six nodes that have to survive the failed fetch below.
        syncAwait(ia.fetchData());
        // Only the master list fails, while the others succeed with no nodes. A fetch that applied
        // each list as it came in would shrink the cache, so the count of six shows that the lists
        // are taken over together or not at all.
        m_service->onLines("get_nodes_list", [](const Json &request) {
            if (request["data"]["type"] == "master")
                return std::vector<std::string>{
                    R"({"reqId":")" + request["reqId"].get<std::string>() +
                    R"(","type":"procedure","errorClass":"platform","data":{"platform_code":"ERR_UNKNOWN","message":"down"}})"};
            return std::vector<std::string>{envelope(request, Json::parse(R"({"list":[]})"))};
        });
        QVERIFY_THROWS_EXCEPTION(QuelvaneAPIException, syncAwait(ia.fetchData()));
        QCOMPARE(ia.allNodes().size(), std::size_t(6));
    }

    void aSecondFetchJoinsTheRunningOne_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("both succeed") << false;
        QTest::newRow("both fail") << true;
    }
    void aSecondFetchJoinsTheRunningOne()
    {
        QFETCH(bool, fails);
        auto &ia = InvisibleAccessProvider::instance();
        // The delay holds the answers back, so the first fetch is still open when the second one
        // is started.
        m_service->onLinesAfter("get_nodes_list", std::chrono::milliseconds(80), [fails](const Json &request) {
            if (fails)
                return std::vector<std::string>{
                    R"({"reqId":")" + request["reqId"].get<std::string>() +
                    R"(","type":"procedure","errorClass":"platform","data":{"platform_code":"ERR_NETWORK"}})"};
            return std::vector<std::string>{envelope(request, nodeList(request["data"]["type"]))};
        });
        // Turns either ending into a text, so both data rows share the same comparisons. An
        // exception of another type is not caught here and fails the case.
        const auto outcome = [](QCoro::Task<void> task) {
            try {
                syncAwait(std::move(task));
                return QStringLiteral("ok");
            } catch (const QuelvaneAPIException &) {
                return QStringLiteral("platform error");
            }
        };
        auto first = ia.fetchData();
        QVERIFY(ia.isFetching());
        auto second = ia.fetchData();
        const QString expected = fails ? QStringLiteral("platform error") : QStringLiteral("ok");
        // The joining call is awaited first: it has to end with the result of the running fetch,
        // and an error has to reach both callers, not just the one that sent the questions.
        QCOMPARE(outcome(std::move(second)), expected);
        QCOMPARE(outcome(std::move(first)), expected);
        QVERIFY(!ia.isFetching());
        // One set of questions went to the service, not two.
        QCOMPARE(m_service->requestsFor("get_nodes_list").size(), std::size_t(3));
    }

    void resetLetsTheRunningFetchEndWithoutEffect()
    {
        auto &ia = InvisibleAccessProvider::instance();
        // Gives the same single node for each type. Its address is not in nodeList(), so finding
        // it later proves that an answer from here was stored.
        const auto answerWithOneNode = [](const Json &request) {
            return std::vector<std::string>{
                envelope(request, Json::parse(R"({"list":[)" + node("192.0.2.77", "IS", "Europe") + "]}"))};
        };
        m_service->onLinesAfter("get_nodes_list", std::chrono::milliseconds(80), answerWithOneNode);
        QSignalSpy changed(&ia, &InvisibleAccessProvider::changed);
        auto running = ia.fetchData();
        // The answers are still 80 ms away, so they arrive for a fetch that no longer counts.
        // isFetching() turns false at once, although the old task is still running.
        ia.reset();
        QVERIFY(!ia.isFetching());
        // The abandoned task still has to run to its end without throwing, or whoever awaits it
        // would hang or see an error.
        syncAwait(std::move(running));
        QCOMPARE(ia.getNodeByIP("192.0.2.77").country, std::string("unknown"));
        QCOMPARE(changed.count(), 0);
        // The next fetch is a fetch of its own.
        m_service->onLines("get_nodes_list", answerWithOneNode);
        syncAwait(ia.fetchData());
        QCOMPARE(ia.getNodeByIP("192.0.2.77").country, std::string("IS"));
        // Three questions from the abandoned fetch and three from the new one: the second fetch
        // did not join the first.
        QCOMPARE(m_service->requestsFor("get_nodes_list").size(), std::size_t(6));
    }

    void hopChoiceGainsOnlyThatHopInTheStoredConstraint()
    {
        auto &ia = InvisibleAccessProvider::instance();
        // The service holds a pinned Pu1; locally the user pins the Holonode by country.
        Json stored = Json::object();
        stored["routeConstraint"] = hops("10.0.0.1", nullptr);
        m_service->onSuccess("get_access_route_constraint", stored);
        QuelvaneNodeConstraint us;
        us.country = "US";
        // Returns before anything has been sent: the choice shows in routeConstraint() at once,
        // and the exchange with the service follows in the event loop, hence the waits below.
        ia.setNodeConstraint(NodeRole::holo, us);
        QCOMPARE(ia.routeConstraint().pr.country, std::optional<std::string>("US"));
        QVERIFY(m_service->waitForRequests(2));
        QTRY_COMPARE(m_service->requestsFor("do_set_access_route_constraint").size(), std::size_t(1));
        const Json sent = m_service->requestsFor("do_set_access_route_constraint").front()["data"];
        QCOMPARE(sent["command"].get<std::string>(), std::string("add"));
        // The address was known only to the service and the country only to the holder. Both are
        // in what is sent, so the stored constraint was read and the one hop added, instead of
        // being overwritten with the local state.
        QCOMPARE(sent["routeConstraint"]["pu1"]["ip"].get<std::string>(), std::string("10.0.0.1"));
        QCOMPARE(sent["routeConstraint"]["pr"]["country"].get<std::string>(), std::string("US"));
        // The merged constraint is taken over locally too, so the holder now also shows the hop
        // pinned at the service.
        QCOMPARE(ia.routeConstraint().pu1.ip, std::optional<std::string>("10.0.0.1"));
    }

    void autoRetryOffTurnsTheKillSwitchOffFirst_data()
    {
        QTest::addColumn<bool>("value");
        QTest::addColumn<QStringList>("settingTypes");
        // Two requests in a fixed order: the kill switch goes off before auto retry does, so the
        // service is not left in between with the kill switch on and auto retry off.
        QTest::newRow("off") << false << QStringList{"killSwitchOnly", "autoRetryOnly"};
        QTest::newRow("on") << true << QStringList{"autoRetryOnly"};
    }
    void autoRetryOffTurnsTheKillSwitchOffFirst()
    {
        QFETCH(bool, value);
        QFETCH(QStringList, settingTypes);
        auto &ia = InvisibleAccessProvider::instance();
        syncAwait(ia.clearReadyState()); // both flags on
        syncAwait(ia.setAutoRetry(value));
        QStringList sent;
        for (const Json &request : m_service->requestsFor("set_inv_access_auto_retry")) {
            sent << QString::fromStdString(request["data"]["settingType"].get<std::string>());
            // Holds in the "on" row as well: the autoRetryOnly request carries killSwitch false
            // even though the holder keeps its own kill switch on.
            QVERIFY(!request["data"]["autoRetryParams"]["killSwitch"].get<bool>());
        }
        QCOMPARE(sent, settingTypes);
        QCOMPARE(ia.autoRetry(), value);
        QCOMPARE(ia.killSwitch(), value); // left on when auto retry goes on; off otherwise
    }

    void connectStartsWithTheStoredConstraintAndWaits()
    {
        auto &ia = InvisibleAccessProvider::instance();
        QWidget screen;
        screen.show();
        syncAwait(ia.connectOrDisconnect(&screen));
        // The complete sequence of calls: mode and connection settings are sent first, then the
        // stored constraint is read, and the start comes last. No node list is fetched on the way.
        QVERIFY(procedures(*m_service) ==
                (std::vector<std::string>{"save_application_mode", "do_set_connection_settings",
                                          "get_access_route_constraint", "do_route_start"}));
        // The route is in the table under the id from the answer, as PENDING_START, without a
        // status event having arrived.
        const QuelvaneRoute *route = GlobalProvider::instance().routeTable().find(41);
        QVERIFY(route);
        QVERIFY(route->status == UserRouteStatus::PENDING_START);
        QVERIFY(ia.status() == UserRouteStatus::PENDING_START);
        QVERIFY(ia.isWaitingToConnect());
        // A successful start does not end the waiting by itself; the next status change does.
        ia.onStatusChanged();
        QVERIFY(!ia.isWaitingToConnect());
        QVERIFY(!currentAlert(&screen));
    }

    void duplicatedHopsAreRefusedAndWaitingEndsByTimer()
    {
        auto &ia = InvisibleAccessProvider::instance();
        QWidget screen;
        screen.show();
        QuelvaneNodeConstraint same;
        same.ip = "10.0.0.3";
        ia.setNodeConstraint(NodeRole::slave, same);
        ia.setNodeConstraint(NodeRole::master, same);
        syncAwait(ia.connectOrDisconnect(&screen));
        QVERIFY(m_service->requestsFor("do_route_start").empty());
        QVERIFY(currentAlert(&screen));
        QCOMPARE(currentAlert(&screen)->text(), QStringLiteral("Error: You have duplicated nodes"));
        // A refusal by the holder itself leaves the waiting on until the 150 ms timer ends it, in
        // contrast to refusedStartShowsTheMessageAndStopsWaiting, where the service's error ends
        // it at once.
        QVERIFY(ia.isWaitingToConnect());
        QTRY_VERIFY(!ia.isWaitingToConnect());
    }

    void refusedStartShowsTheMessageAndStopsWaiting()
    {
        auto &ia = InvisibleAccessProvider::instance();
        QWidget screen;
        screen.show();
        m_service->onError("do_route_start", "sdk",
                           Json::parse(R"({"code":1,"message":"Not enough nodes"})"));
        syncAwait(ia.connectOrDisconnect(&screen));
        QVERIFY(currentAlert(&screen));
        QCOMPARE(currentAlert(&screen)->text(), QStringLiteral("Error: Not enough nodes"));
        QVERIFY(!ia.isWaitingToConnect());
        // The failed start gave no route id, so nothing may be left in the table.
        QVERIFY(GlobalProvider::instance().routeTable().empty());
    }

    void anyOtherStatusStopsEveryRoute()
    {
        auto &ia = InvisibleAccessProvider::instance();
        // The local table knows only route 3, while the service lists route 8 too, and that one is
        // a tunnel. Two stops therefore show that the service's list is used and that the mode
        // does not matter.
        GlobalProvider::instance().mutableRouteTable().put(3, privacyRoute(3, UserRouteStatus::RECONNECTING));
        Json routes = Json::parse(R"({"routes":[]})");
        routes["routes"].push_back(privacyRoute(3, UserRouteStatus::RECONNECTING).toJson());
        QuelvaneRoute tunnel = privacyRoute(8, UserRouteStatus::ROUTE_ACTIVE);
        tunnel.mode = QuelvaneMode::tunnel;
        routes["routes"].push_back(tunnel.toJson());
        m_service->onSuccess("get_all_routes", routes);
        syncAwait(ia.connectOrDisconnect(nullptr));
        QCOMPARE(m_service->requestsFor("do_route_stop").size(), std::size_t(2));
        QVERIFY(m_service->requestsFor("do_route_start").empty());
    }

    // A loss of protection that nobody asked for stays known, across the reboot that follows a
    // lost link, until the user presses connect again or signs out.
    void aLostProtectionIsKeptUntilTheUserActs_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<ProtectionLoss>("loss");
        QTest::addColumn<bool>("byPress"); // else by signing out
        QTest::newRow("the privacy route ended") << "privacy ended" << ProtectionLoss::routeEnded << true;
        QTest::newRow("the link went while it ran") << "link lost" << ProtectionLoss::serviceLost << false;
        QTest::newRow("another feature's route ended") << "tunnel ended" << ProtectionLoss::none << true;
        // The route was already PENDING_STOP, so its end had been asked for and losing the link is
        // not recorded as a loss.
        QTest::newRow("the link went while it stopped") << "link lost stopping" << ProtectionLoss::none << false;
    }
    void aLostProtectionIsKeptUntilTheUserActs()
    {
        QFETCH(QString, event);
        QFETCH(ProtectionLoss, loss);
        QFETCH(bool, byPress);
        auto &ia = InvisibleAccessProvider::instance();
        GlobalProvider &global = GlobalProvider::instance();
        QVERIFY(ia.protectionLoss() == ProtectionLoss::none);
        QSignalSpy changed(&ia, &Provider::changed);
        QuelvaneRoute route = privacyRoute(3, event == QLatin1String("link lost stopping")
                                                  ? UserRouteStatus::PENDING_STOP
                                                  : UserRouteStatus::ROUTE_ACTIVE);
        // Another feature's route differs from the privacy route in its mode and in having no pr.
        if (event == QLatin1String("tunnel ended")) {
            route.mode = QuelvaneMode::tunnel;
            route.pr.reset();
        }
        global.mutableRouteTable().put(route.id, route);
        // Matches both "link lost" and "link lost stopping". The same signal is emitted for the
        // two, so only the route's status in the table can make the results differ.
        if (event.startsWith(QLatin1String("link lost"))) {
            emit global.protectionInDoubt();
        } else {
            route.status = UserRouteStatus::ROUTE_INACTIVE;
            emit global.routeEndedUnasked(route, false);
        }
        QVERIFY(ia.protectionLoss() == loss);
        // The holder announces a change only when a loss was recorded.
        QCOMPARE(changed.isEmpty(), loss == ProtectionLoss::none);
        // Emptying the table and resetting the holder mimic the reboot; the recorded loss has to
        // outlast both.
        global.mutableRouteTable().clear();
        ia.reset();
        QVERIFY(ia.protectionLoss() == loss);
        if (byPress)
            syncAwait(ia.connectOrDisconnect(nullptr));
        else
            ia.clearInvisibleAccess();
        QVERIFY(ia.protectionLoss() == ProtectionLoss::none);
    }

    void rolesFromPinnedAndRunningHops()
    {
        auto &ia = InvisibleAccessProvider::instance();
        syncAwait(ia.fetchData());
        QuelvaneNodeConstraint pinned;
        pinned.ip = "10.0.0.1";
        ia.setNodeConstraint(NodeRole::pu2, pinned);
        GlobalProvider::instance().mutableRouteTable().put(3, privacyRoute(3, UserRouteStatus::ROUTE_ACTIVE));
        QCOMPARE(ia.getNodeRole(ia.getNodeByIP("10.0.0.1")), std::optional<NodeRole>(NodeRole::pu2));
        QCOMPARE(ia.getNodeRole(ia.getNodeByIP("10.0.0.4")), std::optional<NodeRole>(NodeRole::master));
        QCOMPARE(ia.getNodeRole(ia.getNodeByIP("10.0.0.6")), std::optional<NodeRole>(NodeRole::holo));
        QCOMPARE(ia.getNodeRole(ia.getNodeByIP("10.0.0.5")), std::nullopt);
        QCOMPARE(ia.getConnectedNodeIP(NodeRole::holo), std::optional<std::string>("10.0.0.6"));
        // Once a platform route was started the privacy route's hops are not this screen's.
        GlobalProvider::instance().setPlatformRouteStarted(true);
        QCOMPARE(ia.getConnectedNodeIP(NodeRole::holo), std::nullopt);
        GlobalProvider::instance().setPlatformRouteStarted(false);
    }

    void mapToggleResizesTheWindow_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected");
        QTest::newRow("wide") << 1000 << 600;
        // The limit itself counts as too small: only a width above 800 fits the map. At 800 or
        // less the toggle widens the window to 1200, above it narrows the window to 600, and the
        // height stays at 720.
        QTest::newRow("exactly 800") << 800 << 1200;
        QTest::newRow("narrow") << 600 << 1200;
    }
    void mapToggleResizesTheWindow()
    {
        QFETCH(int, width);
        QFETCH(int, expected);
        QWidget window;
        window.resize(width, 720);
        QCOMPARE(InvisibleAccessProvider::screenBigEnoughForMap(&window), width > 800);
        InvisibleAccessProvider::instance().toggleMap(&window);
        QCOMPARE(window.size(), QSize(expected, 720));
    }

private:
    // Also holds the preferences file opened in initTestCase(), so it has to last as long as the
    // test object.
    PrivatePipeDir m_dir;
    std::unique_ptr<FakeService> m_service;
};

QUELVANE_TEST_MAIN(InvisibleAccessProviderTest)
#include "tst_invisible_access_provider.moc"
