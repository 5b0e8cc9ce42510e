// The Brimwall panel over a scripted service, where it differs from the Invisible Access panel it
// shares its rows with: no waiting state, the connect button and the choices by the gateway's
// route, the countdown's press that switches the gateway off, the node editor only from Monra up,
// and the retry switches cleared for the Pexa plan alone.
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/screens/brimwall/brimwall_advanced_customization.h"
#include "quelvane_app/screens/brimwall/brimwall_left.h"
#include "quelvane_config/config.h"
#include "quelvane_models/brimwall_route_constraint.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "tests/invisible_access/inv_access_test_support.h"
#include "tests/shell/client_metatypes.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace {

// The panel in a window, over a service that stores a gateway definition whose route has the
// id that setPrivacyRoute puts into the route table.
struct Panel {
    // Declared before the window, so it is destroyed after it: the panel's widgets are gone before
    // the link they talk through.
    InvAccessLink link;
    TestWindow window;
    // Owned by window.screen through Qt's parent tree once the layout takes it in, so nothing here
    // deletes it.
    BrimwallLeft *panel = nullptr;

    Panel()
    {
        QuelvaneRoute route;
        // The countdown case expects this id again in the data of do_route_stop.
        route.id = 7;
        route.status = UserRouteStatus::PENDING_START;
        route.mode = QuelvaneMode::privacy;
        BrimwallRouteConstraint definition;
        definition.quelvaneRoute = route;
        definition.dataSource = "network_interface_eth0";
        Json data = Json::object();
        data["brimwallRouteConstraint"] = definition.toJson(true);
        // The answer must be scripted before fetchRouteConstraints() below asks for it.
        link.service.onSuccess("get_brimwall_route_constraint", data);
        link.fetch();
        // Blocks until the provider holds the definition, so the panel is built with its data
        // source already known. The definition's own PENDING_START does not reach the status line:
        // with no route in the route table, the "idle" row still reads "Disconnected".
        syncAwait(BrimwallProvider::instance().fetchRouteConstraints());
        panel = new BrimwallLeft(window.screen);
        (new QVBoxLayout(window.screen))->addWidget(panel);
        // Qt reports isVisible() as false for a widget that was never shown, and several cases
        // check it.
        panel->show();
    }
    QString alert() { return shownAlertText(&window.window); }
};
} // namespace

