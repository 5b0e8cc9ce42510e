// Invisible Access against the real stand-in service: signing in and seeing the network's nodes,
// pinning the Holonode by country, connecting and disconnecting, a refused start with two hops
// on one node, a dropped route that counts down to its reconnection, a route that ends without
// the user stopping it, and the plan rules.
#include "inv_access_test_support.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/inv_access_map.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_app/utils/alert_bar.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QLabel>
#include <QScopeGuard>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// Compared in full in both directions: the route that ends unasked must show exactly this text,
// and the route stopped by the user must not. If the wording changes, update it here as well,
// because the check that it is absent would go on passing with an outdated text.
const QString kLostAlert =
    QStringLiteral("Invisible Access stopped without you asking: your traffic is no longer "
                   "protected. Connect again to restore the protection.");

// A signed-in window on the Invisible Access screen, its nodes fetched.
struct Session : EndToEnd {
    // Starts the service first, then opens the window and signs in, and gives up with false at the
    // first step that fails, so callers wrap it in QVERIFY. The wait asks for page() before its
    // refresh driver because the screen may not exist yet right after signing in. The extra
    // arguments go to the simulated service, such as a longer reconnection delay.
    bool begin(const QString &email, const QStringList &simArguments = {})
    {
        if (!startSim(simArguments)) {
            return false;
        }
        openWindow();
        // 1200 wide leaves room for the map column beside the panel; the first test checks
        // showsMap() right after begin().
        window->resize(1200, 720);
        if (!signInWithPassword(*this, email, kWait) ||
            !QTest::qWaitFor([this] { return page() && page()->refreshDriver()->completedFetches() > 0; },
                             kWait)) {
            return false;
        }
        // Entering the screen also reloads the switches; a reload still on its way would
        // overwrite what the test sets next.
        QTest::qWait(200);
        return true;
    }
    // Looked up afresh on each call, so a page that was replaced is never used through an old
    // pointer. It gives null while the screen is not there. panel(), connectLabel() and the calls
    // built on them don't check for that, so use them only once begin() has succeeded or after
    // testing page().
    InvisibleAccessPage *page() const { return window->findChild<InvisibleAccessPage *>(); }
    InvAccessLeft *panel() const { return page()->panel(); }
    QString connectLabel() const { return panel()->connectButton()->label(); }
    QString alert() const { return shownAlertText(window); }
    // The id the service gave the running route, read from the shared route table, or -1 without a
    // privacy route. Tests pass it to drop-route, so they have to read it while the route is still
    // listed.
    std::int64_t routeId() const
    {
        const auto route = GlobalProvider::instance().getPrivacyRoute();
        return route ? route->id : -1;
    }
};

// Names the hops now marked on the map. Nodes that fill no hop have an empty label and are left
// out, so without route or pins the list is empty. Sorting makes the result independent of the
// order of the nodes: a full route gives Holonode, Master, Pu1, Pu2, Slave, which is not the order
// of the traffic.
QStringList hopLabels()
{
    QStringList labels;
    for (const MapNode &node : InvAccessMap::mapNodes()) {
        if (!node.label.isEmpty()) {
            labels << node.label;
        }
    }
    labels.sort();
    return labels;
}
} // namespace

