// The tray icon: nothing of it where the desktop has no tray; the Invisible Access status in its
// picture and tooltip; its menu, which connects and disconnects exactly as the panel's button
// does, opens the window, signs out and quits through the close sequence; and closing the window
// into the tray when the user chose to keep the client running there. The offscreen desktop has
// no tray, so the tests decide whether there is one.
#include "end_to_end_session.h"
#include "holder_states.h"
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/main_app/tray_icon.h"
#include "quelvane_app/main_app/tray_icon_art.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/screens/settings/settings_page.h"
#include "quelvane_app/utils/system_tray.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "shell_test_support.h"
#include "tests/shell/client_metatypes.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <QTest>
#include <map>

// Lets a TrayState travel in a QVariant, which is how the data table below stores its "state"
// column and how QFETCH reads it back. The macro has to stand outside any namespace and before the
// first use of the type as a column.
Q_DECLARE_METATYPE(TrayState)

using namespace std::chrono_literals;

namespace {
// Expected word for word in two places: the tooltip once its wrapped lines are joined again, and
// the alert shown when a running route is dropped.
const QString kLostText =
    QStringLiteral("Invisible Access stopped without you asking: your traffic is no longer "
                   "protected. Connect again to restore the protection.");

InvisibleAccessProvider &access()
{
    return InvisibleAccessProvider::instance();
}

// A window that is not linked to a service; its close sequence ends at once.
struct Window {
    // A window that ends its close sequence deletes itself, and the QPointer then turns null.
    // Tests rely on that when they wait for `!w.window`, so they must not use the window after it.
    QPointer<MainAppOnDesktop> window = new MainAppOnDesktop(false);
    // -1 stands for "the exit handler has not run". Tests wait for 0 to see the client end, and
    // compare with -1 to see that it is still running.
    int exitCode = -1;

    Window()
    {
        window->setExitHandler([this](int code) { exitCode = code; });
        window->show();
    }
    // Covers both endings: a window that is still there is deleted here, and for one that already
    // deleted itself the QPointer yields null, which delete ignores.
    ~Window() { delete window.data(); }
    TrayIcon *tray() const { return window->trayIcon(); }
};

// The routes the stand-in service runs, by id, with their status.
std::map<std::int64_t, std::string> serviceRoutes()
{
    // The map is ordered by id, so begin() is the route with the lowest id. A route without an id
    // lands under -1 and one without a status reads as an empty string, so a malformed answer
    // shows up as a failed comparison.
    std::map<std::int64_t, std::string> out;
    for (const Json &route : SimLauncher::ctlJson({QStringLiteral("routes")}))
        out[route.value("id", std::int64_t(-1))] = route.value("status", "");
    return out;
}

// A signed-in window on the Invisible Access screen, against the stand-in service.
struct Session : EndToEnd {
    // Stops at the first step that fails, so callers wrap it in QVERIFY. The service is started
    // before the window opens, and the panel is polled for only after the sign-in succeeded,
    // because the other members and tests need it to exist.
    bool begin()
    {
        if (!startSim())
            return false;
        openWindow();
        return signInWithPassword(*this, QStringLiteral("alice@quelvane.example"), kWait) &&
               QTest::qWaitFor([this] { return panel() != nullptr; }, kWait);
    }
    TrayIcon *tray() const { return window->trayIcon(); }
    InvAccessLeft *panel() const
    {
        // Looked up afresh on each call and null while there is no Invisible Access page, which is
        // the condition begin() polls.
        auto *page = window->findChild<InvisibleAccessPage *>();
        return page ? page->panel() : nullptr;
    }
};

// Rendered at one fixed size and turned into a QImage, because QImage compares pixel by pixel
// while QPixmap has no such comparison. Pictures held against this one must be taken at 32 by 32
// too.
QImage pictureOf(TrayState state)
{
    return trayIconFor(state).pixmap(32, 32).toImage();
}
} // namespace