class TestBrimwallPanel : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Everything here runs once, ahead of all cases. A QVERIFY that fails in initTestCase()
        // keeps Qt Test from running any of them.
        initShellForTests();
        logger().setStandardOutputEnabled(false);
        QVERIFY(m_prefs.isValid());
        // The preferences go to a file in the temporary directory, so the cases neither read nor
        // change those of the user who runs them. This has to come before init() first writes a
        // switch.
        QuelvanePreferences::initAt(m_prefs.filePath(QStringLiteral("prefs.ini")));
        Config::Timings timings;
        // Long enough for an alert to be still on screen when customizeNodes() reads its text.
        timings.alertDuration = 10s;
        timings.countdownTick = 150ms;
        Config::overrideTimingsForTests(timings);
    }
    void init()
    {
        // Qt Test calls init() before each data row, not just each function. The preferences file
        // outlives a row, so a switch left on by one case would show in the next without the two
        // resets here.
        resetInvisibleAccess();
        signInWithPlan(QuelvanePlanType::Duskel);
        QuelvanePreferences::setAutoReconnect(false);
        QuelvanePreferences::setKillSwitch(false);
    }

    void connectButton_data()
    {
        // The optional keeps "not listed" apart from each real status, and the choice buttons are
        // expected to be enabled for that empty value alone.
        QTest::addColumn<std::optional<UserRouteStatus>>("status"); // none: the route is not listed
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QVButtonType>("type");
        QTest::addColumn<bool>("enabled");
        using S = UserRouteStatus;
        QTest::newRow("idle") << std::optional<S>() << "Status: Disconnected"
                              << "Connect" << QVButtonType::primary << true;
        // A route that is still starting leaves the button enabled. Of the four rows, only
        // "stopping" expects it disabled.
        QTest::newRow("starting") << std::optional(S::PENDING_START) << "Status: Connecting..."
                                  << "Connecting..." << QVButtonType::secondary << true;
        QTest::newRow("active") << std::optional(S::ROUTE_ACTIVE) << "Status: Connected"
                                << "Disconnect" << QVButtonType::secondary << true;
        QTest::newRow("stopping") << std::optional(S::PENDING_STOP) << "Status: Disconnecting..."
                                  << "Disconnecting..." << QVButtonType::secondary << false;
    }
    void connectButton()
    {
        QFETCH(std::optional<UserRouteStatus>, status);
        QFETCH(QString, statusText);
        QFETCH(QString, label);
        QFETCH(QVButtonType, type);
        QFETCH(bool, enabled);
        // The panel is built before the route appears, so the checks below also show that a panel
        // already on screen follows the route table.
        Panel p;
        if (status) {
            setPrivacyRoute(*status, {}, testnet::holoCanada);
        }
        QCOMPARE(p.panel->statusText()->text(), statusText);
        // The countdown button does not exist in these four states, so the accessor gives null
        // rather than a hidden widget.
        QVERIFY(!p.panel->countdownButton());
        QCOMPARE(p.panel->connectButton()->label(), label);
        QCOMPARE(p.panel->connectButton()->type(), type);
        QCOMPARE(p.panel->connectButton()->isEnabled(), enabled);
        // The interface and the target country can only be chosen while nothing runs.
        QCOMPARE(p.panel->selectTargetCountryButton()->isEnabled(), !status);
        QCOMPARE(p.panel->changeDataSourceButton()->isEnabled(), !status);
        // "eth0" is the tail of the definition's data source, "network_interface_eth0".
        QVERIFY(p.panel->dataSourceText()->text().contains(QStringLiteral("eth0")));
    }

    void theCountdownsPressSwitchesTheGatewayOff()
    {
        Panel p;
        // Scripted before the route turns to RECONNECTING, so the answer is ready whenever the
        // panel asks. The 3000 ms become "Retrying in 3s" on the button.
        p.link.service.onSuccess("get_auto_reconnect_status", reconnectStatus(3000));
        setPrivacyRoute(UserRouteStatus::RECONNECTING, {}, testnet::holoCanada);
        QVCountdownButton *countdown = p.panel->countdownButton();
        QVERIFY(countdown);
        QVERIFY(!p.panel->connectButton()->isVisible());
        // Polled, because the label depends on an answer of the service that may arrive after the
        // button itself.
        QTRY_COMPARE(countdown->button()->label(), QStringLiteral("Retrying in 3s"));
        QCOMPARE(countdown->toolTip(), QStringLiteral("Click to stop retrying and disconnect."));
        // isVisibleTo() asks only about the widgets between the note and the panel, not whether
        // the window is on screen.
        QVERIFY(p.panel->retryNote()->isVisibleTo(p.panel));

        QTest::mouseClick(countdown->button(), Qt::LeftButton);
        // Once the mode stop has been seen, do_route_stop is read without another wait, so the
        // route's stop must have been sent by then. It is expected exactly once, for route 7 of
        // the Panel fixture.
        QTRY_VERIFY(!p.link.service.requestsFor("do_brimwall_mode_stop").empty());
        const std::vector<Json> stops = p.link.service.requestsFor("do_route_stop");
        QCOMPARE(stops.size(), std::size_t(1));
        // The default 0 makes a request without a routeId fail the comparison instead of throwing.
        QCOMPARE(stops.front().at("data").value("routeId", 0), 7);
    }

    void customizeNodes_data()
    {
        QTest::addColumn<QuelvanePlanType>("plan");
        QTest::addColumn<QString>("refusal"); // empty: the editor opens
        QTest::newRow("Pexa") << QuelvanePlanType::Pexa << "This feature requires Monra or higher plan";
        QTest::newRow("Monra") << QuelvanePlanType::Monra << "";
    }
    void customizeNodes()
    {
        QFETCH(QuelvanePlanType, plan);
        QFETCH(QString, refusal);
        // Replaces the Duskel sign-in of init(), and does so before the panel is built.
        signInWithPlan(plan);
        Panel p;
        QCOMPARE(p.panel->customizeNodesButton()->label(), QStringLiteral("Customize nodes"));
        QTest::mouseClick(p.panel->customizeNodesButton(), Qt::LeftButton);
        // For Monra the refusal is empty, which here means that no alert text is shown at all.
        QCOMPARE(p.alert(), refusal);
        // Refusal and editor exclude each other: Pexa gets the alert and keeps the button, Monra
        // gets the editor in place of the button.
        QCOMPARE(p.panel->editor() != nullptr, refusal.isEmpty());
        QCOMPARE(p.panel->customizeNodesButton()->isVisible(), !refusal.isEmpty());
        if (p.panel->editor()) {
            QCOMPARE(p.panel->editor()->objectName(), QStringLiteral("brimwall.editor"));
        }
    }

    void onlyPexaClearsTheRetrySwitches_data()
    {
        QTest::addColumn<std::optional<QuelvanePlanType>>("plan");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Pexa") << std::optional(QuelvanePlanType::Pexa) << false;
        // Having no account does not count as being below Monra, so the switches survive a start
        // without a sign-in.
        QTest::newRow("nobody signed in") << std::optional<QuelvanePlanType>() << true;
        QTest::newRow("Monra") << std::optional(QuelvanePlanType::Monra) << true;
    }
    void onlyPexaClearsTheRetrySwitches()
    {
        QFETCH(std::optional<QuelvanePlanType>, plan);
        QFETCH(bool, kept);
        signInWithPlan(plan);
        // Both switches are on before the panel exists, so if they are off afterwards, setting up
        // the panel cleared them.
        QuelvanePreferences::setAutoReconnect(true);
        QuelvanePreferences::setKillSwitch(true);
        Panel p;
        QCOMPARE(p.panel->autoRetryCheckbox()->isChecked(), kept);
        QCOMPARE(p.panel->killSwitchCheckbox()->isChecked(), kept);
        // The stored preferences are checked besides the checkboxes: a box that is merely drawn
        // unchecked would leave the old value in the file.
        QCOMPARE(QuelvanePreferences::getAutoReconnect(), kept);
        QCOMPARE(QuelvanePreferences::getKillSwitch(), kept);
    }

private:
    // Deletes its directory when the test object goes, so the preferences file lasts for all
    // cases.
    QTemporaryDir m_prefs;
};

QUELVANE_TEST_MAIN(TestBrimwallPanel)
#include "tst_brimwall_panel.moc"
