// The Invisible Access panel and page over a scripted service: the switches and their refusals,
// the connect button in every status, the reconnection countdown, the target country, the map
// column and its button, and the error text of a failed fetch.
#include "inv_access_test_support.h"
#include "quelvane_app/components/map/map_node_card.h"
#include "quelvane_app/components/map/qv_map.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_countdown_button.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/components/qv_modal.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/page_refresh_provider.h"
#include "quelvane_app/screens/invisible_access/inv_access_advanced_customization.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/inv_access_map.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_app/utils/select_list_view.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "tests/shell/client_metatypes.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

using namespace std::chrono_literals;

// Test data columns travel through QVariant, which can hold only types known to the metatype
// system. These declarations must stay at global scope and ahead of their first use in addColumn
// and QFETCH.
Q_DECLARE_METATYPE(QVStatusIndicatorState)
Q_DECLARE_METATYPE(std::optional<std::string>)
Q_DECLARE_METATYPE(QuelvaneRouteConstraint)

namespace {
// The refusals as the alert bar shows them. They are plain char literals because QTest turns a
// const char * in a data row into a QString, so they can be streamed straight into QString
// columns.
constexpr auto kDisconnectFirst = "Please firstly disconnect";
constexpr auto kNeedsMonra = "This feature requires Monra or higher plan";
constexpr auto kNeedsVireth = "This feature requires Vireth or higher plan";
constexpr auto kNeedsAutoRetry = "Kill switch requires auto reconnect to be enabled";

// The panel in a 600 by 720 window, over a service that answered the holder's fetch.
struct Panel {
    // The link is declared before the window and so outlives it: the panel can still reach the
    // scripted service while it is being torn down. Keep this order.
    InvAccessLink link;
    TestWindow window;
    InvAccessLeft *panel = nullptr;

    // The retry answers are scripted before the fetch, and the panel is built after it, so its
    // first state already reflects what the service said. The plan has to be set by the caller
    // before this constructor, since the fetch applies the plan rules to those answers.
    explicit Panel(bool autoRetry = false, bool killSwitch = false)
    {
        link.answerRetryParams(autoRetry, killSwitch);
        link.fetch();
        panel = new InvAccessLeft(window.screen);
        (new QVBoxLayout(window.screen))->addWidget(panel);
        panel->show();
    }
    // An empty string stands for no alert, which lets the data rows use an empty refusal for a
    // change that goes through.
    QString alert() { return shownAlertText(&window.window); }
    QVModal *dialog() { return openSelectDialog(&window.window); }
};

// The whole page in a window of the given width.
struct WholePage {
    // As in Panel, the link comes first and is destroyed last. The window owns the page through
    // its layout, so the page goes away with the window and is not deleted separately.
    InvAccessLink link;
    QWidget window;
    InvisibleAccessPage *page;

    // Unlike Panel this does not fetch. The page starts its own fetch once the event loop turns,
    // so a test can still script answers after construction, as long as it does so before waiting
    // for anything. The margins are zero so that the page is exactly as wide as the window, which
    // the width tests rely on.
    explicit WholePage(int width) : page(new InvisibleAccessPage)
    {
        (new QVBoxLayout(&window))->addWidget(page);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        window.resize(width, 720);
        window.show();
    }
};

// Turns the name in a data row into the checkbox. Any name other than the first two gives the
// start on boot box.
QVCheckbox *switchNamed(InvAccessLeft *panel, const QString &name)
{
    if (name == QLatin1String("autoRetry")) {
        return panel->autoRetryCheckbox();
    }
    if (name == QLatin1String("killSwitch")) {
        return panel->killSwitchCheckbox();
    }
    return panel->startOnBootCheckbox();
}

// The route table holds one running privacy route through all five hops of the test network.
void setFiveHopRoute(std::int64_t id = 7)
{
    QuelvaneRoute route;
    route.id = id;
    route.status = UserRouteStatus::ROUTE_ACTIVE;
    route.mode = QuelvaneMode::privacy;
    route.pu1 = testnet::puGermany;
    route.pu2 = testnet::puJapan;
    // ps2 is the slave and ps1 the master, and the traffic passes the slave first. The numbers
    // therefore run against the order of the path: pu1, pu2, ps2, ps1, pr.
    route.ps2 = testnet::puFrance; // slave
    route.ps1 = testnet::masterSweden;
    route.pr = testnet::holoBrazil;
    GlobalProvider &global = GlobalProvider::instance();
    global.mutableRouteTable().clear();
    global.mutableRouteTable().put(route.id, route);
    // Writing through mutableRouteTable() tells nobody. The listeners have to be notified by hand,
    // or panel and map would keep showing the old state.
    global.notifyListeners();
}

// Goes from latitude and longitude to pixels on the unscaled map and from there through the view's
// current pan and zoom to widget coordinates. The result holds only until the view moves, so
// compute it right before using it.
QPoint screenPointOf(QVMap *map, double latitude, double longitude)
{
    const MapAttributes &attributes = map->attributes();
    const QPointF onMap =
        attributes.latLongToPixels(LatLong{latitude, longitude}, attributes.mapWidth, attributes.mapHeight);
    return map->view()->mapToWidget().map(onMap).toPoint();
}
} // namespace

