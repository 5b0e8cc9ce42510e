// Brimwall against the real stand-in service: the gateway captures a chosen interface and the
// router traffic through a route with a pinned Holonode, and stops both again; a double press
// starts one route and keeps the user on the screen while it switches; a refused switch-on starts
// nothing; a route stop that fails still switches the gateway off; the retry switches live in the
// preferences and are cleared for the Pexa plan.
#include "quelvane_app/components/frame/clickable_text.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/brimwall/brimwall_advanced_customization.h"
#include "quelvane_app/screens/brimwall/brimwall_left.h"
#include "quelvane_app/screens/brimwall/brimwall_page.h"
#include "quelvane_app/screens/brimwall/data_source_dialog.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_models/quelvane_entity.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/shell/shell_test_support.h"
#include "tests/sim/json_compare.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// True only when the command exits with code 0. The tests wrap it in QVERIFY, so a fault or delay
// the service did not accept stops the test there instead of letting it go on under the wrong
// conditions.
bool ctl(const QStringList &arguments)
{
    return SimLauncher::ctl(arguments).exitCode == 0;
}

// Takes a single command word without arguments. A failed command gives a default Json, so the
// parser only sees the output of a command that worked.
Json ctlJson(const QString &command)
{
    const SimLauncher::CtlResult result = SimLauncher::ctl({command});
    return result.exitCode == 0 ? Json::parse(result.out.toStdString()) : Json();
}

// The routes the service runs that have not ended.
int runningRoutes()
{
    int count = 0;
    // A route without a status field reads as an empty string and counts as running. One
    // ROUTE_INACTIVE entry and one without a status add 0 + 1 and give 1.
    for (const Json &route : ctlJson(QStringLiteral("routes")))
        count += route.value("status", "") != "ROUTE_INACTIVE" ? 1 : 0;
    return count;
}

// A signed-in window on the Brimwall screen with the interfaces and nodes fetched.
struct Session : EndToEnd {
    // Stops at the first step that fails. The order matters: the service must be up before the
    // window opens, and the sign-in comes before the move to the Brimwall screen. The other
    // helpers may be used only after this returned true.
    bool begin(const QString &email = QStringLiteral("alice@quelvane.example"))
    {
        if (!startSim())
            return false;
        openWindow();
        window->resize(1000, 1100);
        if (!signInWithPassword(*this, email, kWait))
            return false;
        AppRouterProvider::instance().navigateTo(AppRoute::brimwall);
        return QTest::qWaitFor(
            [this] {
                // page() is tested first because findChild gives null until the screen exists. The
                // two lists must be filled as well, since the tests click the first dialog entry
                // and call front() on the interfaces and on a node pool.
                return page() && page()->refreshDriver()->completedFetches() > 0 &&
                       !BrimwallProvider::instance().dataSources().empty() &&
                       !InvisibleAccessProvider::instance().allNodes().empty();
            },
            kWait);
    }

    // Looked up again on each call, so no pointer to a replaced page is kept. panel(), status()
    // and the helpers below use the result without a null check.
    BrimwallPage *page() const { return window->findChild<BrimwallPage *>(); }
    BrimwallLeft *panel() const { return page()->panel(); }
    QString status() const { return panel()->statusText()->text(); }
    QString alert() const { return shownAlertText(window); }

    // Picks entry `index` of the select dialog that opens next (not `previous`, held weakly: a
    // new dialog may take the address of one already deleted).
    bool pick(int index, const QPointer<QVModal> &previous = {})
    {
        // Filled by the lambda through its reference capture, so after a successful wait it holds
        // the dialog that passed the test.
        SelectDialog *dialog = nullptr;
        // A null `previous` accepts whichever select dialog is open. That covers the default
        // argument as well as an earlier dialog that has been deleted, because QPointer then turns
        // null.
        const auto newDialogShown = [&] {
            dialog = openSelectDialog(window);
            return dialog && (previous.isNull() || dialog != previous.data());
        };
        if (!QTest::qWaitFor(newDialogShown, kWait))
            return false;
        return clickSelectEntry(dialog, index);
    }

