// Connect buttons as a user hits them, against the real stand-in service: the second press of a
// double click keeps the route the first press started (a deliberate later press still stops
// it), and the bulk button of a route table acts on its own rows only, never on the device-wide
// Invisible Access route that runs beside them.
#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_left.h"
#include "quelvane_app/screens/anonymization_platform/anon_platform_route_table.h"
#include "quelvane_app/screens/anonymization_platform/anonymisation_platform_page.h"
#include "quelvane_app/screens/anonymization_platform/platform_route_row.h"
#include "quelvane_app/screens/anonymization_services/anonymisation_service_page.h"
#include "quelvane_app/screens/anonymization_services/anonymization_service_left.h"
#include "quelvane_app/screens/anonymization_services/service_route_row.h"
#include "quelvane_app/screens/anonymization_services/service_route_table.h"
#include "quelvane_app/screens/invisible_access/inv_access_left.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/screens/invisible_service/inv_serv_left.h"
#include "quelvane_app/screens/invisible_service/invisible_service_page.h"
#include "quelvane_app/screens/invisible_service/service_card.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "tests/shell/end_to_end_session.h"
#include "tests/shell/platform_route_fixtures.h"
#include "tests/shell/shell_test_support.h"
#include "tests/support/test_main.h"
#include "tests/support/test_waits.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>

using namespace std::chrono_literals;

namespace {
// Longer than most desktops' interval, so that a loaded test machine cannot stretch a 300 ms gap
// past it.
constexpr int kDoubleClickMs = 800;

// Picks the page a case works on; show() and connectButton() each switch over every value, so a
// new one needs a branch in both.
enum class Screen { invisibleAccess, invisibleServices, platform, services };

// The routes the service runs, by id, with their status.
std::map<std::int64_t, std::string> serviceRoutes()
{
    // Asks the simulator itself rather than the client, so a check on this map is independent of
    // what the screens display. A route without an id is filed under -1, and one without a status
    // gets an empty string, which never equals ROUTE_ACTIVE.
    std::map<std::int64_t, std::string> out;
    for (const Json &route : SimLauncher::ctlJson({QStringLiteral("routes")}))
        out[route.value("id", std::int64_t(-1))] = route.value("status", "");
    return out;
}

bool onlyRouteIsActive()
{
    // One snapshot serves both tests, so the count and the status describe the same moment. Zero
    // routes or two routes both give false; the size test also guards the begin() dereference.
    const auto routes = serviceRoutes();
    return routes.size() == 1 && routes.begin()->second == "ROUTE_ACTIVE";
}

std::vector<std::int64_t> stoppedRoutes()
{
    // Holds one entry for each do_route_stop call the simulator lists, so a route stopped twice
    // appears twice and the size counts requests, not distinct routes. A call without a routeId
    // shows up as -1.
    std::vector<std::int64_t> ids;
    for (const Json &call : SimLauncher::calls({QStringLiteral("do_route_stop")}))
        ids.push_back(call["data"].value("routeId", std::int64_t(-1)));
    return ids;
}

// Carol, moved to the plan that opens every feature, on `screen` with its data fetched.
struct Session : EndToEnd {
    // The steps depend on each other: the service must run before the window signs in, and the
    // plan can only be checked on the account that signing in yields. False from any step means
    // the case can't go on, so callers wrap this in QVERIFY.
    bool begin(Screen screen)
    {
        if (!startSim())
            return false;
        openWindow();
        window->resize(1800, 950);
        if (!signInWithPassword(*this, QStringLiteral("carol@quelvane.example"), kWait))
            return false;
        // The plan is changed on the service side, so success of the command isn't enough: the
        // wait lasts until the client's own account carries the new plan, and only then is a
        // screen opened.
        if (SimLauncher::ctl({QStringLiteral("set-plan"), QStringLiteral("Duskel-monthly")}).exitCode != 0 ||
            !QTest::qWaitFor(
                [] {
                    // The account pointer may be null while polling; that counts as not there yet.
                    const QuelvaneEntity *account = AuthProvider::instance().currentAccount();
                    return account && account->planType == QuelvanePlanType::Duskel;
                },
                kWait))
            return false;
        return show(screen);
    }