// Each test builds its own Session on the stack, so window and service start anew, while the
// providers are singletons shared by all tests in the process. That is why init() resets the
// Invisible Access state before every test and every data row.
class TestInvisibleAccessEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Config::Timings timings = endToEndTimings();
        // The refused start below sees the button in its waiting state and then waits for that
        // state to lapse by itself, so this time has to be long enough to be observed and well
        // below kWait.
        timings.waitingStatus = 400ms;
        prepareEndToEndRun(timings);
    }
    void init() { resetInvisibleAccess(); }

    // Walks one whole connection: choose a country, start, compare what panel and map show with
    // the node pool, then stop. The expected country is read from the dialog instead of being
    // written down, so the test follows whatever pool the service offers.
    void connectWithAPinnedHolonodeAndDisconnect()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("alice@quelvane.example")));
        QVERIFY(s.page()->showsMap());
        QVERIFY(InvisibleAccessProvider::instance().allNodes().size() >= 60);
        // The map gets one marker per node of the pool, whether it is used or not; only the labels
        // tell the hops apart.
        QCOMPARE(InvAccessMap::mapNodes().size(), InvisibleAccessProvider::instance().allNodes().size());
        QVERIFY(hopLabels().isEmpty());

        // Pin the Holonode to the pool's second country.
        QTest::mouseClick(s.panel()->selectTargetCountryButton(), Qt::LeftButton);
        QVModal *dialog = openSelectDialog(s.window);
        QVERIFY(dialog);
        // Entry 0 is Automatic and is marked while nothing is pinned. The countries start at 1, so
        // index 2 is the second one.
        QCOMPARE(dialogMarkedEntry(dialog), 0);
        const QString country = dialogEntries(dialog).at(2);
        pickDialogEntry(dialog, 2);
        QCOMPARE(InvisibleAccessProvider::instance().routeConstraint().hop(NodeRole::holo).country,
                 std::optional(country.toStdString()));
        QVERIFY(plainText(s.panel()->addressText()->text()).endsWith(QStringLiteral("Country: ") + country));
        // The choice reaches the service before the start reads the stored constraint back.
        QTest::qWait(200);

        // A slow start keeps the button waiting until the service has answered.
        QVERIFY(SimLauncher::ctl(
                    {QStringLiteral("latency"), QStringLiteral("300"), QStringLiteral("do_route_start")})
                    .exitCode == 0);
        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.connectLabel(), QStringLiteral("Waiting..."), kWait);
        QVERIFY(!s.panel()->connectButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(
            InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(s.connectLabel(), QStringLiteral("Disconnect"), kWait);
        QCOMPARE(s.panel()->statusText()->text(), QStringLiteral("Status: Connected"));

        // An optional that holds the exit's address only while connected. QVERIFY leaves the test
        // when it is empty, which protects the dereferences below.
        const auto publicIp = InvisibleAccessProvider::instance().getConnectedNodeIP(NodeRole::holo);
        QVERIFY(publicIp);
        QCOMPARE(QString::fromStdString(InvisibleAccessProvider::instance().getNodeByIP(*publicIp).country),
                 country);
        // The same field that showed the selected target now shows the address the traffic leaves
        // from. Its country has to be the pinned one, which proves that the service honoured the
        // stored constraint.
        QCOMPARE(plainText(s.panel()->addressText()->text()),
                 QStringLiteral("Your public IP is: %1\nCountry: %2")
                     .arg(QString::fromStdString(*publicIp), country));
        QCOMPARE(hopLabels(),
                 QStringList({QStringLiteral("Holonode"), QStringLiteral("Master"), QStringLiteral("Pu1"),
                              QStringLiteral("Pu2"), QStringLiteral("Slave")}));
        QVERIFY(!s.panel()->selectTargetCountryButton()->isEnabled());

        // The same button stops the route. The target country can be chosen again only after the
        // route has ended.
        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.connectLabel(), QStringLiteral("Connect"), kWait);
        QCOMPARE(s.panel()->statusText()->text(), QStringLiteral("Status: Disconnected"));
        QVERIFY(s.panel()->selectTargetCountryButton()->isEnabled());
    }

    // Pins Pu1 and Pu2 to the same address, so that no valid route is possible. The pool of Pu1
    // must not be empty, as its first node is taken. The pause after each change gives the service
    // time to store it before the next one, since a start reads the stored constraint back.
    void twoHopsOnOneNodeAreRefusedAtTheStart()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("alice@quelvane.example")));
        const std::string address =
            InvisibleAccessProvider::instance().getNodePool(NodeRole::pu1).front().address;
        QuelvaneNodeConstraint pin;
        pin.ip = address;
        InvisibleAccessProvider::instance().setNodeConstraint(NodeRole::pu1, pin);
        QTest::qWait(150);
        InvisibleAccessProvider::instance().setNodeConstraint(NodeRole::pu2, pin);
        QTest::qWait(150);

        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.alert(), QStringLiteral("Error: You have duplicated nodes"), kWait);
        // The button already waits when the refusal arrives, because the click sets that state
        // before the outcome is known. A refusal does not clear it at once, so the test looks for
        // Waiting... here and for Connect only later.
        QCOMPARE(s.connectLabel(), QStringLiteral("Waiting..."));
        // Nothing was started; the waiting state ends by itself.
        QCOMPARE(s.routeId(), std::int64_t(-1));
        QTRY_COMPARE_WITH_TIMEOUT(s.connectLabel(), QStringLiteral("Connect"), kWait);
        QVERIFY(InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_INACTIVE);
    }

    // Auto retry has to be on before the route starts, otherwise a drop ends the route instead of
    // leading to a reconnection. The 4000 ms delay keeps the service from restoring the route
    // before the countdown has been inspected and pressed.
    void aDroppedRouteCountsDownToItsReconnection()
    {
        Session s;
        QVERIFY(s.begin(QStringLiteral("alice@quelvane.example"),
                        {QStringLiteral("--reconnect-delay-ms"), QStringLiteral("4000")}));
        QVERIFY(!s.panel()->autoRetryCheckbox()->isChecked());
        QTest::mouseClick(s.panel()->autoRetryCheckbox(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(InvisibleAccessProvider::instance().autoRetry(), kWait);
        QTest::qWait(100);

        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        QVERIFY(SimLauncher::ctl({QStringLiteral("drop-route"), QString::number(s.routeId())}).exitCode == 0);

        QTRY_VERIFY_WITH_TIMEOUT(s.panel()->countdownButton(), kWait);
        // The countdown button exists only while the route is being retried, hence the wait before
        // the pointer is taken. It is gone after the press below, so the pointer must not be used
        // past that point.
        QVCountdownButton *countdown = s.panel()->countdownButton();
        QTRY_VERIFY_WITH_TIMEOUT(countdown->button()->label().startsWith(QStringLiteral("Retrying in ")),
                                 kWait);
        QCOMPARE(s.panel()->statusText()->text(), QStringLiteral("Status: Reconnecting..."));
        QCOMPARE(countdown->button()->type(), QVButtonType::secondary);

        // Pressing it stops every route; the user asked for that, so no loss is reported.
        QTest::mouseClick(countdown->button(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(s.connectLabel(), QStringLiteral("Connect"), kWait);
        QVERIFY(!s.panel()->countdownButton());
        // An alert could still arrive after the label has changed. The pause gives it time, so the
        // check that follows doesn't pass merely by being early.
        QTest::qWait(200);
        QVERIFY(s.alert() != kLostAlert);
    }

    // Two ways to lose a route without asking: the service drops it while auto retry is off, or
    // the service itself goes away and comes back without the route. Both must end in the same
    // alert and the same status.
    void aRouteThatEndsUnaskedRaisesAnAlertThatStays_data()
    {
        QTest::addColumn<bool>("restartService");
        QTest::newRow("dropped without auto retry") << false;
        QTest::newRow("service restarted") << true;
    }
    void aRouteThatEndsUnaskedRaisesAnAlertThatStays()
    {
        QFETCH(bool, restartService);
        // Ordinary alerts go quickly here, so that one that stays shows.
        const Config::Timings before = Config::timings();
        Config::Timings quick = before;
        quick.alertDuration = 300ms;
        Config::overrideTimingsForTests(quick);
        // Declared before the Session, so it runs after the Session is destroyed, and it also runs
        // when a QVERIFY leaves the test early. The old timings are captured by value. Without the
        // guard the 300 ms alerts would leak into later tests, which compare alert texts after a
        // click.
        const auto restore = qScopeGuard([before] { Config::overrideTimingsForTests(before); });
        Session s;
        QVERIFY(s.begin(QStringLiteral("alice@quelvane.example")));
        QTest::mouseClick(s.panel()->connectButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(
            InvisibleAccessProvider::instance().status() == UserRouteStatus::ROUTE_ACTIVE, kWait);

        // Stopping the service takes its route along; startSim() then brings up a new one for the
        // window that is still open. The window is not opened again, so the alert has to come from
        // the running application noticing the loss.
        if (restartService) {
            s.sim.stop();
            QVERIFY(s.startSim());
        } else {
            QVERIFY(SimLauncher::ctl({QStringLiteral("drop-route"), QString::number(s.routeId())}).exitCode ==
                    0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(s.alert(), kLostAlert, kWait);
        // page() is tested first because panel() goes through it without a check, and the
        // condition is polled while the screen may be changing.
        QTRY_VERIFY_WITH_TIMEOUT(
            s.page() && s.panel()->statusText()->text() == QStringLiteral("Status: Disconnected"), kWait);
        // It outlasts an ordinary alert and goes when the user says so.
        AlertBar *bar = s.window->findChild<AlertBar *>();
        QVERIFY(bar && bar->keptUntilDismissed());
        // 600 ms is twice the 300 ms set for ordinary alerts, so an alert with the usual lifetime
        // would have gone by now.
        QTest::qWait(600);
        QCOMPARE(s.alert(), kLostAlert);
        QTest::mouseClick(bar->okButton(), Qt::LeftButton);
        QTRY_COMPARE(s.alert(), QString());
        // Nothing the user chose is shown as the target.
        QVERIFY(plainText(s.panel()->addressText()->text()).endsWith(QStringLiteral("Country: Automatic")));
    }

    // One account per plan. An empty refusal means that the kill switch is accepted. The Pexa row
    // expects the complaint about auto reconnect and not the one about the plan: auto retry was
    // refused just before and is still off, and that is checked ahead of the plan.
    void planRules_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("autoRetryAllowed");
        QTest::addColumn<QString>("killSwitchRefusal");
        QTest::newRow("Pexa") << "dave@quelvane.example" << false
                              << "Kill switch requires auto reconnect to be enabled";
        QTest::newRow("Monra") << "frank@quelvane.example" << true
                               << "This feature requires Vireth or higher plan";
        QTest::newRow("Duskel") << "alice@quelvane.example" << true << "";
    }
    void planRules()
    {
        QFETCH(QString, email);
        QFETCH(bool, autoRetryAllowed);
        QFETCH(QString, killSwitchRefusal);
        Session s;
        QVERIFY(s.begin(email));
        QTest::mouseClick(s.panel()->autoRetryCheckbox(), Qt::LeftButton);
        if (!autoRetryAllowed) {
            QCOMPARE(s.alert(), QStringLiteral("This feature requires Monra or higher plan"));
            QVERIFY(!s.panel()->autoRetryCheckbox()->isChecked());
        } else {
            QCOMPARE(s.alert(), QString());
            QTRY_VERIFY_WITH_TIMEOUT(InvisibleAccessProvider::instance().autoRetry(), kWait);
        }
        QTest::qWait(100);
        QTest::mouseClick(s.panel()->killSwitchCheckbox(), Qt::LeftButton);
        // Compared without waiting, since a refusal shows within the click. In the Pexa row an
        // alert is already up from the first click, so the new text has to replace it.
        QCOMPARE(s.alert(), killSwitchRefusal);
        // A refused box springs back to unchecked, an accepted one stays checked, so one
        // comparison covers the three plans.
        QCOMPARE(s.panel()->killSwitchCheckbox()->isChecked(), killSwitchRefusal.isEmpty());
        if (killSwitchRefusal.isEmpty()) {
            QTRY_VERIFY_WITH_TIMEOUT(InvisibleAccessProvider::instance().killSwitch(), kWait);
        }
    }
};

QUELVANE_TEST_MAIN(TestInvisibleAccessEndToEnd)
#include "tst_invisible_access_end_to_end.moc"