    // The first interface chosen in the dialog, with the router traffic.
    bool chooseInterfaceAndRouterTraffic()
    {
        // The clicks build up the choice inside the dialog, and the OK button comes last to
        // confirm it. The result is read from the provider, not from the dialog, so true means the
        // choice has arrived there.
        DataSourceDialog *dialog = panel()->openDataSourceDialog();
        QTest::mouseClick(dialog->entry(0), Qt::LeftButton);
        QTest::mouseClick(dialog->routerTrafficCheckbox(), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        return BrimwallProvider::instance().routerTraffic() &&
               !BrimwallProvider::instance().selectedDataSource().empty();
    }

    // Call it only while disconnected, because the same button also disconnects. It waits for the
    // status text alone; the button label and the switching flag are waited for separately by
    // tests that need them.
    bool connectAndWait()
    {
        QTest::mouseClick(panel()->connectButton(), Qt::LeftButton);
        return QTest::qWaitFor([this] { return status() == QStringLiteral("Status: Connected"); }, kWait);
    }
};
} // namespace

// Each test makes its own Session, but the providers and the preferences are reached through
// static calls, so checks here read the same state the screen works on.
class TestBrimwallEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The shared end-to-end timings with one value replaced. The change has to come before
        // prepareEndToEndRun(), which receives the finished set.
        Config::Timings timings = endToEndTimings();
        timings.waitingStatus = 3s;
        prepareEndToEndRun(timings);
    }
    void init()
    {
        // Qt Test runs init() before each test function. The retry test switches both preferences
        // on, so if it stopped halfway the next test would otherwise begin with them set.
        QuelvanePreferences::setAutoReconnect(false);
        QuelvanePreferences::setKillSwitch(false);
    }

    void capturesAnInterfaceAndTheRouterTrafficThroughAPinnedHolonode()
    {
        Session s;
        QVERIFY(s.begin());
        // Interfaces of the better kinds first; the local capture is the router-traffic switch.
        QCOMPARE(BrimwallProvider::instance().dataSources().front(),
                 std::string("network_interface_enp0s31f6"));
        // find() returning end() means the local capture is not offered as an interface. It still
        // appears in the gateway's sources below, put there by the router traffic checkbox.
        QVERIFY(std::find(BrimwallProvider::instance().dataSources().begin(),
                          BrimwallProvider::instance().dataSources().end(),
                          "local_traffic_capture") == BrimwallProvider::instance().dataSources().end());
        QVERIFY(s.chooseInterfaceAndRouterTraffic());
        QCOMPARE(BrimwallProvider::instance().selectedDataSource(),
                 std::string("network_interface_enp0s31f6"));
        // The panel shows a readable name in place of the identifier: network_interface_enp0s31f6
        // becomes enp0s31f6 (Ethernet).
        QVERIFY(s.panel()->dataSourceText()->text().contains(QStringLiteral("enp0s31f6 (Ethernet)")));

        // The Holonode pinned to a node in the editor.
        QTest::mouseClick(s.panel()->customizeNodesButton(), Qt::LeftButton);
        // The editor is there only some time after the click, and the next line dereferences it.
        QTRY_VERIFY_WITH_TIMEOUT(s.panel()->editor(), kWait);
        QTest::mouseClick(s.panel()->editor()->hopButton(NodeRole::holo), Qt::LeftButton);
        // Remembered before the first pick, because choosing by node IP opens a second select
        // dialog. Without it the second pick could click an entry in the first dialog while that
        // is still open.
        const QPointer<QVModal> first = openSelectDialog(s.window);
        QVERIFY(s.pick(3)); // by node IP
        QVERIFY(s.pick(0, first));
        // Entry 0 of the second dialog is expected to be the front node of the holo pool, so its
        // address is what the constraint must hold.
        const std::string pinned =
            InvisibleAccessProvider::instance().getNodePool(NodeRole::holo).front().address;
        QTRY_COMPARE_WITH_TIMEOUT(BrimwallProvider::instance().getNodeConstraint(NodeRole::holo).ip,
                                  std::optional<std::string>(pinned), kWait);

        QVERIFY(s.connectAndWait());
        // Asked from the service itself, so the checks do not depend on what the app believes.
        const Json gateway = ctlJson(QStringLiteral("gateway"));
        QCOMPARE(gateway["on"], Json(true));
        // Arrays compare in order: the chosen interface comes first and the local capture second.
        QCOMPARE(gateway["dataSources"],
                 Json::array({"network_interface_enp0s31f6", "local_traffic_capture"}));
        QCOMPARE(runningRoutes(), 1);
        // The constraint was only the request; this checks that the connected route really uses
        // the pinned node.
        QCOMPARE(BrimwallProvider::instance().getConnectedNodeIP(NodeRole::holo),
                 std::optional<std::string>(pinned));
        QVERIFY(
            s.panel()->editor()->hopButton(NodeRole::holo)->label().contains(QString::fromStdString(pinned)));
        // Polled, because the status text can say Connected before the button has its new label.
        QTRY_COMPARE_WITH_TIMEOUT(s.panel()->connectButton()->label(), QStringLiteral("Disconnect"), kWait);
        QVERIFY(!s.panel()->changeDataSourceButton()->isEnabled());
        // The service knows the gateway runs.
        QVERIFY(BrimwallProvider::instance().definition().quelvaneRoute.has_value());

        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status(), QStringLiteral("Status: Disconnected"), kWait);
        // The macro runs the command again on each try, so it follows the gateway until it is off.
        // The route count is read once after that and must already be 0.
        QTRY_COMPARE_WITH_TIMEOUT(ctlJson(QStringLiteral("gateway"))["on"], Json(false), kWait);
        QCOMPARE(runningRoutes(), 0);
        QVERIFY(!BrimwallProvider::instance().definition().quelvaneRoute);
        QVERIFY(!BrimwallProvider::instance().isModeOn());
        QVERIFY(s.alert().isEmpty());
    }

    void aDoublePressStartsOneRouteAndTheScreenWaitsForIt()
    {
        Session s;
        QVERIFY(s.begin());
        QVERIFY(s.chooseInterfaceAndRouterTraffic());
        // A slow switch-on leaves time for the second press and for a try to leave.
        QVERIFY(ctl({QStringLiteral("latency"), QStringLiteral("400"),
                     QStringLiteral("do_brimwall_mode_start_with_dataSources")}));
        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        // Checked straight after the click without waiting, so the flag, the disabled button and
        // the label must all be set within the click itself.
        QVERIFY(BrimwallProvider::instance().isSwitching());
        QVERIFY(!s.panel()->connectButton()->isEnabled());
        QCOMPARE(s.panel()->connectButton()->label(), QStringLiteral("Connecting..."));
        // A second press that reaches the holder anyway is ignored.
        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        // The click above lands on a disabled button and goes no further. This direct call passes
        // the button by and tests the provider's own guard.
        auto second = BrimwallProvider::instance().connectOrDisconnect(s.panel());
        // Leaving during a switch is refused with an exception, which is what keeps the user on
        // this screen.
        QVERIFY_THROWS_EXCEPTION(NavigateError,
                                 AppRouterProvider::instance().navigateTo(AppRoute::invisibleAccess));

        QTRY_COMPARE_WITH_TIMEOUT(s.status(), QStringLiteral("Status: Connected"), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!BrimwallProvider::instance().isSwitching(), kWait);
        QTest::qWait(300); // a second start would have been answered by now
        QCOMPARE(runningRoutes(), 1);

        // Takes the delay away before the switch-off is tested.
        QVERIFY(ctl({QStringLiteral("clear-faults")}));
        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.status(), QStringLiteral("Status: Disconnected"), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!BrimwallProvider::instance().isSwitching(), kWait);
        // Once both switches are done, the router must hold no wait for this screen any more.
        QVERIFY(!AppRouterProvider::instance().iswaitingToConnect(AppRoute::brimwall));
    }

    void aRefusedSwitchOnStartsNothingAndAFailedStopStillSwitchesOff()
    {
        Session s;
        QVERIFY(s.begin());
        QVERIFY(s.chooseInterfaceAndRouterTraffic());

        // The refusal applies once, so the connectAndWait() further down succeeds without clearing
        // the fault.
        QVERIFY(ctl({QStringLiteral("fail"), QStringLiteral("do_brimwall_mode_start_with_dataSources"),
                     QStringLiteral("sdk"), QStringLiteral("3"), QStringLiteral("capture driver missing"),
                     QStringLiteral("--times"), QStringLiteral("1")}));
        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(s.alert().startsWith(QStringLiteral("Error: ")), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!BrimwallProvider::instance().isSwitching(), kWait);
        // The refused switch-on must leave no half-started state: mode off, no route, and the
        // status back at Disconnected.
        QVERIFY(!BrimwallProvider::instance().isModeOn());
        QCOMPARE(runningRoutes(), 0);
        QCOMPARE(s.status(), QStringLiteral("Status: Disconnected"));

        QVERIFY(s.connectAndWait());
        QVERIFY(ctl({QStringLiteral("fail"), QStringLiteral("do_route_stop"), QStringLiteral("generic"),
                     QStringLiteral("BUSY"), QStringLiteral("--times"), QStringLiteral("1")}));
        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        // The full text is compared. It does not begin with "Error: ", so an alert left from the
        // refused switch-on cannot satisfy this wait.
        QTRY_COMPARE_WITH_TIMEOUT(s.alert(), QStringLiteral("Unknown error, please try again."), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!BrimwallProvider::instance().isSwitching(), kWait);
        // Read once after the switching flag has dropped: by then the gateway must be off and the
        // route gone from the definition, although the route stop was refused.
        QCOMPARE(ctlJson(QStringLiteral("gateway"))["on"], Json(false));
        QVERIFY(!BrimwallProvider::instance().definition().quelvaneRoute);
    }

    void theRetrySwitchesLiveInThePreferencesAndArePexaFree()
    {
        Session s;
        QVERIFY(s.begin());
        // Auto retry goes on first because the kill switch depends on it. Provider and preferences
        // are both checked, so a change that stayed in memory would be noticed.
        QTest::mouseClick(s.panel()->autoRetryCheckbox(), Qt::LeftButton);
        QTest::mouseClick(s.panel()->killSwitchCheckbox(), Qt::LeftButton);
        QVERIFY(BrimwallProvider::instance().autoRetry() && BrimwallProvider::instance().killSwitch());
        QVERIFY(QuelvanePreferences::getAutoReconnect() && QuelvanePreferences::getKillSwitch());
        // Auto retry off takes the kill switch along.
        QTest::mouseClick(s.panel()->autoRetryCheckbox(), Qt::LeftButton);
        QVERIFY(!BrimwallProvider::instance().killSwitch() && !QuelvanePreferences::getKillSwitch());
        // Auto retry does not bring the kill switch back, so both need a click. The pair goes from
        // on/on to off/off, then on/off, then on/on, which gives the plan change two switches to
        // clear.
        QTest::mouseClick(s.panel()->autoRetryCheckbox(), Qt::LeftButton);
        QTest::mouseClick(s.panel()->killSwitchCheckbox(), Qt::LeftButton);
        QVERIFY(QuelvanePreferences::getKillSwitch());

        QVERIFY(ctl({QStringLiteral("set-plan"), QStringLiteral("Pexa")}));
        // The account is tested before its plan is read, as there may be none. The plan must
        // arrive first; the switches are cleared in response and get their own wait.
        QTRY_VERIFY_WITH_TIMEOUT(AuthProvider::instance().currentAccount() &&
                                     AuthProvider::instance().currentAccount()->planType ==
                                         QuelvanePlanType::Pexa,
                                 kWait);
        QTRY_VERIFY_WITH_TIMEOUT(
            !BrimwallProvider::instance().autoRetry() && !BrimwallProvider::instance().killSwitch(), kWait);
        QVERIFY(!QuelvanePreferences::getAutoReconnect() && !QuelvanePreferences::getKillSwitch());
        QVERIFY(!s.panel()->autoRetryCheckbox()->isChecked());
        // Under Pexa the click brings up the plan message, and the alert is read without waiting,
        // so it must appear within the click.
        QTest::mouseClick(s.panel()->autoRetryCheckbox(), Qt::LeftButton);
        QCOMPARE(s.alert(), QStringLiteral("This feature requires Monra or higher plan"));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so the generated moc code has to be included after
// it; without that the meta-object would be missing at link time.
QUELVANE_TEST_MAIN(TestBrimwallEndToEnd)
#include "tst_brimwall_end_to_end.moc"