    // Forced: the device-wide route may run while a table is looked at.
    bool show(Screen screen)
    {
        // Navigation is only requested here; each branch then waits for its own page. Invisible
        // Access just needs its page to exist, while the other three also need a completed fetch,
        // and the two service screens a ready provider, because their cards and rows come from
        // that data.
        AppRouterProvider &router = AppRouterProvider::instance();
        switch (screen) {
        case Screen::invisibleAccess:
            router.navigateTo(AppRoute::invisibleAccess, true);
            return QTest::qWaitFor([this] { return page<InvisibleAccessPage>(); }, kWait);
        case Screen::invisibleServices:
            router.navigateTo(AppRoute::invisibleServices, true);
            return QTest::qWaitFor(
                [this] { return fetched<InvisibleServicePage>() && InvisibleServiceProvider::instance().ready(); },
                kWait);
        case Screen::platform:
            router.navigateTo(AppRoute::anonymizationPlatform, true);
            return QTest::qWaitFor([this] { return fetched<AnonymisationPlatformPage>(); }, kWait);
        case Screen::services:
            router.navigateTo(AppRoute::anonymizationServices, true);
            return QTest::qWaitFor(
                [this] {
                    return fetched<AnonymisationServicePage>() && AnonymizationServiceProvider::instance().ready();
                },
                kWait);
        }
        return false;
    }

    // Searches the window's object tree on each call, so the result is null until the page exists
    // and isn't kept across navigation.
    template <class Page> Page *page() const { return window->findChild<Page *>(); }
    template <class Page> bool fetched() const
    {
        // The page is tested first because this runs in polling loops that may start before
        // navigation has created it.
        return page<Page>() && page<Page>()->refreshDriver()->completedFetches() > 0;
    }

    // Two platform rows, stored through the import as a user would bring them.
    bool addPlatformRoutes()
    {
        // The platform page must already be shown, since it is looked up and handed to the import.
        // The wait needs exactly two routes, the number the bulk test later expects as row
        // buttons.
        auto &platform = AnonymizationPlatformProvider::instance();
        platform.importConfigText(twoPlatformRoutesDocument(), page<AnonymisationPlatformPage>());
        return QTest::qWaitFor([&platform] { return platform.routes().size() == 2; }, kWait);
    }

    // Connects Invisible Access with its own button; the id of its running route.
    std::int64_t connectInvisibleAccess()
    {
        // Leaves the window on the Invisible Access screen, so a caller that works on a table must
        // call show() again afterwards.
        if (!show(Screen::invisibleAccess))
            return -1;
        QTest::mouseClick(page<InvisibleAccessPage>()->panel()->connectButton(), Qt::LeftButton);
        // The id doubles as the success flag: it stays -1 until the client reports an active
        // route, and the predicate turns true once a real id, zero or above, is stored.
        std::int64_t id = -1;
        const bool connected = QTest::qWaitFor(
            [&id] {
                const auto route = GlobalProvider::instance().getPrivacyRoute();
                if (route && route->status == UserRouteStatus::ROUTE_ACTIVE)
                    id = route->id;
                return id >= 0;
            },
            kWait);
        return connected ? id : -1;
    }

    // The first connect button of `screen`: the panel's, a card's or a row's.
    QVButton *connectButton(Screen screen) const
    {
        // Finds the button afresh on each call, and needs the screen's page to exist already. The
        // two service screens return null when there is nothing to connect, which the test turns
        // into a failure through QVERIFY.
        switch (screen) {
        case Screen::invisibleAccess:
            return page<InvisibleAccessPage>()->panel()->connectButton();
        case Screen::invisibleServices: {
            const auto &services = InvisibleServiceProvider::instance().services();
            return services.empty() ? nullptr
                                    : page<InvisibleServicePage>()->panel()->card(services.front().id)->connectButton();
        }
        case Screen::platform:
            // Looks the row up by key 1, so the two platform routes must have been imported before
            // this is called.
            return page<AnonymisationPlatformPage>()->panel()->routeTable()->row(1)->connectButton();
        case Screen::services: {
            // The row key is the first key of the provider's map, so the button belongs to the
            // same row that tableOf() lists first.
            const auto &routes = AnonymizationServiceProvider::instance().routes();
            return routes.empty() ? nullptr
                                  : page<AnonymisationServicePage>()->panel()->routeTable()->row(routes.begin()->first)
                                        ->connectButton();
        }
        }
        return nullptr;
    }
};

// The bulk button of one route table and its rows, whatever the feature.
struct Table {
    QVCheckbox *selectAll;
    QVButton *bulkButton;
    std::vector<QVButton *> rowButtons;
    std::function<int()> connectedRows; // as the client sees them
    // Compares the client's count with the number of buttons gathered when the table was built;
    // rows added later are not included.
    bool allRowsRunning() const { return connectedRows() == int(rowButtons.size()); }
};

// The two route tables have the same parts under other types.
template <class Holder, class Panel> Table tableOf(Holder &holder, Panel *panel)
{
    // Gathers raw pointers to widgets of the panel, so the table should be built once the screen
    // is shown and its rows exist, and not be kept across a change of screen.
    Table t;
    t.selectAll = panel->routeTable()->selectAllCheckbox();
    t.bulkButton = panel->multiRouteButton();
    // Buttons follow the order of holder.routes(), so rowButtons[0] is the holder's first row
    // whatever its key is, an integer or a service id.
    for (const auto &[key, entry] : holder.routes())
        t.rowButtons.push_back(panel->routeTable()->row(key)->connectButton());
    // Counts anew on each call, which lets the QTRY macros poll it. The holder is captured by
    // reference; both callers pass a provider singleton, which outlives the table.
    t.connectedRows = [&holder] {
        int connected = 0;
        for (const auto &[key, entry] : holder.routes())
            connected += holder.getRouteStatusByKey(key) == UserRouteStatus::ROUTE_ACTIVE ? 1 : 0;
        return connected;
    };
    return t;
}

Table tableOf(Session &s, Screen screen)
{
    // Handles the two table screens only: anything other than platform is treated as services.
    if (screen == Screen::platform)
        return tableOf(AnonymizationPlatformProvider::instance(), s.page<AnonymisationPlatformPage>()->panel());
    return tableOf(AnonymizationServiceProvider::instance(), s.page<AnonymisationServicePage>()->panel());
}
} // namespace

