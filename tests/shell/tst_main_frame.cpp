/*
 * Checks the client's window frame: which screens get a topbar and sidebar, what the sidebar marks
 * and does when pressed, how the loading screen reports a message, and how the window closes. The
 * tests change the process-wide providers directly and read the result from the widgets, or click
 * a tile and read the result from the router. Since the providers outlive a single test, they are
 * reset before each one, and each test builds its own window on top of them.
 */
#include "holder_states.h"
#include "quelvane_app/components/frame/plan_avatar.h"
#include "quelvane_app/components/frame/qv_sidebar.h"
#include "quelvane_app/components/frame/qv_sidebar_tile.h"
#include "quelvane_app/components/frame/qv_topbar.h"
#include "quelvane_app/components/frame/qv_user_menu.h"
#include "quelvane_app/components/qv_card.h"
#include "quelvane_app/components/qv_error_text.h"
#include "quelvane_app/components/qv_loading_icon.h"
#include "quelvane_app/main_app/loading_screen.h"
#include "quelvane_app/main_app/main_app.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/screens/auth/auth_screen.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/catalogue.h"
#include "quelvane_runtime/log_desktop.h"
#include "shell_test_support.h"
#include "tests/shell/client_metatypes.h"
#include "tests/support/test_main.h"

#include <QScopeGuard>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// The client's window without the boot: the tests drive the holders themselves.
struct FrameClient {
    MainAppOnDesktop window{false};
    FrameClient()
    {
        // Tests read visibility and send clicks right after construction, so the constructor waits
        // for the window to be exposed.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    MainApp *app() const { return window.mainApp(); }
    // Goes through sidebar(), which is null outside the main layout, so a test has to show a route
    // with that layout before asking for a tile.
    QVSidebarTile *tile(AppRoute route) const { return app()->sidebar()->tileFor(MainApp::navId(route)); }
};

// Goes straight to the router instead of clicking a tile, which also reaches screens such as
// loading and sign-in, where there is no sidebar.
void show(AppRoute route)
{
    AppRouterProvider::instance().navigateTo(route, true);
}
} // namespace

