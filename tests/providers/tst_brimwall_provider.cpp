// The gateway's holder against a scripted service: the interfaces in picking order without the
// local capture, what a switch-on asks to capture, a refused or failed switch-on that starts
// nothing and never counts as on, status events of other routes, and the preferences' flags.
#include "quelvane_app/providers/brimwall_provider.h"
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
#include "tests/support/test_main.h"

#include <QTemporaryDir>
#include <QTest>

using namespace std::chrono_literals;

namespace {
} // namespace

// The provider, the RPC client and the preferences outlive a single case, so init() and cleanup()
// bracket each one with a reset. init() scripts an answer for the usual procedures; a case that
// needs another outcome scripts the same procedure again, and the later answer takes the place of
// the default.
class BrimwallProviderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initShellForTests();
        logger().setStandardOutputEnabled(qEnvironmentVariableIsSet("QV_TEST_LOG"));
        // The preferences go to a file in a temporary directory, so the cases neither read nor
        // change the settings of whoever runs them.
        QuelvanePreferences::initAt(m_dir.path() + QStringLiteral("/prefs.ini"));
        // The timings are copied, changed and put back as a whole, so the fields not named here
        // keep their values. The 10 s alert is still on the window when a case reads its text
        // after a switch-on has ended.
        Config::Timings timings = Config::timings();
        timings.fetchRetryDelay = 30ms;
        timings.alertDuration = 10s;
        Config::overrideTimingsForTests(timings);
    }

    void init()
    {
        resetHolders();
        // The preferences file is shared by all cases, and theRetryFlagsLiveInThePreferences
        // writes to it, so both flags are put back to off here.
        QuelvanePreferences::setAutoReconnect(false);
        QuelvanePreferences::setKillSwitch(false);
        m_service = std::make_unique<FakeService>();
        // The service has to listen before the client starts, and the wait below makes sure the
        // link is up before a case sends its first request.
        m_service->listen();
        syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
        QVERIFY(m_service->waitForClient());
        m_service->onSuccess("get_nodes_list", Json{{"list", Json::array()}});
        m_service->onSuccess("get_access_route_constraint", Json{{"routeConstraint", nullptr}});
        m_service->onSuccess("get_inv_access_auto_retry",
                             Json{{"autoRetryParams", {{"autoRetry", false}, {"killSwitch", false}}}});
        // The list is out of order on purpose and includes the local capture entry, so passing it
        // through unchanged would fail interfacesComeBestKindFirstWithoutTheLocalCapture.
        m_service->onSuccess(
            "get_data_source",
            Json{{"list",
                  {"network_interface_lo", "local_traffic_capture", "network_interface_docker0",
                   "network_interface_wlp2s0", "network_interface_enp3s0", "network_interface_eth1"}}});
        m_service->onSuccess("get_brimwall_route_constraint", Json{{"brimwallRouteConstraint", nullptr}});
        m_service->onSuccess("do_set_brimwall_route_constraint", Json::object());
        m_service->onSuccess("save_application_mode", Json::object());
        m_service->onSuccess("do_set_connection_settings", Json::object());
        m_service->onSuccess("do_brimwall_mode_start_with_dataSources", Json{{"startResponse", true}});
        m_service->onSuccess("do_brimwall_mode_stop", Json{{"brimwallStopResponse", true}});
        // onlyTheGatewaysOwnRouteIsFollowed relies on this id: 41 is the route that counts as the
        // gateway's own.
        m_service->onSuccess("do_route_start", Json{{"routeId", 41}});
        m_window = std::make_unique<TestWindow>();
    }

    void cleanup()
    {
        // Taken down in the reverse order of init(): the window first, then the client, and the
        // service once nobody talks to it.
        m_window.reset();
        RPCClient::instance().reset();
        m_service.reset();
        resetHolders();
    }

    void interfacesComeBestKindFirstWithoutTheLocalCapture()
    {
        syncAwait(BrimwallProvider::instance().fetchData());
        // From the scripted list, enp3s0 and eth1 move to the front, followed by wlp2s0, docker0
        // and lo, while local_traffic_capture is dropped.
        QCOMPARE(BrimwallProvider::instance().dataSources(),
                 (std::vector<std::string>{"network_interface_enp3s0", "network_interface_eth1",
                                           "network_interface_wlp2s0", "network_interface_docker0",
                                           "network_interface_lo"}));
    }

    // A refused fetch waits before trying again; a reset (the session restarting) ends that wait at
    // once rather than leaving it to run out and fetch for a session that is gone.
    void aResetEndsTheRetryWaitAtOnce()
    {
        // A failing QCOMPARE returns from the function at once, so the kept timings are restored
        // by a destructor; otherwise the one-hour delay would leak into the following cases.
        struct RestoreTimings {
            Config::Timings kept = Config::timings();
            ~RestoreTimings() { Config::overrideTimingsForTests(kept); }
        } restore;
        Config::Timings timings = restore.kept;
        // With an hour to wait, the fetch cannot finish on its own while the case runs, so its
        // ending can only come from the reset.
        timings.fetchRetryDelay = 1h;
        Config::overrideTimingsForTests(timings);
        m_service->onError("get_data_source", "platform",
                           Json{{"platform_code", "ERR_NETWORK"}, {"message", "offline"}});
        // The task is held instead of awaited, because it would not return before the reset. The
        // QTRY below runs the event loop until the first request has reached the service.
        QCoro::Task<void> fetch = BrimwallProvider::instance().fetchData();
        QTRY_COMPARE(m_service->requestsFor("get_data_source").size(), std::size_t(1));
        BrimwallProvider::instance().reset();
        syncAwait(std::move(fetch), 2000);
        // Gives a wrongly repeated request time to arrive before the count is checked again.
        QTest::qWait(50);
        QCOMPARE(m_service->requestsFor("get_data_source").size(), std::size_t(1));
    }

    void aSwitchOnCapturesTheChoices_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("routerTraffic");
        QTest::addColumn<QStringList>("captured");
        // When both are chosen, the interface comes before the local capture; the arrays are
        // compared element by element, so the order counts.
        QTest::newRow("interface and router")
            << "network_interface_eth1" << true
            << QStringList{"network_interface_eth1", "local_traffic_capture"};
        QTest::newRow("interface") << "network_interface_eth1" << false
                                   << QStringList{"network_interface_eth1"};
        QTest::newRow("router only") << "" << true << QStringList{"local_traffic_capture"};
        QTest::newRow("nothing") << "" << false << QStringList{};
    }
    void aSwitchOnCapturesTheChoices()
    {
        QFETCH(QString, selected);
        QFETCH(bool, routerTraffic);
        QFETCH(QStringList, captured);
        // An empty selection makes no call at all, which leaves the holder as resetHolders() left
        // it.
        if (!selected.isEmpty())
            BrimwallProvider::instance().setDataSourceConstarint(selected.toStdString());
        BrimwallProvider::instance().setRouterTrafficCapture(routerTraffic);
        syncAwait(BrimwallProvider::instance().setBrimwallMode(m_window->screen));
        const auto requests = m_service->requestsFor("do_brimwall_mode_start_with_dataSources");
        // One request is expected in each row, including "nothing", where the start goes out with
        // an empty list and a count of 0.
        QCOMPARE(requests.size(), std::size_t(1));
        // Has to begin as an array: a default Json is null and would not equal the empty list of
        // the "nothing" row.
        Json expected = Json::array();
        for (const QString &each : captured)
            expected.push_back(each.toStdString());
        QCOMPARE(requests[0]["data"]["datasources"], expected);
        QCOMPARE(requests[0]["data"]["dataSourceCount"], Json(captured.size()));
    }

    void aRefusedSwitchOnStartsNothingQuietly()
    {
        // A well-formed answer that says no, unlike the error in aFailedSwitchOnNeverCountsAsOn:
        // this one shows no alert, that one does.
        m_service->onSuccess("do_brimwall_mode_start_with_dataSources", Json{{"startResponse", false}});
        syncAwait(BrimwallProvider::instance().connectOrDisconnect(m_window->screen));
        QVERIFY(!BrimwallProvider::instance().isModeOn());
        QVERIFY(!BrimwallProvider::instance().isSwitching());
        QVERIFY(m_service->requestsFor("do_route_start").empty());
        QVERIFY(shownAlertText(&m_window->window).isEmpty());
        QVERIFY(BrimwallProvider::instance().getRouteStatus() == UserRouteStatus::ROUTE_INACTIVE);
    }

    void aFailedSwitchOnNeverCountsAsOn()
    {
        // The mode is switched on successfully first, so the later failure has to clear a flag
        // that is already set, not merely leave it unset.
        BrimwallProvider::instance().setDataSourceConstarint("network_interface_eth1");
        syncAwait(BrimwallProvider::instance().setBrimwallMode(m_window->screen));
        QVERIFY(BrimwallProvider::instance().isModeOn());
        m_service->onError("do_brimwall_mode_start_with_dataSources", "sdk",
                           Json{{"code", 3}, {"message", "capture driver missing"}});
        syncAwait(BrimwallProvider::instance().connectOrDisconnect(m_window->screen));
        QVERIFY(!BrimwallProvider::instance().isModeOn());
        QVERIFY(m_service->requestsFor("do_route_start").empty());
        QVERIFY(shownAlertText(&m_window->window).startsWith(QStringLiteral("Error: ")));
    }

    void aStartTheServiceRefusesSwitchesTheGatewayOffAgain()
    {
        BrimwallProvider::instance().setDataSourceConstarint("network_interface_eth1");
        // Here the capture starts and only the route fails, so the holder has to undo the first
        // step: one stop request, the mode off and no route left in the definition.
        m_service->onError("do_route_start", "sdk", Json{{"code", 3}, {"message", "no nodes"}});
        syncAwait(BrimwallProvider::instance().connectOrDisconnect(m_window->screen));
        QCOMPARE(m_service->requestsFor("do_brimwall_mode_stop").size(), std::size_t(1));
        QVERIFY(!BrimwallProvider::instance().isModeOn());
        QVERIFY(!BrimwallProvider::instance().definition().quelvaneRoute);
        QCOMPARE(shownAlertText(&m_window->window), QStringLiteral("Error: no nodes"));
    }

    void onlyTheGatewaysOwnRouteIsFollowed()
    {
        BrimwallProvider::instance().setDataSourceConstarint("network_interface_eth1");
        syncAwait(BrimwallProvider::instance().connectOrDisconnect(m_window->screen));
        QCOMPARE(BrimwallProvider::instance().definition().quelvaneRoute->id, std::int64_t(41));
        // From now on a read of the stored constraint returns the definition the holder has at
        // this point, route 41 included, instead of the null from init().
        m_service->onSuccess(
            "get_brimwall_route_constraint",
            Json{{"brimwallRouteConstraint", BrimwallProvider::instance().definition().toJson(true)}});

        // Route 77 differs in id and in status, and neither may be taken over: the definition
        // keeps 41 and PENDING_START.
        QuelvaneRoute other = testRoute(77, UserRouteStatus::ROUTE_ACTIVE, true);
        syncAwait(BrimwallProvider::instance().onStatusChanged(other));
        QCOMPARE(BrimwallProvider::instance().definition().quelvaneRoute->id, std::int64_t(41));
        QVERIFY(BrimwallProvider::instance().definition().quelvaneRoute->status ==
                UserRouteStatus::PENDING_START);

        // The same status under the gateway's own id is followed, which shows that the id made the
        // difference above.
        QuelvaneRoute own = testRoute(41, UserRouteStatus::ROUTE_ACTIVE, true);
        syncAwait(BrimwallProvider::instance().onStatusChanged(own));
        QVERIFY(BrimwallProvider::instance().definition().quelvaneRoute->status ==
                UserRouteStatus::ROUTE_ACTIVE);
    }

    void theRetryFlagsLiveInThePreferences()
    {
        BrimwallProvider::instance().setAutoRetry(true);
        BrimwallProvider::instance().setKillSwitch(true);
        QVERIFY(QuelvanePreferences::getAutoReconnect() && QuelvanePreferences::getKillSwitch());
        BrimwallProvider::instance().reset();
        // The scripted service answers false for both flags, so the true values after the reset
        // can only come from the preferences.
        syncAwait(BrimwallProvider::instance().fetchRouteConstraints());
        QVERIFY(BrimwallProvider::instance().autoRetry() && BrimwallProvider::instance().killSwitch());
        // Switching auto retry off takes the kill switch with it, in the holder and in the
        // preferences alike.
        BrimwallProvider::instance().setAutoRetry(false);
        QVERIFY(!BrimwallProvider::instance().killSwitch() && !QuelvanePreferences::getKillSwitch());
        // Nothing of it reaches the service until a start sends the connection settings.
        QVERIFY(m_service->requestsFor("do_set_connection_settings").empty());
    }

private:
    // A member, so the directory with the preferences file lasts for all cases and is removed
    // along with the test object.
    QTemporaryDir m_dir;
    std::unique_ptr<FakeService> m_service;
    std::unique_ptr<TestWindow> m_window;
};

// A Q_OBJECT class in a .cpp needs the .moc include below, or its meta-object is undefined at link
// time.
QUELVANE_TEST_MAIN(BrimwallProviderTest)
#include "tst_brimwall_provider.moc"