// Each case builds its own Session, so it starts the simulator, signs in and opens its screen by
// itself. The class is defined in a .cpp file, which is why the generated moc source is included
// at the end.
class TestRouteButtonsEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Starts from the shared end-to-end timings and changes two of them before the run is
        // prepared with the result.
        Config::Timings timings = endToEndTimings();
        timings.waitingStatus = 3s;
        timings.multiRouteStagger = 50ms;
        prepareEndToEndRun(timings);
        // Fixes the interval for the whole run, so the gaps of 30, 150 and 300 ms fall inside it
        // and 800 + 300 = 1100 ms falls outside, whatever the desktop's own setting is.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(kDoubleClickMs);
    }
    void init()
    {
        // Select-all is held in static state of the two table classes, so a tick left by one case
        // would carry over into the next and the click on the checkbox would then clear it.
        AnonPlatformRouteTable::setSelectAll(false);
        ServiceRouteTable::setSelectAll(false);
    }

    // Short gaps run on every screen; the later press, which must stop the route, runs on
    // Invisible Access and on a platform row.
    void aDoubleClickKeepsTheRoute_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("stops"); // the second press is a deliberate stop
        QTest::newRow("Invisible Access, 30 ms") << Screen::invisibleAccess << 30 << false;
        QTest::newRow("Invisible Access, 150 ms") << Screen::invisibleAccess << 150 << false;
        QTest::newRow("Invisible Access, 300 ms") << Screen::invisibleAccess << 300 << false;
        QTest::newRow("Invisible Access, a later press") << Screen::invisibleAccess << kDoubleClickMs + 300 << true;
        QTest::newRow("service card, 150 ms") << Screen::invisibleServices << 150 << false;
        QTest::newRow("platform row, 150 ms") << Screen::platform << 150 << false;
        QTest::newRow("platform row, a later press") << Screen::platform << kDoubleClickMs + 300 << true;
        QTest::newRow("service row, 150 ms") << Screen::services << 150 << false;
    }
    void aDoubleClickKeepsTheRoute()
    {
        QFETCH(Screen, screen);
        QFETCH(int, gapMs);
        QFETCH(bool, stops);
        Session s;
        QVERIFY(s.begin(screen));
        if (screen == Screen::platform)
            QVERIFY(s.addPlatformRoutes());
        QVButton *button = s.connectButton(screen);
        QVERIFY(button);

        // Started before the first click, so the gap is measured from that press and includes the
        // time the route takes to come up.
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        QTest::mouseClick(button, Qt::LeftButton);
        // Both conditions must hold before the second press. If the route is active after 400 ms,
        // the wait still runs to 1100 ms; if it takes 2000 ms, the gap has already passed and the
        // press follows at once.
        if (stops) {
            // A deliberate press on the running route's button.
            QTRY_VERIFY_WITH_TIMEOUT(onlyRouteIsActive(), kWait);
            QTRY_VERIFY_WITH_TIMEOUT(sinceFirst.elapsed() >= gapMs, kWait);
        } else {
            // qWait keeps the event loop running, so the first press is processed during the gap
            // as it would be for a user.
            QTest::qWait(gapMs);
        }
        // The button is looked up again instead of reusing the pointer, so the press lands on
        // whatever widget the row or card has by now.
        QTest::mouseClick(s.connectButton(screen), Qt::LeftButton);

        if (stops) {
            // Polls because the stop request reaches the service some time after the click.
            // Exactly one stop is expected.
            QTRY_COMPARE_WITH_TIMEOUT(stoppedRoutes().size(), std::size_t(1), kWait);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(onlyRouteIsActive(), kWait);
        // Past the interval nothing else arrives: the second press started and stopped nothing.
        QTest::qWait(kDoubleClickMs);
        // Checked only after the extra wait; straight after the click, a late stop or a second
        // route could still be on its way and the checks would pass too early.
        QVERIFY(stoppedRoutes().empty());
        QCOMPARE(serviceRoutes().size(), std::size_t(1));
    }

    void bulkButtonsLeaveInvisibleAccessRunning_data()
    {
        QTest::addColumn<Screen>("screen");
        QTest::addColumn<int>("runningRows"); // rows started before select-all: none, one, all
        QTest::addColumn<QString>("label");
        // Builds six rows, three for each table. The expected label depends on how many of the two
        // rows run: none, one or both.
        for (Screen screen : {Screen::platform, Screen::services}) {
            const char *name = screen == Screen::platform ? "platform" : "services";
            QTest::addRow("%s, rows idle", name) << screen << 0 << QStringLiteral("Connect all");
            QTest::addRow("%s, rows mixed", name) << screen << 1 << QStringLiteral("Disconnect Selected");
            QTest::addRow("%s, rows running", name) << screen << 2 << QStringLiteral("Disconnect all");
        }
    }
    void bulkButtonsLeaveInvisibleAccessRunning()
    {
        QFETCH(Screen, screen);
        QFETCH(int, runningRows);
        QFETCH(QString, label);
        Session s;
        QVERIFY(s.begin(screen));
        if (screen == Screen::platform)
            QVERIFY(s.addPlatformRoutes());
        // Starts the device-wide route first and remembers its id, because the final checks must
        // tell its stop from the stops of the table's own routes.
        const std::int64_t protection = s.connectInvisibleAccess();
        QVERIFY(protection >= 0);
        QVERIFY(s.show(screen));

        // Built after returning to the screen, so that its pointers refer to the widgets now
        // shown.
        Table table = tableOf(s, screen);
        QCOMPARE(table.rowButtons.size(), std::size_t(2));
        // Clicks the first runningRows buttons only: with 1, row 0 is started and row 1 stays
        // idle, which gives the mixed state.
        for (int i = 0; i < runningRows; ++i)
            QTest::mouseClick(table.rowButtons[i], Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(table.connectedRows(), runningRows, kWait);
        // The macro evaluates its expression again on each poll, so the lambda, called on the
        // spot, fetches fresh routes every time. It waits for the service to agree with the
        // client, the Invisible Access route included, before the bulk button is used.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const auto &[id, status] : serviceRoutes())
                    if (status != "ROUTE_ACTIVE")
                        return false;
                return true;
            }(),
            kWait);

        // Ticking select-all is what brings up the bulk button, hence the wait for it to be
        // visible before its label is read.
        QTest::mouseClick(table.selectAll, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(table.bulkButton->isVisible(), kWait);
        QCOMPARE(table.bulkButton->label(), label);
        QTest::mouseClick(table.bulkButton, Qt::LeftButton);

        // With no row running the button connects both; with one or two running it disconnects,
        // and the idle row of the mixed case must not be started.
        if (runningRows == 0)
            QTRY_VERIFY_WITH_TIMEOUT(table.allRowsRunning(), kWait);
        else
            QTRY_COMPARE_WITH_TIMEOUT(table.connectedRows(), 0, kWait);
        // Leaves time for a stray stop request to arrive before the list is read once for both
        // checks.
        QTest::qWait(300);
        const std::vector<std::int64_t> stopped = stoppedRoutes();
        QVERIFY(std::find(stopped.begin(), stopped.end(), protection) == stopped.end());
        // One stop for each row that was running: 0, 1 or 2. Together with the check above, this
        // shows that no extra request was sent, even for the idle row.
        QCOMPARE(stopped.size(), std::size_t(runningRows));
        QCOMPARE(serviceRoutes()[protection], std::string("ROUTE_ACTIVE"));
    }
};

QUELVANE_TEST_MAIN(TestRouteButtonsEndToEnd)
#include "tst_route_buttons_end_to_end.moc"