class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        initQuietShellForTests();
    }
    // Runs before each test and data row. Without it, a route put into the table or a mode set by
    // one test would still be there for the next.
    void init() { resetHolders(); }

    void windowIsTheClientsSize()
    {
        FrameClient c;
        QCOMPARE(c.window.windowTitle(), QStringLiteral("Quelvane Ornet"));
        QCOMPARE(c.window.size(), QSize(600, 720));
    }

    void eachScreenGetsItsFrame_data()
    {
        QTest::addColumn<AppRoute>("route");
        QTest::addColumn<bool>("mainLayout");
        QTest::newRow("loading") << AppRoute::loading << false;
        QTest::newRow("sign-in") << AppRoute::signin << false;
        QTest::newRow("web sign-in") << AppRoute::webAuthLogin << false;
        QTest::newRow("access") << AppRoute::invisibleAccess << true;
        QTest::newRow("services") << AppRoute::invisibleServices << true;
        QTest::newRow("platform") << AppRoute::anonymizationPlatform << true;
        QTest::newRow("brimwall") << AppRoute::brimwall << true;
    }
    void eachScreenGetsItsFrame()
    {
        QFETCH(AppRoute, route);
        QFETCH(bool, mainLayout);
        FrameClient c;
        show(route);
        QCOMPARE(c.app()->shownRoute(), route);
        // The topbar exists in both layouts and is merely hidden in one, while the sidebar must
        // not exist at all outside the main layout; hence the flag here and the null check after
        // it.
        QCOMPARE(c.app()->topbar()->isBarHidden(), !mainLayout);
        QCOMPARE(c.app()->sidebar() != nullptr, mainLayout);
        if (mainLayout) {
            QCOMPARE(c.app()->sidebar()->width(), 77);
            QCOMPARE(c.app()->topbar()->height(), 56);
        }
        // Web sign-in has the same bare frame as sign-in but must not contain an AuthScreen, so
        // the frame alone does not tell the two apart.
        QCOMPARE(c.app()->findChild<AuthScreen *>() != nullptr, route == AppRoute::signin);
    }

    void loadingScreenFollowsTheStatusMessage()
    {
        FrameClient c;
        LoadingScreen *loading = c.app()->loadingScreen();
        QVERIFY(loading->spinner()->isVisible());
        // The provider holds the bare message; the screen puts "Error: " in front and swaps the
        // spinner for the card. Setting nullopt brings the spinner back.
        GlobalProvider::instance().setStatusMessage(QStringLiteral("Lost connection"));
        QVERIFY(loading->card()->isVisible());
        QCOMPARE(loading->errorText()->text(), QStringLiteral("Error: Lost connection"));
        GlobalProvider::instance().setStatusMessage(std::nullopt);
        QVERIFY(loading->spinner()->isVisible());
    }

    void sidebarSelectsTheCurrentScreenElseAccess_data()
    {
        QTest::addColumn<AppRoute>("route");
        QTest::addColumn<AppRoute>("selected");
        QTest::newRow("access") << AppRoute::invisibleAccess << AppRoute::invisibleAccess;
        QTest::newRow("services") << AppRoute::invisibleServices << AppRoute::invisibleServices;
        // This screen and the two after it have no selection of their own, so the mark falls back
        // to Access.
        QTest::newRow("platform") << AppRoute::anonymizationPlatform << AppRoute::invisibleAccess;
        QTest::newRow("ap services") << AppRoute::anonymizationServices << AppRoute::invisibleAccess;
        QTest::newRow("brimwall") << AppRoute::brimwall << AppRoute::invisibleAccess;
    }
    void sidebarSelectsTheCurrentScreenElseAccess()
    {
        QFETCH(AppRoute, route);
        QFETCH(AppRoute, selected);
        FrameClient c;
        show(route);
        // The tile that must stay unmarked. For brimwall the expected tile is Access, so Services
        // is the other one; checking both catches a sidebar that marks two entries.
        const AppRoute other =
            selected == AppRoute::invisibleAccess ? AppRoute::invisibleServices : AppRoute::invisibleAccess;
        QVERIFY(c.tile(selected)->isSelected());
        QVERIFY(!c.tile(other)->isSelected());
        QCOMPARE(c.tile(selected)->text(), selected == AppRoute::invisibleAccess ? "Access" : "Services");
    }

    void sidebarLabelsFollowTheLanguage()
    {
        FrameClient c;
        show(AppRoute::invisibleAccess);
        i18n::Catalogue::instance().setLocale(i18n::AppLocale::de);
        // The guard restores English on leaving the test, also when a failing comparison returns
        // early.
        const auto restore = qScopeGuard([] { i18n::Catalogue::instance().setLocale(i18n::AppLocale::en); });
        QTRY_COMPARE(c.tile(AppRoute::invisibleAccess)->text(), QStringLiteral("Zugang"));
        QCOMPARE(c.tile(AppRoute::invisibleServices)->text(), QStringLiteral("Dienste"));
    }

    void tappingTheSelectedEntryDoesNothing()
    {
        FrameClient c;
        // On the platform screen the Access tile is marked although the router is elsewhere. A
        // press that navigated would therefore move the router to invisibleAccess, and the
        // unchanged route shows that it was ignored.
        show(AppRoute::anonymizationPlatform);
        QTest::mouseClick(c.tile(AppRoute::invisibleAccess), Qt::LeftButton);
        QCOMPARE(AppRouterProvider::instance().current(), AppRoute::anonymizationPlatform);
        QCOMPARE(shownAlertText(&c.window), QString());
    }

    void tappingAnotherEntryNavigates()
    {
        FrameClient c;
        show(AppRoute::invisibleAccess);
        QTest::mouseClick(c.tile(AppRoute::invisibleServices), Qt::LeftButton);
        QCOMPARE(AppRouterProvider::instance().current(), AppRoute::invisibleServices);
        QVERIFY(c.tile(AppRoute::invisibleServices)->isSelected());
    }

    void refusedNavigationShowsTheAlertAndStays()
    {
        FrameClient c;
        show(AppRoute::invisibleAccess);
        // The active route is what gets the press refused. The table is changed in place, so
        // notifyListeners has to follow to announce it.
        GlobalProvider::instance().mutableRouteTable().put(1, testRoute(1, UserRouteStatus::ROUTE_ACTIVE));
        GlobalProvider::instance().notifyListeners();
        QTest::mouseClick(c.tile(AppRoute::invisibleServices), Qt::LeftButton);
        QCOMPARE(AppRouterProvider::instance().current(), AppRoute::invisibleAccess);
        QCOMPARE(shownAlertText(&c.window), QStringLiteral("Please firstly disconnect"));
    }

    void activeDotFollowsTheRunningFeature_data()
    {
        QTest::addColumn<ApplicationMode>("mode");
        QTest::addColumn<UserRouteStatus>("status");
        QTest::addColumn<bool>("access");
        QTest::addColumn<bool>("services");
        // A dot needs the matching mode and a live route together. This row and "route ended"
        // share the mode and differ in status; this row and "other feature" share the status and
        // differ in mode, so each condition is tested alone.
        QTest::newRow("access running")
            << ApplicationMode::invisibleAccess << UserRouteStatus::ROUTE_ACTIVE << true << false;
        // A route that is still starting already counts as running.
        QTest::newRow("services starting")
            << ApplicationMode::invisibleServices << UserRouteStatus::PENDING_START << false << true;
        QTest::newRow("route ended") << ApplicationMode::invisibleAccess << UserRouteStatus::ROUTE_INACTIVE
                                     << false << false;
        QTest::newRow("other feature")
            << ApplicationMode::brimwall << UserRouteStatus::ROUTE_ACTIVE << false << false;
    }
    void activeDotFollowsTheRunningFeature()
    {
        QFETCH(ApplicationMode, mode);
        QFETCH(UserRouteStatus, status);
        QFETCH(bool, access);
        QFETCH(bool, services);
        FrameClient c;
        // The tiles need a main-layout screen, and this one belongs to neither tile, so a dot
        // cannot be lit just because its own screen is open.
        show(AppRoute::anonymizationPlatform);
        GlobalProvider::instance().mutableRouteTable().put(7, testRoute(7, status));
        // Set once the route is already in the table, since the dots depend on both values.
        GlobalProvider::instance().setApplicationMode(mode);
        QCOMPARE(c.tile(AppRoute::invisibleAccess)->isActive(), access);
        QCOMPARE(c.tile(AppRoute::invisibleServices)->isActive(), services);
    }

    void topbarShowsUserAndPlanOrTheirStandIns()
    {
        FrameClient c;
        show(AppRoute::invisibleAccess);
        QCOMPARE(c.app()->topbar()->userName(), QStringLiteral("User"));
        QCOMPARE(c.app()->topbar()->planLabel(), QStringLiteral("Plan: Unknown"));
        QVUserMenu *menu = c.app()->topbar()->openUserMenu();
        QCOMPARE(menu->avatar()->initial(), QStringLiteral("U"));
    }

    void maximisingTheWindowPinsTheMap()
    {
        FrameClient c;
        c.window.showMaximized();
        // Polled, because the window system applies a new window state through the event loop and
        // not within showMaximized or showNormal.
        QTRY_VERIFY(!InvisibleAccessProvider::instance().canToggleMap());
        c.window.showNormal();
        QTRY_VERIFY(InvisibleAccessProvider::instance().canToggleMap());
    }

    void closingWithoutAServiceStillEnds()
    {
        Config::Timings timings;
        // Short waits let the close finish well inside the five seconds that QTRY_COMPARE allows
        // by default. The override stays in force afterwards; this is the last test of the class.
        timings.closeSettleDelay = 10ms;
        timings.closeServiceBound = 50ms;
        Config::overrideTimingsForTests(timings);
        // Created on the heap, unlike the window in FrameClient, because closing is expected to
        // end in its deletion, which the guard observes.
        auto *window = new MainAppOnDesktop(false);
        QPointer<MainAppOnDesktop> guard(window);
        int exitCode = -1;
        // The handler receives the exit code while the test process runs on. Starting from -1
        // keeps "not called yet" apart from the expected 0.
        window->setExitHandler([&exitCode](int code) { exitCode = code; });
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->close();
        // Hiding has to happen within close(); the exit code and the deletion may follow later and
        // are polled.
        QVERIFY(!window->isVisible());
        QTRY_COMPARE(exitCode, 0);
        QTRY_VERIFY(!guard);
    }
};

QUELVANE_TEST_MAIN(TestMainFrame)
#include "tst_main_frame.moc"