class TestTray : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Config::Timings timings = endToEndTimings();
        // The refusal test depends on this value: the button has to stay at "Waiting..." long
        // enough to be looked at, yet fall back to "Connect" within kWait. It must be set before
        // the timings are handed over in the next line.
        timings.waitingStatus = 400ms;
        prepareEndToEndRun(timings);
    }
    // Runs before each row of a data-driven test as well, so a switch clicked or a loss recorded
    // in one row does not reach the next.
    void init()
    {
        SystemTray::overrideAvailability(true);
        QuelvanePreferences::setKeepRunningInTray(false);
        resetHolders();
        access().clearInvisibleAccess();
    }
    // No route of one test is taken for a route that ended unasked in the next.
    void cleanup() { GlobalProvider::instance().mutableRouteTable().clear(); }
    // An empty optional is neither "there" nor "not there": it takes the override away.
    void cleanupTestCase() { SystemTray::overrideAvailability(std::nullopt); }

    // --- without a tray ---
    void withoutATrayNothingChanges()
    {
        // Replaces the true set by init(), and does so before the settings and the window are
        // created, since both decide while being built whether to have tray parts.
        SystemTray::overrideAvailability(false);
        // Even with the choice stored, closing ends the client as it always has.
        QuelvanePreferences::setKeepRunningInTray(true);
        SettingsContent settings;
        // Without a tray the switch does not exist at all, rather than being hidden or disabled,
        // so users of keepInTraySwitch() must expect null.
        QVERIFY(!settings.keepInTraySwitch());
        QVERIFY(!settings.findChild<QVCheckbox *>(QStringLiteral("settings.keepInTray")));

        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        // The TrayIcon object exists even without a tray, but its icon() and menu() are null. Code
        // that uses them has to be sure first that the tray is shown.
        QVERIFY(w.tray());
        QVERIFY(!w.tray()->isShown());
        QVERIFY(!w.tray()->icon());
        QVERIFY(!w.tray()->menu());
        QVERIFY(!w.window->findChild<QSystemTrayIcon *>());
        w.window->close();
        // The window is hidden by the time close() returns, while the exit code and the deletion
        // arrive through the event loop. That is why the first is checked directly and the other
        // two are waited for.
        QVERIFY(!w.window->isVisible());
        QTRY_COMPARE(w.exitCode, 0);
        QTRY_VERIFY(!w.window);
    }

    // --- the picture and the tooltip ---
    void theIconShowsInvisibleAccess_data()
    {
        QTest::addColumn<std::optional<UserRouteStatus>>("route"); // none: no privacy route
        QTest::addColumn<bool>("waiting");
        QTest::addColumn<ProtectionLoss>("loss");
        QTest::addColumn<TrayState>("state");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("lossText");
        const auto none = std::optional<UserRouteStatus>();
        // A data row must be filled with exactly the column's type, so a bare status would not
        // match the optional column; this wraps it.
        const auto route = [](UserRouteStatus s) { return std::optional<UserRouteStatus>(s); };
        QTest::newRow("no route") << none << false << ProtectionLoss::none << TrayState::disconnected
                                  << "Status: Disconnected"
                                  << "Automatic" << QString();
        // The waiting flag alone is enough for the connecting picture, although no route exists
        // yet and the status text therefore still reads "Disconnected".
        QTest::newRow("waiting for the first status")
            << none << true << ProtectionLoss::none << TrayState::connecting << "Status: Disconnected"
            << "Automatic" << QString();
        QTest::newRow("connecting") << route(UserRouteStatus::PENDING_START) << false << ProtectionLoss::none
                                    << TrayState::connecting << "Status: Connecting..."
                                    << "Automatic" << QString();
        QTest::newRow("connected") << route(UserRouteStatus::ROUTE_ACTIVE) << false << ProtectionLoss::none
                                   << TrayState::connected << "Status: Connected"
                                   << "unknown" << QString();
        QTest::newRow("reconnecting behind the kill switch")
            << route(UserRouteStatus::RECONNECTING_WITH_KILLSW) << false << ProtectionLoss::none
            << TrayState::connecting << "Status: Reconnecting..."
            << "Automatic" << QString();
        QTest::newRow("disconnecting")
            << route(UserRouteStatus::PENDING_STOP) << false << ProtectionLoss::none << TrayState::connecting
            << "Status: Disconnecting..."
            << "Automatic" << QString();
        // The status text is the same as in the "no route" row. Only the picture and the lines
        // after the country tell a loss from an ordinary disconnect.
        QTest::newRow("stopped without the user asking")
            << none << false << ProtectionLoss::routeEnded << TrayState::stoppedUnasked
            << "Status: Disconnected"
            << "Automatic" << kLostText;
        QTest::newRow("the service went while the route ran")
            << none << false << ProtectionLoss::serviceLost << TrayState::stoppedUnasked
            << "Status: Disconnected"
            << "Automatic"
            << "Lost the connection to the quelvaned service while your routes were running: your traffic "
               "may "
               "no longer be protected. The client keeps trying to reconnect.";
        // A running route outranks a remembered loss: protectionLoss() still answers routeEnded
        // here, but the picture is the connected one and the tooltip carries no loss text.
        QTest::newRow("a route runs again after a loss")
            << route(UserRouteStatus::ROUTE_ACTIVE) << false << ProtectionLoss::routeEnded
            << TrayState::connected << "Status: Connected"
            << "unknown" << QString();
    }
    void theIconShowsInvisibleAccess()
    {
        QFETCH(std::optional<UserRouteStatus>, route);
        QFETCH(bool, waiting);
        QFETCH(ProtectionLoss, loss);
        QFETCH(TrayState, state);
        QFETCH(QString, status);
        QFETCH(QString, country);
        QFETCH(QString, lossText);
        Window w;
        QVERIFY(w.tray()->isShown());
        GlobalProvider &global = GlobalProvider::instance();
        if (loss != ProtectionLoss::none) {
            // What the service's news of a loss comes as.
            global.mutableRouteTable().put(3, testRoute(3, UserRouteStatus::ROUTE_ACTIVE));
            // The two kinds of loss arrive by different signals: routeEndedUnasked names the route
            // that ended, while protectionInDoubt names none because the service itself is gone.
            if (loss == ProtectionLoss::routeEnded)
                emit global.routeEndedUnasked(testRoute(3, UserRouteStatus::ROUTE_INACTIVE), false);
            else
                emit global.protectionInDoubt();
            // Takes route 3 away again, so that only the recorded loss is left and the rows
            // without a route really have none.
            global.mutableRouteTable().clear();
        }
        // A service route says nothing about Invisible Access, nor does its loss.
        global.mutableRouteTable().put(9, testRoute(9, UserRouteStatus::ROUTE_ACTIVE, false));
        // Route 9 is present in every row. If it counted as a privacy route, the "no route" row
        // would show connected; if its end counted as a loss, the rows expecting
        // ProtectionLoss::none would fail.
        emit global.routeEndedUnasked(testRoute(9, UserRouteStatus::ROUTE_INACTIVE, false), false);
        if (route)
            global.mutableRouteTable().put(7, testRoute(7, *route));
        // The table was edited directly through mutableRouteTable(), so the listeners are told
        // once, after the last edit, and the tray sees the finished table.
        global.notifyListeners();
        access().setWaitingToConnect(waiting);

        QVERIFY(access().protectionLoss() == loss);
        QVERIFY(w.tray()->state() == state);
        QCOMPARE(w.tray()->icon()->icon().pixmap(32, 32).toImage(), pictureOf(state));
        // A connected route exits where its Holonode is; the test's is in no fetched list.
        const QStringList expected{QStringLiteral("Quelvane Ornet"), status, QStringLiteral("Country: ") + country};
        // The first three lines are the title, the status and the country; the rest is the wrapped
        // loss text. Joining the rest with spaces undoes the wrapping, so a word lost or doubled
        // at a line break would show. Without a loss the rest is empty, which equals the null
        // QString of those rows.
        const QStringList shown = w.tray()->icon()->toolTip().split(QLatin1Char('\n'));
        QCOMPARE(shown.mid(0, 3), expected);
        // What a loss means follows in short lines: a tooltip does not wrap on its own.
        QCOMPARE(shown.mid(3).join(QLatin1Char(' ')), lossText);
        for (const QString &line : shown)
            QVERIFY2(line.size() <= 60, qPrintable(line));
    }

    void eachStateHasAPictureOfItsOwn()
    {
        // A new TrayState has to be added here by hand, or its picture is not compared with the
        // others. With four states the loops make 12 comparisons, each pair in both directions.
        const QList<TrayState> states{TrayState::disconnected, TrayState::connecting, TrayState::connected,
                                      TrayState::stoppedUnasked};
        for (TrayState a : states) {
            QVERIFY(!pictureOf(a).isNull());
            for (TrayState b : states) {
                if (a != b)
                    QVERIFY(pictureOf(a) != pictureOf(b));
            }
        }
        // Drawn at the small sizes trays use, too.
        QVERIFY(trayIconFor(TrayState::connected).availableSizes().contains(QSize(16, 16)));
    }

    void theMenuSpeaksTheUsersLanguage()
    {
        // The same window is kept through the change of language, so the texts have to follow the
        // catalogue while the menu exists and not only when it is built.
        Window w;
        QCOMPARE(w.tray()->openAction()->text(), QStringLiteral("Open window"));
        QCOMPARE(w.tray()->signOutAction()->text(), QStringLiteral("Sign out"));
        QCOMPARE(w.tray()->quitAction()->text(), QStringLiteral("Quit"));
        QCOMPARE(w.tray()->connectAction()->text(), QStringLiteral("Connect"));
        i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("de"));
        // A failing QCOMPARE returns from the function at once. The guard still sets English again
        // then; otherwise the later tests, which expect English texts, would fail too.
        const auto english =
            qScopeGuard([] { i18n::Catalogue::instance().setLocaleRaw(QStringLiteral("en")); });
        QCOMPARE(w.tray()->openAction()->text(), QStringLiteral("Fenster öffnen"));
        QCOMPARE(w.tray()->quitAction()->text(), QStringLiteral("Beenden"));
        QCOMPARE(w.tray()->signOutAction()->text(), QStringLiteral("Abmelden"));
        QCOMPARE(w.tray()->connectAction()->text(), QStringLiteral("Verbinden"));
        QVERIFY(w.tray()->icon()->toolTip().contains(QStringLiteral("Status: Getrennt")));
    }

    // Before a feature screen shows, the menu offers no press and no sign-out.
    void theLoadingScreenOffersOnlyOpenAndQuit()
    {
        Window w;
        QCOMPARE(AppRouterProvider::instance().current(), AppRoute::loading);
        QVERIFY(!w.tray()->connectAction()->isEnabled());
        QVERIFY(!w.tray()->signOutAction()->isEnabled());
        QVERIFY(w.tray()->openAction()->isEnabled());
        QVERIFY(w.tray()->quitAction()->isEnabled());
        // A press that comes anyway (a menu opened before the screen changed) does nothing.
        w.tray()->connectAction()->trigger();
        // The waiting flag is set when a connect begins, so finding it false shows that the press
        // started nothing.
        QVERIFY(!access().isWaitingToConnect());
    }

    // --- closing the window ---
    void closingTheWindow_data()
    {
        QTest::addColumn<bool>("keepInTray");
        // Whether the tray is still there at the moment of closing. When the window and the
        // settings are created it is there in each row.
        QTest::addColumn<bool>("trayStillThere");
        QTest::addColumn<bool>("hidesInTray");
        QTest::newRow("by default the client ends") << false << true << false;
        QTest::newRow("kept in the tray") << true << true << true;
        QTest::newRow("kept, but the tray went away") << true << false << false;
    }
    void closingTheWindow()
    {
        QFETCH(bool, keepInTray);
        QFETCH(bool, trayStillThere);
        QFETCH(bool, hidesInTray);
        // The user's choice, made on the settings screen.
        SettingsContent settings;
        // The switch exists because init() declared a tray before the settings were built, and it
        // starts unchecked because init() stored false.
        QVERIFY(settings.keepInTraySwitch());
        QCOMPARE(settings.keepInTraySwitch()->accessibleName(),
                 QStringLiteral("Keep running in the tray when the window is closed"));
        QVERIFY(!settings.keepInTraySwitch()->isChecked());
        // Clicked instead of writing the preference, so the row also proves that the switch stores
        // the choice the window later reads.
        if (keepInTray)
            settings.keepInTraySwitch()->click();
        QCOMPARE(QuelvanePreferences::getKeepRunningInTray(), keepInTray);

        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        // Changed only after the window has its tray icon: closing must ask again whether there is
        // a tray. With an answer remembered from the start, the third row would hide the window
        // with no icon left to bring it back.
        SystemTray::overrideAvailability(trayStillThere);
        w.window->close();
        QVERIFY(!w.window->isVisible());
        // In these rows the window has deleted itself, so the test must return before the lines
        // below that use it.
        if (!hidesInTray) {
            QTRY_COMPARE(w.exitCode, 0);
            QTRY_VERIFY(!w.window);
            return;
        }
        QVERIFY(!w.window->isClosing());
        // A close sequence started by mistake would report its exit code through the event loop,
        // so the loop gets 100 ms before -1 is taken as proof that none began.
        QTest::qWait(100);
        QCOMPARE(w.exitCode, -1);
        QVERIFY(w.tray()->isShown());
        // Back by the tray, and away again.
        w.tray()->openAction()->trigger();
        QVERIFY(w.window->isVisible());
        w.window->close();
        QVERIFY(!w.window->isVisible());
        QVERIFY(!w.window->isClosing());
        // Quit is the window's close sequence, whatever closing would do.
        w.tray()->quitAction()->trigger();
        // The window is already hidden and the preference still says to keep running, so Quit must
        // not go by way of the ordinary close, which would only hide it again. The icon is gone at
        // once, before the exit code arrives.
        QVERIFY(w.window->isClosing());
        QVERIFY(!w.tray()->isShown());
        QTRY_COMPARE(w.exitCode, 0);
        QTRY_VERIFY(!w.window);
    }

    void openBringsBackAMinimisedWindow()
    {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        w.window->showMinimized();
        // A minimised window still counts as visible in Qt, so opening it has to clear the
        // minimised state; merely showing it would change nothing.
        QTRY_VERIFY(w.window->isMinimized());
        w.tray()->openAction()->trigger();
        QTRY_VERIFY(!w.window->isMinimized());
        QVERIFY(w.window->isVisible());
    }

    // --- against the stand-in service ---
    void theMenuConnectsAndDisconnectsAsThePanelDoes()
    {
        Session s;
        QVERIFY(s.begin());
        QAction *connect = s.tray()->connectAction();
        QTRY_VERIFY(connect->isEnabled());
        QCOMPARE(connect->text(), s.panel()->connectButton()->label());
        QVERIFY(s.tray()->signOutAction()->isEnabled());

        // A person's double click: the second press must not stop what the first started.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000);
        // The interval is set to 60000 ms, a full minute, so that the second press still counts as
        // part of a double click however long the connecting takes. The guard sets 0 again even
        // when a check below returns early.
        const auto noInterval =
            qScopeGuard([] { QGuiApplication::styleHints()->setMouseDoubleClickInterval(0); });
        connect->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(access().status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        QTRY_VERIFY(connect->isEnabled());
        // The action is enabled again and the route is active, so only the double-click interval
        // keeps this press from stopping it. The 300 ms that follow give a wrong stop time to
        // show.
        connect->trigger();
        QTest::qWait(300);
        QVERIFY(access().status() == UserRouteStatus::ROUTE_ACTIVE);
        // With no interval left, the next press counts as a deliberate one and disconnects.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        QTRY_VERIFY(s.tray()->state() == TrayState::connected);
        QTRY_COMPARE(connect->text(), QStringLiteral("Disconnect"));
        QCOMPARE(connect->text(), s.panel()->connectButton()->label());
        QVERIFY(s.tray()->icon()->toolTip().contains(QStringLiteral("Status: Connected")));
        // Exactly one route shows that the swallowed press did not start a second one either.
        QCOMPARE(serviceRoutes().size(), std::size_t(1));

        connect->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(access().status() == UserRouteStatus::ROUTE_INACTIVE, kWait);
        QTRY_VERIFY(s.tray()->state() == TrayState::disconnected);
        QTRY_COMPARE(connect->text(), QStringLiteral("Connect"));
        // After the stop the service may have removed the route or may still list it as inactive;
        // both count as stopped.
        QTRY_VERIFY_WITH_TIMEOUT(
            serviceRoutes().empty() || serviceRoutes().begin()->second == "ROUTE_INACTIVE", kWait);
    }

    // The same checks and alerts as the panel's button: two hops on one node are refused.
    void theMenuRefusesWhatThePanelRefuses()
    {
        Session s;
        QVERIFY(s.begin());
        QTest::qWait(200);
        // front() needs a pool that is not empty, so the node list must have arrived by now.
        const QuelvaneNode node = access().getNodePool(NodeRole::pu1).front();
        // The same address is pinned for pu1 and then for pu2, which makes the two hops one node,
        // the case to be refused.
        QuelvaneNodeConstraint pin;
        pin.ip = node.address;
        access().setNodeConstraint(NodeRole::pu1, pin);
        QTest::qWait(200);
        access().setNodeConstraint(NodeRole::pu2, pin);
        QTest::qWait(200);
        QTRY_VERIFY(s.tray()->connectAction()->isEnabled());
        s.tray()->connectAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(shownAlertText(s.window),
                                  QStringLiteral("Error: You have duplicated nodes"), kWait);
        // Waiting, as the panel's button is, until the status timer ends it.
        QCOMPARE(s.tray()->connectAction()->text(), QStringLiteral("Waiting..."));
        QVERIFY(!s.tray()->connectAction()->isEnabled());
        QVERIFY(s.tray()->state() == TrayState::connecting);
        QTRY_COMPARE_WITH_TIMEOUT(s.tray()->connectAction()->text(), QStringLiteral("Connect"), kWait);
        // The refusal happens in the client: the service was never asked to start a route.
        QVERIFY(SimLauncher::calls({QStringLiteral("do_route_start")}).empty());
        // Takes the duplicate away again, since a connect with both hops pinned to one node is
        // refused.
        access().setNodeConstraint(NodeRole::pu2, QuelvaneNodeConstraint());
        QTest::qWait(200);
    }

    // Connect is offered only where the panel is; sign-out wherever the user menu is.
    void connectIsOfferedWhereThePanelIs()
    {
        Session s;
        QVERIFY(s.begin());
        QTRY_VERIFY(s.tray()->connectAction()->isEnabled());
        AppRouterProvider::instance().navigateTo(AppRoute::invisibleServices);
        QTRY_VERIFY(!s.tray()->connectAction()->isEnabled());
        QVERIFY(s.tray()->signOutAction()->isEnabled());
        // Triggered although disabled; neither the waiting flag nor the service's record of calls
        // may show a trace of it.
        s.tray()->connectAction()->trigger();
        QTest::qWait(200);
        QVERIFY(!access().isWaitingToConnect());
        QVERIFY(SimLauncher::calls({QStringLiteral("do_route_start")}).empty());
    }

    void signOutFromTheMenu()
    {
        Session s;
        QVERIFY(s.begin());
        s.tray()->connectAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(access().status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        s.tray()->signOutAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(AppRouterProvider::instance().current(), AppRoute::signin, kWait);
        QVERIFY(!s.tray()->signOutAction()->isEnabled());
        QVERIFY(!s.tray()->connectAction()->isEnabled());
        QTRY_VERIFY(s.tray()->state() == TrayState::disconnected);
        // Checked without waiting: once the sign-in screen is reached, the route must already be
        // stopped.
        QVERIFY(serviceRoutes().empty() || serviceRoutes().begin()->second == "ROUTE_INACTIVE");
    }

    // Kept in the tray the route runs on; Quit stops it as closing the window always did.
    void quitStopsTheRoutesAndEnds()
    {
        // Stored before the window is closed, because closing decides by it between hiding and
        // ending.
        QuelvanePreferences::setKeepRunningInTray(true);
        Session s;
        QVERIFY(s.begin());
        s.tray()->connectAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(access().status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        int exitCode = -1;
        s.window->setExitHandler([&exitCode](int code) { exitCode = code; });
        s.window->close();
        QVERIFY(!s.window->isVisible());
        QTest::qWait(300);
        QCOMPARE(exitCode, -1);
        // The exit code still at -1, the open connection and the active route at the service
        // together show that hiding ended nothing.
        QVERIFY(RPCClient::instance().isConnected());
        QCOMPARE(serviceRoutes().begin()->second, std::string("ROUTE_ACTIVE"));
        // Driven from the tray while the window is away.
        QVERIFY(s.tray()->connectAction()->isEnabled());
        QCOMPARE(s.tray()->connectAction()->text(), QStringLiteral("Disconnect"));

        // Watches the window from outside the session, because the quit deletes it; guard turning
        // null is the sign that this has happened.
        QPointer<MainAppOnDesktop> guard(s.window);
        s.tray()->quitAction()->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(exitCode, 0, kWait);
        QTRY_VERIFY(!guard);
        // The session's own pointer would otherwise keep the address of a deleted window.
        s.window = nullptr;
        QVERIFY(!RPCClient::instance().isConnected());
        QCOMPARE(serviceRoutes().begin()->second, std::string("ROUTE_INACTIVE"));
    }

    // A route lost without the user's stop stays in the tray's picture after the alert went.
    void aLossStaysInTheTrayUntilTheUserActs()
    {
        Session s;
        QVERIFY(s.begin());
        s.tray()->connectAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(access().status() == UserRouteStatus::ROUTE_ACTIVE, kWait);
        const auto route = GlobalProvider::instance().getPrivacyRoute();
        QVERIFY(route);
        // Ends the route from the service's side through its control command, so the client sees
        // it go without having asked.
        QCOMPARE(SimLauncher::ctl({QStringLiteral("drop-route"), QString::number(route->id)}).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(s.tray()->state() == TrayState::stoppedUnasked, kWait);
        // The tooltip is wrapped, so its line breaks are turned back into spaces first. The title,
        // status and country come before the loss text, hence endsWith.
        QVERIFY(s.tray()->icon()->toolTip().replace(QLatin1Char('\n'), QLatin1Char(' ')).endsWith(kLostText));
        QTRY_COMPARE_WITH_TIMEOUT(shownAlertText(s.window), kLostText, kWait);
        QTRY_VERIFY(s.tray()->connectAction()->isEnabled());
        QCOMPARE(s.tray()->connectAction()->text(), QStringLiteral("Connect"));

        s.tray()->connectAction()->trigger();
        // Checked right after the press, before any new route can run: pressing Connect is itself
        // what clears the loss.
        QVERIFY(access().protectionLoss() == ProtectionLoss::none);
        QVERIFY(s.tray()->state() != TrayState::stoppedUnasked);
        QTRY_VERIFY_WITH_TIMEOUT(s.tray()->state() == TrayState::connected, kWait);
        s.tray()->connectAction()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(access().status() == UserRouteStatus::ROUTE_INACTIVE, kWait);
    }
};

// The Q_OBJECT class is defined in a source file and not in a header, so the moc output has to be
// included after it for the program to link.
QUELVANE_TEST_MAIN(TestTray)
#include "tst_tray.moc"