// Runs the real panel and page against a scripted service, so every answer is chosen by the test.
// Provider changes reach the widgets synchronously, which is why many checks use QCOMPARE
// directly; QTRY is kept for what has to pass through the service or the event loop.
class TestInvisibleAccessScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initShellForTests();
        logger().setStandardOutputEnabled(false);
        QVERIFY(m_prefs.isValid());
        // The preferences go to a temporary directory, so the tests neither read nor change the
        // user's own settings.
        QuelvanePreferences::initAt(m_prefs.filePath(QStringLiteral("prefs.ini")));
        Config::Timings timings;
        // Alerts last far longer than a test needs to read them, while a failed fetch is repeated
        // after only 20 ms so that the retry test ends quickly.
        timings.alertDuration = 10s;
        timings.fetchRetryDelay = 20ms;
        timings.countdownTick = 150ms;
        Config::overrideTimingsForTests(timings);
    }
    // Clears what outlives a test. The map's pan and zoom are kept outside the page, and one test
    // changes the refresh period, so both would otherwise carry over. Duskel is the plan to start
    // from because it passes the plan checks; tests about plans sign in again with their own.
    void init()
    {
        resetInvisibleAccess();
        InvAccessMap::viewState() = MapViewState();
        signInWithPlan(QuelvanePlanType::Duskel);
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(QStringLiteral("Auto"));
    }

    // --- switches ---
    void switchRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<std::optional<QuelvanePlanType>>("plan");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("autoRetryOn");
        QTest::addColumn<QString>("refusal"); // empty: the change goes through
        using P = QuelvanePlanType;
        const std::optional<P> nobody;
        QTest::newRow("auto retry: running, before the plan")
            << "autoRetry" << std::optional(P::Pexa) << true << false << kDisconnectFirst;
        QTest::newRow("auto retry: Pexa")
            << "autoRetry" << std::optional(P::Pexa) << false << false << kNeedsMonra;
        QTest::newRow("auto retry: nobody signed in")
            << "autoRetry" << nobody << false << false << kNeedsMonra;
        QTest::newRow("auto retry: Monra") << "autoRetry" << std::optional(P::Monra) << false << false << "";
        QTest::newRow("kill switch: running, before auto retry and plan")
            << "killSwitch" << std::optional(P::Pexa) << true << false << kDisconnectFirst;
        QTest::newRow("kill switch: auto retry off, Duskel")
            << "killSwitch" << std::optional(P::Duskel) << false << false << kNeedsAutoRetry;
        QTest::newRow("kill switch: Monra")
            << "killSwitch" << std::optional(P::Monra) << false << true << kNeedsVireth;
        QTest::newRow("kill switch: Vireth")
            << "killSwitch" << std::optional(P::Vireth) << false << true << "";
        QTest::newRow("start on boot: running")
            << "startOnBoot" << std::optional(P::Duskel) << true << false << kDisconnectFirst;
        QTest::newRow("start on boot: Pexa")
            << "startOnBoot" << std::optional(P::Pexa) << false << false << kNeedsMonra;
        QTest::newRow("start on boot: Monra")
            << "startOnBoot" << std::optional(P::Monra) << false << false << "";
    }
    // Follows both outcomes of a click. A refused change leaves the box unchecked and sends
    // nothing; an accepted one checks the box at once and then reaches the service.
    void switchRefusals()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<QuelvanePlanType>, plan);
        QFETCH(bool, running);
        QFETCH(bool, autoRetryOn);
        QFETCH(QString, refusal);
        signInWithPlan(plan);
        Panel p(autoRetryOn);
        if (running) {
            setPrivacyRoute(UserRouteStatus::ROUTE_ACTIVE, {}, testnet::holoCanada);
        }
        QVCheckbox *box = switchNamed(p.panel, name);
        QVERIFY(!box->isChecked());
        // Counted after the panel's own fetch, so that only requests caused by the click make a
        // difference.
        const std::size_t sent = p.link.service.requests().size();
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(p.alert(), refusal);
        if (!refusal.isEmpty()) {
            QVERIFY(!box->isChecked());
            // Requests may leave only when the event loop turns. Without this short wait the
            // comparison would pass even if one were queued.
            QTest::qWait(20);
            QCOMPARE(p.link.service.requests().size(), sent);
            return;
        }
        QVERIFY(box->isChecked());
        // Start on boot is stored as part of the route constraint and so travels with it, while
        // auto retry and the kill switch share one procedure of their own.
        const std::string procedure = name == QLatin1String("startOnBoot") ? "do_set_access_route_constraint"
                                                                           : "set_inv_access_auto_retry";
        QTRY_VERIFY(!p.link.service.requestsFor(procedure).empty());
        // Checked again after the request has gone out, because a later update could have put the
        // box back.
        QTRY_VERIFY(box->isChecked());
    }

    // Finds the label through the checkbox's parent, so this depends on both sitting in the same
    // row widget, with the text as its first label. Clicking the text has to change the provider's
    // constraint and not just the look of the box.
    void theSwitchLabelTogglesToo()
    {
        Panel p;
        auto *label = p.panel->startOnBootCheckbox()->parentWidget()->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Start on App's boot"));
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(InvisibleAccessProvider::instance().routeConstraint().startOnBoot);
        QVERIFY(p.panel->startOnBootCheckbox()->isChecked());
    }

    // The service and the saved preferences say on in every row; only the plan decides whether
    // that is kept. Monra keeps even the kill switch, although switching it on anew needs Vireth.
    void belowMonraTheSwitchesReadOff_data()
    {
        QTest::addColumn<std::optional<QuelvanePlanType>>("plan");
        QTest::addColumn<bool>("kept");
        QTest::newRow("Pexa") << std::optional(QuelvanePlanType::Pexa) << false;
        QTest::newRow("nobody") << std::optional<QuelvanePlanType>() << false;
        QTest::newRow("Monra keeps them") << std::optional(QuelvanePlanType::Monra) << true;
    }
    // Signing in and setting the preferences must come before the panel, whose fetch applies the
    // rule. For Pexa the two values end up off in three places: the boxes, the provider and the
    // preferences.
    void belowMonraTheSwitchesReadOff()
    {
        QFETCH(std::optional<QuelvanePlanType>, plan);
        QFETCH(bool, kept);
        signInWithPlan(plan);
        QuelvanePreferences::setAutoReconnect(true);
        QuelvanePreferences::setKillSwitch(true);
        Panel p(true, true);
        QCOMPARE(p.panel->autoRetryCheckbox()->isChecked(), kept);
        QCOMPARE(p.panel->killSwitchCheckbox()->isChecked(), kept);
        QCOMPARE(InvisibleAccessProvider::instance().autoRetry(), kept);
        QCOMPARE(InvisibleAccessProvider::instance().killSwitch(), kept);
        QCOMPARE(QuelvanePreferences::getAutoReconnect(), kept);
        QCOMPARE(QuelvanePreferences::getKillSwitch(), kept);
        // The service is not told.
        QVERIFY(p.link.service.requestsFor("set_inv_access_auto_retry").empty());
    }

    // --- connect button and status ---
    void connectButton_data()
    {
        QTest::addColumn<std::optional<UserRouteStatus>>("status"); // none: no privacy route
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QVStatusIndicatorState>("indicator");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QVButtonType>("type");
        QTest::addColumn<bool>("enabled");
        using S = UserRouteStatus;
        using I = QVStatusIndicatorState;
        const auto none = std::optional<S>();
        QTest::newRow("idle") << none << false << "Status: Disconnected" << I::inactive << "Connect"
                              << QVButtonType::primary << true;
        QTest::newRow("waiting") << none << true << "Status: Disconnected" << I::inactive << "Waiting..."
                                 << QVButtonType::secondary << false;
        QTest::newRow("inactive route") << std::optional(S::ROUTE_INACTIVE) << false << "Status: Disconnected"
                                        << I::inactive << "Connect" << QVButtonType::primary << true;
        QTest::newRow("starting") << std::optional(S::PENDING_START) << false << "Status: Connecting..."
                                  << I::loading << "Connecting..." << QVButtonType::secondary << true;
        QTest::newRow("active") << std::optional(S::ROUTE_ACTIVE) << false << "Status: Connected" << I::active
                                << "Disconnect" << QVButtonType::secondary << true;
        QTest::newRow("active, still waiting")
            << std::optional(S::ROUTE_ACTIVE) << true << "Status: Connected" << I::active << "Waiting..."
            << QVButtonType::secondary << false;
        QTest::newRow("stopping") << std::optional(S::PENDING_STOP) << false << "Status: Disconnecting..."
                                  << I::loading << "Disconnecting..." << QVButtonType::secondary << false;
    }
    void connectButton()
    {
        QFETCH(std::optional<UserRouteStatus>, status);
        QFETCH(bool, waiting);
        QFETCH(QString, statusText);
        QFETCH(QVStatusIndicatorState, indicator);
        QFETCH(QString, label);
        QFETCH(QVButtonType, type);
        QFETCH(bool, enabled);
        Panel p;
        // No status means that no privacy route exists at all. An inactive route is a separate
        // case, but it has to look the same.
        if (status) {
            setPrivacyRoute(*status, {}, testnet::holoCanada);
        }
        InvisibleAccessProvider::instance().setWaitingToConnect(waiting);
        QCOMPARE(p.panel->statusText()->text(), statusText);
        QCOMPARE(p.panel->statusIndicator()->state(), indicator);
        QVERIFY(p.panel->connectButton()->isVisible());
        // The countdown button replaces the plain one only while reconnecting, so it must not
        // exist in any of these rows.
        QVERIFY(!p.panel->countdownButton());
        QCOMPARE(p.panel->connectButton()->label(), label);
        QCOMPARE(p.panel->connectButton()->type(), type);
        QCOMPARE(p.panel->connectButton()->isEnabled(), enabled);
        // The target country can only be chosen while nothing runs.
        QCOMPARE(p.panel->selectTargetCountryButton()->isEnabled(),
                 !status || *status == UserRouteStatus::ROUTE_INACTIVE);
    }

    // The click sets the waiting state without an answer from the service. By the time the label
    // has changed, the request that saves the application mode has been sent.
    void connectingShowsWaitingAndAsksTheService()
    {
        Panel p;
        QTest::mouseClick(p.panel->connectButton(), Qt::LeftButton);
        QTRY_COMPARE(p.panel->connectButton()->label(), QStringLiteral("Waiting..."));
        QVERIFY(!p.panel->connectButton()->isEnabled());
        QVERIFY(!p.link.service.requestsFor("save_application_mode").empty());
    }

    // PENDING_RECONNECTION appears twice, with different notes. The status alone doesn't tell
    // whether traffic is blocked, so the note has to follow the kill switch setting.
    void reconnectingShowsTheCountdown_data()
    {
        QTest::addColumn<UserRouteStatus>("status");
        QTest::addColumn<bool>("killSwitch");
        QTest::addColumn<QString>("note");
        const QString blocked =
            QStringLiteral("Retrying — your traffic is blocked by the kill switch until the route is back.");
        const QString open =
            QStringLiteral("Retrying — your traffic is not protected until the route is back.");
        QTest::newRow("reconnecting") << UserRouteStatus::RECONNECTING << false << open;
        QTest::newRow("with kill switch") << UserRouteStatus::RECONNECTING_WITH_KILLSW << true << blocked;
        QTest::newRow("pending") << UserRouteStatus::PENDING_RECONNECTION << false << open;
        QTest::newRow("pending with kill switch") << UserRouteStatus::PENDING_RECONNECTION << true << blocked;
    }
    void reconnectingShowsTheCountdown()
    {
        QFETCH(UserRouteStatus, status);
        QFETCH(bool, killSwitch);
        QFETCH(QString, note);
        Panel p;
        if (killSwitch) {
            // The panel was built with both switches off. A second answer and a second fetch turn
            // them on, which leaves out the clicks and their plan checks.
            p.link.answerRetryParams(true, true);
            p.link.fetch();
        }
        QVERIFY(!p.panel->retryNote()->isVisibleTo(p.panel));
        // Scripted before the route is set, because the countdown asks for the remaining time as
        // soon as it appears. The 3000 ms become the 3 in the label.
        p.link.service.onSuccess("get_auto_reconnect_status", reconnectStatus(3000));
        setPrivacyRoute(status, {}, testnet::holoCanada);
        QVCountdownButton *countdown = p.panel->countdownButton();
        QVERIFY(countdown);
        QVERIFY(!p.panel->connectButton()->isVisible());
        QTRY_COMPARE(countdown->button()->label(), QStringLiteral("Retrying in 3s"));
        QCOMPARE(countdown->button()->type(), QVButtonType::secondary);
        QVERIFY(countdown->button()->isEnabled());
        QCOMPARE(p.panel->statusText()->text(), QStringLiteral("Status: Reconnecting..."));
        QVERIFY(p.panel->retryNote()->isVisibleTo(p.panel));
        QCOMPARE(p.panel->retryNote()->text(), note);
        QCOMPARE(countdown->toolTip(), QStringLiteral("Click to stop retrying and disconnect."));
        // The question must name the route being retried. 7 is the id that the route has here, and
        // a missing field would read as 0 and fail.
        QCOMPARE(
            p.link.service.requestsFor("get_auto_reconnect_status").front().at("data").value("routeId", 0),
            7);

        // Pressing it stops the routes; once the route is back the plain button returns.
        QTest::mouseClick(countdown->button(), Qt::LeftButton);
        // Stopping begins by asking for all routes, so this request is the sign that the press
        // reached the service.
        QTRY_VERIFY(!p.link.service.requestsFor("get_all_routes").empty());
        setPrivacyRoute(UserRouteStatus::ROUTE_ACTIVE, {}, testnet::holoCanada);
        // countdownButton() is null again once the route is active. The pointer taken above must
        // not be used from here on.
        QVERIFY(!p.panel->countdownButton());
        QVERIFY(p.panel->connectButton()->isVisible());
        QVERIFY(!p.panel->retryNote()->isVisibleTo(p.panel));
    }

    // The three labels are awaited in order, so each wait passes only after the countdown has
    // moved on from the one before. At the end the text changes to Reconnecting... and does not
    // stay at a number.
    void theCountdownCountsDownToReconnecting()
    {
        Panel p;
        p.link.service.onSuccess("get_auto_reconnect_status", reconnectStatus(3000));
        setPrivacyRoute(UserRouteStatus::RECONNECTING, {}, testnet::holoCanada);
        QVCountdownButton *countdown = p.panel->countdownButton();
        QTRY_COMPARE(countdown->button()->label(), QStringLiteral("Retrying in 3s"));
        QTRY_COMPARE(countdown->button()->label(), QStringLiteral("Retrying in 2s"));
        QTRY_COMPARE(countdown->button()->label(), QStringLiteral("Reconnecting..."));
        // Waiting disables it like the plain button.
        InvisibleAccessProvider::instance().setWaitingToConnect(true);
        QVERIFY(!countdown->button()->isEnabled());
    }

    // --- address and target country ---
    void targetCountry_data()
    {
        QTest::addColumn<std::optional<UserRouteStatus>>("status");
        QTest::addColumn<QString>("connectedHolo");
        QTest::addColumn<QString>("pinnedCountry");
        QTest::addColumn<QString>("pinnedIp");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("marked");
        using S = UserRouteStatus;
        const auto none = std::optional<S>();
        // Dialog entries: Automatic, Canada, Brazil.
        QTest::newRow("automatic") << none << ""
                                   << ""
                                   << ""
                                   << "Selected target Holonode:\nIP: Automatic - Country: Automatic" << 0;
        QTest::newRow("pinned country") << none << ""
                                        << "Brazil"
                                        << ""
                                        << "Selected target Holonode:\nIP: Automatic - Country: Brazil" << 2;
        QTest::newRow("pinned node") << none << ""
                                     << "" << testnet::holoCanada2
                                     << "Selected target Holonode:\nIP: 10.0.2.3 - Country: Canada" << 1;
        QTest::newRow("pinned unknown node")
            << none << ""
            << "" << testnet::nowhere << "Selected target Holonode:\nIP: 198.51.100.7 - Country: unknown"
            << -1;
        QTest::newRow("connected wins over the pin")
            << std::optional(S::ROUTE_ACTIVE) << testnet::holoCanada << "Brazil"
            << ""
            << "Your public IP is: 10.0.2.1\nCountry: Canada" << 1;
        QTest::newRow("connected, pinned node shown as the address")
            << std::optional(S::ROUTE_ACTIVE) << testnet::holoBrazil << "" << testnet::holoBrazil
            << "Your public IP is: 10.0.2.2\nCountry: Brazil" << 2;
        QTest::newRow("connected to a node not in the pool")
            << std::optional(S::ROUTE_ACTIVE) << testnet::nowhere << ""
            << ""
            << "Your public IP is: 198.51.100.7\nCountry: unknown" << -1;
        // The service lists a stopped route a while with its hops: they are not where traffic goes.
        QTest::newRow("a stopped route's exit is not the target")
            << std::optional(S::ROUTE_INACTIVE) << testnet::holoBrazil << ""
            << ""
            << "Selected target Holonode:\nIP: Automatic - Country: Automatic" << 0;
        QTest::newRow("a stopped route's exit gives way to the pin")
            << std::optional(S::ROUTE_INACTIVE) << testnet::holoBrazil << "Canada"
            << ""
            << "Selected target Holonode:\nIP: Automatic - Country: Canada" << 1;
        QTest::newRow("a route being rebuilt shows the selection")
            << std::optional(S::RECONNECTING_WITH_KILLSW) << testnet::holoBrazil << ""
            << ""
            << "Selected target Holonode:\nIP: Automatic - Country: Automatic" << 0;
        QTest::newRow("starting shows the selection")
            << std::optional(S::PENDING_START) << ""
            << "Canada"
            << ""
            << "Selected target Holonode:\nIP: Automatic - Country: Canada" << 1;
    }
    // Sets pin and route separately, so that the rows can let them disagree, then checks the text
    // and the dialog's mark against the same expectation. Both must come from the same source:
    // whatever country the text names is the one marked.
    void targetCountry()
    {
        QFETCH(std::optional<UserRouteStatus>, status);
        QFETCH(QString, connectedHolo);
        QFETCH(QString, pinnedCountry);
        QFETCH(QString, pinnedIp);
        QFETCH(QString, address);
        QFETCH(int, marked);
        Panel p;
        // Empty strings in the row leave the fields unset. A pin with neither field is the same as
        // Automatic.
        QuelvaneNodeConstraint pin;
        if (!pinnedCountry.isEmpty()) {
            pin.country = pinnedCountry.toStdString();
        }
        if (!pinnedIp.isEmpty()) {
            pin.ip = pinnedIp.toStdString();
        }
        InvisibleAccessProvider::instance().setNodeConstraint(NodeRole::holo, pin);
        if (status) {
            // An empty exit in the row becomes nullopt, a route whose last hop is not known yet.
            setPrivacyRoute(*status, {},
                            connectedHolo.isEmpty() ? std::nullopt
                                                    : std::optional(connectedHolo.toStdString()));
        }
        QCOMPARE(plainText(p.panel->addressText()->text()), address);

        p.panel->selectTargetCountry();
        QVModal *dialog = p.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral("Select target country"));
        QCOMPARE(dialogEntries(dialog), QStringList({QStringLiteral("Automatic"), QStringLiteral("Canada"),
                                                     QStringLiteral("Brazil")}));
        QCOMPARE(dialogMarkedEntry(dialog), marked);
        // Closes the dialog without choosing, so the pin stays as it was set.
        dialog->reject();
    }

    // The test starts from a pinned address on purpose. Choosing a country has to replace the
    // whole constraint: if the address remained, it would contradict the new country, and
    // Automatic would not be automatic.
    void choosingATargetCountry_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<std::optional<std::string>>("country");
        QTest::newRow("a country") << 2 << std::optional<std::string>("Brazil");
        QTest::newRow("automatic clears the pin") << 0 << std::optional<std::string>();
    }
    void choosingATargetCountry()
    {
        QFETCH(int, index);
        QFETCH(std::optional<std::string>, country);
        Panel p;
        QuelvaneNodeConstraint pinned;
        pinned.ip = testnet::holoCanada;
        InvisibleAccessProvider::instance().setNodeConstraint(NodeRole::holo, pinned);
        p.panel->selectTargetCountry();
        pickDialogEntry(p.dialog(), index);
        const QuelvaneNodeConstraint &holo =
            InvisibleAccessProvider::instance().routeConstraint().hop(NodeRole::holo);
        QCOMPARE(holo.country, country);
        QVERIFY(!holo.ip);
        QTRY_VERIFY(!p.dialog());
    }

    // The list of target countries filters by the names shown, in the user's language, and by
    // the codes; Enter takes the first found, and the service gets its own English name.
    void filteringTheTargetCountries_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<std::optional<std::string>>("country");
        QTest::newRow("a code") << "en"
                                << "br" << QStringList{"Brazil"} << std::optional<std::string>("Brazil");
        QTest::newRow("the name in German")
            << "de"
            << "kanad" << QStringList{"Kanada"} << std::optional<std::string>("Canada");
        QTest::newRow("the English name under German")
            << "de"
            << "brazil" << QStringList{"Brasilien"} << std::optional<std::string>("Brazil");
        QTest::newRow("Automatic too") << "en"
                                       << "AUTO" << QStringList{"Automatic"} << std::optional<std::string>();
    }
    void filteringTheTargetCountries()
    {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(std::optional<std::string>, country);
        i18n::Catalogue::instance().setLocaleRaw(language);
        // Restores English even when a check leaves the test early. It stands before the Panel, so
        // the panel is gone before the language changes back.
        const auto english =
            qScopeGuard([] { i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en")); });
        Panel p;
        QuelvaneNodeConstraint pinned;
        pinned.ip = testnet::holoCanada;
        InvisibleAccessProvider::instance().setNodeConstraint(NodeRole::holo, pinned);
        p.panel->selectTargetCountry();
        // The filter field belongs to SelectDialog and not to the general modal. The cast gives
        // null for any other dialog, and QVERIFY then stops the test before the field is used.
        auto *dialog = qobject_cast<SelectDialog *>(p.dialog());
        QVERIFY(dialog && dialog->filterField());
        dialog->filterField()->setText(typed);
        QStringList texts;
        // Reads the rows from the view's own model, which holds what is left after filtering, in
        // the order shown.
        for (int row = 0; row < dialog->view()->model()->rowCount(); ++row) {
            texts << dialog->view()->model()->index(row, 0).data().toString();
        }
        QCOMPARE(texts, shown);
        // The key goes to the inner line edit, where a user's typing would arrive. No row is
        // selected beforehand, so Enter itself has to pick the first one.
        QTest::keyClick(dialog->filterField()->lineEdit(), Qt::Key_Return);
        const QuelvaneNodeConstraint &holo =
            InvisibleAccessProvider::instance().routeConstraint().hop(NodeRole::holo);
        QCOMPARE(holo.country, country);
        QVERIFY(!holo.ip);
        QTRY_VERIFY(!p.dialog());
    }

    // --- editor link ---
    void customizeNodesOpensTheEditor()
    {
        AppRouterProvider::instance().navigateTo(AppRoute::signin, true);
        Panel p;
        QVERIFY(p.panel->customizeNodesButton()->isVisible());
        QCOMPARE(p.panel->customizeNodesButton()->label(), QStringLiteral("Customize nodes"));
        QVERIFY(!p.panel->editor());
        QTest::mouseClick(p.panel->customizeNodesButton(), Qt::LeftButton);
        QVERIFY(p.panel->editor());
        QVERIFY(!p.panel->customizeNodesButton()->isVisible());
        InvisibleAccessProvider::instance().toggleCustomNodes();
        QVERIFY(!p.panel->editor());
        QVERIFY(p.panel->customizeNodesButton()->isVisible());
    }

    // --- page: map column, map button, errors ---
    void mapColumnFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("map");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("icon");
        QTest::addColumn<int>("widthAfterToggle");
        QTest::newRow("800") << 800 << false << "Show map" << true << 1200;
        QTest::newRow("801") << 801 << true << "Hide map" << false << 600;
    }
    // Checks the layout on one side of the limit, presses the button and checks that the other
    // side is reached.
    void mapColumnFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(bool, map);
        QFETCH(QString, label);
        QFETCH(bool, icon);
        QFETCH(int, widthAfterToggle);
        WholePage p(width);
        // Positions and widths are final only after the window has been laid out and shown.
        QVERIFY(QTest::qWaitForWindowExposed(&p.window));
        QCOMPARE(p.page->showsMap(), map);
        QVButton *button = p.page->panel()->mapButton();
        QVERIFY(button->isVisible());
        QCOMPARE(button->label(), label);
        QCOMPARE(!button->iconName().isEmpty(), icon);
        if (map) {
            // With the map beside it the panel has a fixed width; alone it takes the whole window.
            QCOMPARE(p.page->panel()->width(), 378);
            QVERIFY(p.page->map()->isVisible());
        } else {
            QCOMPARE(p.page->panel()->width(), width);
        }
        // 20 from the panel's right and bottom edges.
        const QRect area = p.page->panel()->rect();
        // The button need not be a direct child of the panel, so its position is mapped into the
        // panel's coordinates. QRect::right() and bottom() name the last pixel inside, and as both
        // sides use them, the gap is exactly 20.
        const QRect placed(button->mapTo(p.page->panel(), QPoint(0, 0)), button->size());
        QCOMPARE(placed.right(), area.right() - 20);
        QCOMPARE(placed.bottom(), area.bottom() - 20);
        // Never over the column's text, however it is scrolled.
        auto *column = p.page->panel()->findChild<QScrollArea *>(QStringLiteral("invisibleAccess.scroll"));
        QVERIFY(column);
        // Compared with the viewport and not with the scrolled content: the viewport stays in
        // place, so if the two don't overlap now, no scroll position can bring text under the
        // button.
        QVERIFY(!placed.intersects(QRect(column->viewport()->mapTo(p.page->panel(), QPoint(0, 0)),
                                         column->viewport()->size())));

        QTest::mouseClick(button, Qt::LeftButton);
        // The new size may reach the window only after some events, hence the wait. The height
        // must not change with it.
        QTRY_COMPARE(p.window.width(), widthAfterToggle);
        QCOMPARE(p.window.height(), 720);
        QTRY_COMPARE(p.page->showsMap(), !map);
        QCOMPARE(p.page->panel()->mapButton()->label(),
                 map ? QStringLiteral("Show map") : QStringLiteral("Hide map"));
    }

    // The button works by resizing the window, so it is hidden while the provider says that
    // toggling is not possible. It has to return as soon as that is allowed again.
    void theMapButtonHidesWhileMaximised()
    {
        WholePage p(1200);
        QVERIFY(p.page->panel()->mapButton()->isVisible());
        InvisibleAccessProvider::instance().setCanToggleMap(false);
        QVERIFY(!p.page->panel()->mapButton()->isVisible());
        InvisibleAccessProvider::instance().setCanToggleMap(true);
        QVERIFY(p.page->panel()->mapButton()->isVisible());
    }

    // Labels come from two sources at once: the route supplies Pu1 and the Holonode, and the pin
    // supplies the Master, a hop this route doesn't fill. The number of nodes equals the pool's,
    // so labelling adds no markers.
    void theMapLabelsTheRouteHops()
    {
        WholePage p(1200);
        QTRY_VERIFY(!InvisibleAccessProvider::instance().allNodes().empty());
        QuelvaneNodeConstraint pinned;
        pinned.ip = testnet::masterSweden;
        InvisibleAccessProvider::instance().setNodeConstraint(NodeRole::master, pinned);
        setPrivacyRoute(UserRouteStatus::ROUTE_ACTIVE, testnet::puGermany, testnet::holoBrazil);
        const std::vector<MapNode> nodes = InvAccessMap::mapNodes();
        QCOMPARE(nodes.size(), InvisibleAccessProvider::instance().allNodes().size());
        QStringList labels;
        for (const MapNode &node : nodes) {
            if (!node.label.isEmpty()) {
                // Address and label are joined into one string, so that a right label on the wrong
                // node fails as well. Sorting by that string makes the order predictable.
                labels << node.id + QLatin1Char('=') + node.label;
            }
        }
        labels.sort();
        QCOMPARE(labels,
                 QStringList({QStringLiteral("node-10.0.0.1=Pu1"), QStringLiteral("node-10.0.1.1=Master"),
                              QStringLiteral("node-10.0.2.2=Holonode")}));
    }

    // Follows a route's effect on the map: the path appears, the view moves to take in all hops,
    // and afterwards the view is left to the user.
    void theMapShowsARunningRoutesPathAndAllItsHops()
    {
        WholePage p(1200);
        QVERIFY(QTest::qWaitForWindowExposed(&p.window));
        QTRY_VERIFY(!InvisibleAccessProvider::instance().allNodes().empty());
        QVMap *map = p.page->map()->map();
        QVERIFY(map->view()->path().isEmpty());
        const PanZoomTransform before = map->view()->transformation();

        setFiveHopRoute();
        const std::vector<QuelvaneNode> hops = InvAccessMap::routeHops();
        QStringList addresses;
        for (const QuelvaneNode &hop : hops) {
            addresses << QString::fromStdString(hop.address);
        }
        // Pu1, Pu2, Slave, Master, Holonode: the way the traffic takes.
        QCOMPARE(addresses, QStringList({testnet::puGermany, testnet::puJapan, testnet::puFrance,
                                         testnet::masterSweden, testnet::holoBrazil}));
        QCOMPARE(map->view()->path().mapPoints().size(), 5);
        // Compared with the view taken before the route was set. It proves that the map moved by
        // itself, which the check that all hops are visible could not show alone.
        QVERIFY(!(map->view()->transformation() == before));
        const QRectF area(map->view()->rect());
        for (const QuelvaneNode &hop : hops) {
            QVERIFY2(area.contains(screenPointOf(map, hop.lat, hop.lng)), hop.address.c_str());
        }
        // The hop labels stay on the markers.
        QStringList labels;
        for (const MapNode &node : InvAccessMap::mapNodes()) {
            if (!node.label.isEmpty()) {
                labels << node.label;
            }
        }
        labels.sort();
        QCOMPARE(labels, QStringList({"Holonode", "Master", "Pu1", "Pu2", "Slave"}));

        // Once shown, the view is the user's while the same route runs.
        map->view()->setTransformation(PanZoomTransform::initial());
        InvisibleAccessProvider::instance().notifyListeners();
        QCOMPARE(map->view()->transformation(), PanZoomTransform::initial());

        clearRoutes();
        // The end of the route removes the path but is no reason to move the view.
        QVERIFY(map->view()->path().isEmpty());
        QCOMPARE(map->view()->transformation(), PanZoomTransform::initial());
    }

    // Each place is a node's latitude and longitude, stored as the x and y of a point. A pinned
    // address gives one place, a pinned country gives every node of that hop's pool in it, and a
    // continent gives none. So the second row expects four: Japan, two in Canada, and Brazil from
    // the route, whose start in Japan is already counted.
    void theMapOpensOnThePinnedHopsAndTheRoute_data()
    {
        QTest::addColumn<QuelvaneRouteConstraint>("pins");
        QTest::addColumn<bool>("running");          // a route from Japan to the holonode in Brazil
        QTest::addColumn<QList<QPointF>>("places"); // latitude, longitude
        QuelvaneRouteConstraint europe;
        europe.pu1.ip = testnet::puGermany;
        europe.pu2.country = "France";
        europe.ps1.ip = testnet::masterSweden;
        QTest::newRow("hops in Europe only")
            << europe << false << QList<QPointF>{{52.5, 13.4}, {48.9, 2.3}, {59.3, 18.1}};
        QuelvaneRouteConstraint spread;
        spread.pu1.ip = testnet::puJapan;
        spread.pr.country = "Canada"; // both Canadian holonodes
        QTest::newRow("hops over America and Asia, and the route")
            << spread << true << QList<QPointF>{{35.7, 139.7}, {45.4, -75.7}, {49.3, -123.1}, {-15.8, -47.9}};
        QuelvaneRouteConstraint chile;
        chile.ps2.ip = testnet::puChile;
        chile.ps1.continent = "Europe"; // a continent is no place to show
        QTest::newRow("a hop in Chile") << chile << false << QList<QPointF>{{-33.4, -70.6}};
        QTest::newRow("no pins, no route") << QuelvaneRouteConstraint() << false << QList<QPointF>{};
    }
    // The route is set before the page exists and the pins arrive with its first fetch, so the map
    // has to wait for both before it chooses its opening view.
    void theMapOpensOnThePinnedHopsAndTheRoute()
    {
        QFETCH(QuelvaneRouteConstraint, pins);
        QFETCH(bool, running);
        QFETCH(QList<QPointF>, places);
        if (running) {
            setPrivacyRoute(UserRouteStatus::ROUTE_ACTIVE, testnet::puJapan, testnet::holoBrazil);
        }
        WholePage p(1200); // nothing is fetched before the event loop turns
        p.link.answerStoredConstraint(pins.toJson());
        QVERIFY(QTest::qWaitForWindowExposed(&p.window));
        QTRY_VERIFY(!InvisibleAccessProvider::instance().allNodes().empty());
        // Nodes and constraint come in separate answers. The view can be judged only when both are
        // there.
        QTRY_COMPARE(InvisibleAccessProvider::instance().routeConstraint(), pins);
        QCoreApplication::processEvents();
        QVMap *map = p.page->map()->map();
        MapView *view = map->view();
        // With nothing to show, the map must stay at its initial view even though the nodes have
        // arrived.
        if (places.isEmpty()) {
            QCOMPARE(view->transformation(), PanZoomTransform::initial());
            return;
        }
        // Each place with its marker wholly in view.
        auto outOfView = [&] {
            QStringList out;
            const QRect inside = view->rect().adjusted(8, 8, -8, -8);
            for (const QPointF &place : places) {
                if (!inside.contains(screenPointOf(map, place.x(), place.y()))) {
                    out << QStringLiteral("%1,%2").arg(place.x()).arg(place.y());
                }
            }
            return out.join(QStringLiteral("; "));
        };
        QTRY_COMPARE(outOfView(), QString());
        // Places close together are shown close, not on the whole world.
        if (QTest::currentDataTag() == QByteArray("hops in Europe only")) {
            // Seeing every place is not enough, since the whole world at scale 1 would show them
            // too. This makes sure that the map really zooms in.
            QVERIFY(view->transformation().scale() > 2.0);
        }
    }

    // Clicks the spot where the node is drawn, which must be computed after the route has moved
    // the view. The node has no city of its own, so the card gives the country in that row. Its
    // role is worked out from the current route, so an open card changes when the route ends.
    void aMarkerClickShowsItsNode()
    {
        WholePage p(1200);
        QVERIFY(QTest::qWaitForWindowExposed(&p.window));
        QTRY_VERIFY(!InvisibleAccessProvider::instance().allNodes().empty());
        setFiveHopRoute();
        QVMap *map = p.page->map()->map();
        const QuelvaneNode japan = InvisibleAccessProvider::instance().getNodeByIP(testnet::puJapan);
        QTest::mouseClick(map->view(), Qt::LeftButton, {}, screenPointOf(map, japan.lat, japan.lng));
        MapNodeCard *card = map->nodeCard();
        QVERIFY(card->isVisible());
        QCOMPARE(card->title(), QStringLiteral("10.0.0.3"));
        QCOMPARE(card->text(), QStringLiteral("10.0.0.3\nCity: Japan\nRole: Pu2"));
        // The card is plain text, whatever the service names.
        const auto labels = card->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
        // Without the route the node fills no hop any more.
        clearRoutes();
        QCOMPARE(card->text(), QStringLiteral("10.0.0.3\nCity: Japan\nRole: —"));
    }

    // Needs no window, as the rows are built from the node alone. Without a city the row holds the
    // country; with one it holds both. The tags come through unchanged, because the card's labels
    // show them as plain text.
    void theNodeCardNamesTheCityTheServiceSends()
    {
        QuelvaneNode node =
            QuelvaneNode::fromJson(testnet::node("192.0.2.9", "Germany", "Europe", 52.5, 13.4));
        QCOMPARE(InvAccessMap::nodeCardRows(node).first().second, QStringLiteral("Germany"));
        Json withCity = testnet::node("192.0.2.9", "Germany", "Europe", 52.5, 13.4);
        withCity["location"]["city"] = "<b>Berlin</b>";
        node = QuelvaneNode::fromJson(withCity);
        QCOMPARE(InvAccessMap::nodeCardRows(node).first().second, QStringLiteral("<b>Berlin</b>, Germany"));
    }

    // Changes the view by wheel and by drag, destroys the page and builds another. The position
    // has to be kept outside the page, in the state that init() resets. Both windows have the same
    // size, so the two transformations can be compared directly.
    void theMapViewSurvivesLeavingAndComingBack()
    {
        PanZoomTransform left;
        {
            WholePage p(1200);
            QVERIFY(QTest::qWaitForWindowExposed(&p.window));
            MapView *view = p.page->map()->map()->view();
            // An angle delta of 360 is three wheel notches of 120. The drag that follows moves the
            // pointer by -60 and -40, so both zoom and position differ from the initial view.
            QWheelEvent wheel(QPointF(300, 300), view->mapToGlobal(QPointF(300, 300)), QPoint(),
                              QPoint(0, 360), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(400, 300));
            QTest::mouseMove(view, QPoint(340, 260));
            QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(340, 260));
            left = view->transformation();
            QVERIFY(!(left == PanZoomTransform::initial()));
        } // the screen is left: its page goes away
        WholePage back(1200);
        QVERIFY(QTest::qWaitForWindowExposed(&back.window));
        QCOMPARE(back.page->map()->map()->view()->transformation(), left);
    }

    // An error that is not retried takes the place of the whole panel content, and the page has to
    // find its way back from it without being rebuilt.
    void aFailedFetchShowsOnlyTheErrorUntilOneSucceeds()
    {
        WholePage p(1200); // nothing is fetched before the event loop turns
        // A generic error, unlike the platform errors in the next test, is shown to the user at
        // once. The text is the general one, since this error carries no data.
        p.link.service.onError("get_access_route_constraint", "generic", Json::object());
        QTRY_COMPARE(p.page->errorText().value_or(QString()),
                     QStringLiteral("Application encountered an unknown error."));
        InvAccessLeft *panel = p.page->panel();
        auto *error = panel->findChild<QWidget *>(QStringLiteral("errorMessage.text"));
        QVERIFY(error && error->isVisible());
        QVERIFY(!panel->connectButton()->isVisible());
        QVERIFY(!panel->mapButton()->isVisible());

        p.link.answerStoredConstraint(std::nullopt);
        // QTRY waits five seconds by default, which is less than the new period of ten. The
        // recovery must therefore come from a fetch that does not wait for a full period to pass.
        PageRefreshProvider::instance().updateSelectedRefreshPeriod(QStringLiteral("10s"));
        QTRY_VERIFY(!p.page->errorText());
        QVERIFY(panel->connectButton()->isVisible());
        QVERIFY(panel->mapButton()->isVisible());
        // The error widget has to be gone and not just hidden, so that it takes no space beside
        // the restored content.
        QVERIFY(!panel->findChild<QWidget *>(QStringLiteral("errorMessage.text")));
    }

    // Failures of the connection are taken as passing: the page repeats the fetch after the short
    // retry delay and shows nothing to the user meanwhile.
    void platformErrorsAreRetriedWithoutAnError()
    {
        WholePage p(600);
        int failures = 2;
        p.link.service.onLines("get_access_route_constraint", [&failures](const Json &request) {
            FakeService::Answer answer;
            // The counter goes 2, 1, 0: the first two requests fail and the third gets an ordinary
            // answer, which makes the three requests expected below. It is captured by reference
            // so that the count carries over from one request to the next.
            if (failures-- > 0) {
                answer.errorClass = "platform";
                answer.data["platform_code"] = "ERR_NETWORK";
                answer.data["message"] = "Network error";
            }
            // The answer repeats the request's own id, by which the client matches it to the call
            // that is waiting.
            return std::vector<std::string>{FakeService::answerLine(request.value("reqId", ""), answer)};
        });
        QTRY_COMPARE(p.link.service.requestsFor("get_access_route_constraint").size(), std::size_t(3));
        // All nine nodes of the test network arrive, so the third try completed the whole fetch
        // and not just the request that had failed.
        QTRY_COMPARE(InvisibleAccessProvider::instance().allNodes().size(), std::size_t(9));
        QVERIFY(!p.page->errorText());
    }

private:
    // A member, so that the directory lasts as long as the test object and is removed with it.
    // initTestCase() checks that it could be created before the preferences are placed there.
    QTemporaryDir m_prefs;
};

QUELVANE_TEST_MAIN(TestInvisibleAccessScreen)
#include "tst_invisible_access_screen.moc"
