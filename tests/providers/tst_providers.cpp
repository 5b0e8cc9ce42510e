/*
 * Checks the rules the app's shared holders follow, from plain calculations to whole exchanges
 * with a scripted service. Cases that create a Link script the answers first, then let
 * GlobalProvider or AuthProvider ask for them and, for routes, push status events. Such an event
 * leads to a query for the route, whose answer updates the shared route table and can cause a
 * notification. That work runs in the event loop, so these cases wait for a condition instead of
 * checking right after the push. The holders outlive a case and are reset before each one.
 */
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/providers/page_refresh_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/notification_desktop.h"
#include "tests/shell/client_metatypes.h"
#include "tests/shell/holder_states.h"
#include "tests/shell/linked_service.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QTest>

namespace {

// With privacy set to false the route becomes a tunnel without a pr. navigation() uses the two
// forms as its "privacy" and "service" routes.
QuelvaneRoute route(std::int64_t id, UserRouteStatus status, bool privacy = true)
{
    QuelvaneRoute r;
    r.id = id;
    r.status = status;
    r.mode = privacy ? QuelvaneMode::privacy : QuelvaneMode::tunnel;
    if (privacy)
        r.pr = "203.0.113.9";
    return r;
}

// The name has to be one that userRouteStatusFromName knows, since the result is dereferenced
// right away.
Json routeJson(std::int64_t id, const char *status)
{
    auto r = route(id, *userRouteStatusFromName(status));
    return r.toJson();
}

} // namespace

class ProvidersTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { logger().setStandardOutputEnabled(false); }
    // Qt Test calls this before each data row as well, so a route or waiting flag from one row
    // cannot decide the next.
    void init() { resetHolders(); }

    void countdown_data();
    void countdown();
    void refreshPeriods_data();
    void refreshPeriods();
    void routeTableKeepsInsertionOrder();
    void navigation_data();
    void navigation();
    void navigatingToTheCurrentScreenDoesNothing();

    void identityCheck_data();
    void identityCheck();
    void routeEventsKeepTheTableCurrent();
    void notificationsOnlyWhileSignedIn();
    void routeEventFloodIsCoalesced();
    void statusOfAnUnknownRouteWaitsForTheRoute();
    void versionDecision_data();
    void versionDecision();

private:
    using Link = LinkedService;
};

void ProvidersTest::countdown_data()
{
    QTest::addColumn<qint64>("delay");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<int>("seconds");
    // Milliseconds in, whole seconds out, rounded up: 5000 - 1200 = 3800 gives 4, and 5000 - 4700
    // = 300 gives 1.
    QTest::newRow("rounds up") << qint64(5000) << qint64(1200) << 4;
    QTest::newRow("little left") << qint64(5000) << qint64(4700) << 1;
    // 4000 ms too late still gives 1: the result does not drop to zero or below.
    QTest::newRow("already passed") << qint64(5000) << qint64(9000) << 1;
    // Exactly 3000 ms left stays 3; rounding up must not add a second to a full one.
    QTest::newRow("exact seconds") << qint64(3000) << qint64(0) << 3;
}

void ProvidersTest::countdown()
{
    QFETCH(qint64, delay);
    QFETCH(qint64, elapsed);
    QFETCH(int, seconds);
    QCOMPARE(GlobalProvider::remainingSeconds(delay, elapsed), seconds);
}

void ProvidersTest::refreshPeriods_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("seconds");
    QTest::newRow("off") << "Off" << 0;
    QTest::newRow("auto") << "Auto" << 30;
    QTest::newRow("seconds") << "10s" << 10;
    // Minutes are converted: 20 * 60 = 1200.
    QTest::newRow("minutes") << "20m" << 1200;
    QTest::newRow("unreadable") << "abc" << 0;
    // Ends in a valid unit but has no number before it. Text that cannot be read gives 0, the same
    // period as "Off".
    QTest::newRow("bad number") << "xs" << 0;
}

void ProvidersTest::refreshPeriods()
{
    QFETCH(QString, text);
    QFETCH(int, seconds);
    auto &refresh = PageRefreshProvider::instance();
    refresh.updateSelectedRefreshPeriod(text);
    QCOMPARE(refresh.period().count(), seconds);
    // The chosen text is kept as given, even when it could not be read and the period is 0.
    QCOMPARE(refresh.selectedRefreshPeriod(), text);
}

void ProvidersTest::routeTableKeepsInsertionOrder()
{
    RouteTable table;
    table.put(9, route(9, UserRouteStatus::ROUTE_ACTIVE));
    table.put(2, route(2, UserRouteStatus::PENDING_START));
    table.put(9, route(9, UserRouteStatus::ROUTE_INACTIVE)); // replaced in place
    // 9 stays in front although it was put again later and is the larger id: the order is that of
    // first insertion, neither sorted nor renewed by a replacement.
    QCOMPARE(table.ids(), (std::vector<std::int64_t>{9, 2}));
    QVERIFY(table.find(9)->status == UserRouteStatus::ROUTE_INACTIVE);
    table.remove(9);
    QCOMPARE(table.ids(), std::vector<std::int64_t>{2});
}

void ProvidersTest::navigation_data()
{
    QTest::addColumn<AppRoute>("from");
    QTest::addColumn<ApplicationMode>("mode");
    QTest::addColumn<QString>("routes");  // "privacy", "service" or ""
    QTest::addColumn<QString>("waiting"); // which holder waits to connect
    QTest::addColumn<bool>("forced");
    QTest::addColumn<bool>("refused");
    using M = ApplicationMode;
    // The base row: an active privacy route on its own screen and in its own mode blocks leaving.
    // The next two rows change one thing each, the force flag or the application mode, and both
    // let the user go.
    QTest::newRow("privacy route on access") << AppRoute::invisibleAccess << M::invisibleAccess << "privacy"
                                             << "" << false << true;
    QTest::newRow("forced leaves anyway") << AppRoute::invisibleAccess << M::invisibleAccess << "privacy"
                                          << "" << true << false;
    QTest::newRow("other mode lets go") << AppRoute::invisibleAccess << M::brimwall << "privacy"
                                        << "" << false << false;
    // Waiting to connect blocks from other screens too: here the user is on brimwall, in brimwall
    // mode, while access is waiting. The "services", "platform" and "apservices" rows check the
    // same from the access screen.
    QTest::newRow("access waiting anywhere") << AppRoute::brimwall << M::brimwall << ""
                                             << "access" << false << true;
    // Any value other than "privacy" in this column makes navigation() put in a tunnel route, and
    // that is what holds the user on the service screens.
    QTest::newRow("service route on services")
        << AppRoute::invisibleServices << M::invisibleServices << "service"
        << "" << false << true;
    QTest::newRow("services waiting") << AppRoute::invisibleAccess << M::invisibleAccess << ""
                                      << "services" << false << true;
    QTest::newRow("platform with privacy route")
        << AppRoute::anonymizationPlatform << M::anonymisationPlatform << "privacy"
        << "" << false << true;
    QTest::newRow("platform waiting") << AppRoute::invisibleAccess << M::invisibleAccess << ""
                                      << "platform" << false << true;
    QTest::newRow("ap services with service route")
        << AppRoute::anonymizationServices << M::anonymisationServices << "service"
        << "" << false << true;
    QTest::newRow("ap services waiting") << AppRoute::invisibleAccess << M::invisibleAccess << ""
                                         << "apservices" << false << true;
    QTest::newRow("brimwall with privacy route") << AppRoute::brimwall << M::brimwall << "privacy"
                                                 << "" << false << true;
    // The counterpart to the refusals: without a route and without a waiting holder, the same
    // unforced move goes through.
    QTest::newRow("nothing running") << AppRoute::invisibleAccess << M::invisibleAccess << ""
                                     << "" << false << false;
}

void ProvidersTest::navigation()
{
    QFETCH(AppRoute, from);
    QFETCH(ApplicationMode, mode);
    QFETCH(QString, routes);
    QFETCH(QString, waiting);
    QFETCH(bool, forced);
    QFETCH(bool, refused);
    auto &router = AppRouterProvider::instance();
    auto &global = GlobalProvider::instance();
    // Forced, so reaching the starting screen cannot itself be refused. The mode is set
    // afterwards, so the row's value is the one in place for the move under test.
    router.navigateTo(from, true);
    global.setApplicationMode(mode);
    if (!routes.isEmpty())
        global.mutableRouteTable().put(1, route(1, UserRouteStatus::ROUTE_ACTIVE, routes == "privacy"));
    if (waiting == "access")
        InvisibleAccessProvider::instance().setWaitingToConnect(true);
    else if (waiting == "services")
        InvisibleServiceProvider::instance().setWaitingToConnect("svc", true);
    else if (waiting == "platform")
        AnonymizationPlatformProvider::instance().setWaitingToConnect("1", true);
    else if (waiting == "apservices")
        AnonymizationServiceProvider::instance().setWaitingToConnect("svc", true);

    // The target has to differ from the start, because moving to the current screen does nothing
    // and would never be refused. No row starts at signin, so each one tries to go there.
    const AppRoute target = from == AppRoute::signin ? AppRoute::invisibleAccess : AppRoute::signin;
    bool threw = false;
    try {
        router.navigateTo(target, forced);
    } catch (const NavigateError &e) {
        threw = true;
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Please firstly disconnect"));
    }
    QCOMPARE(threw, refused);
    // A refusal also has to leave the router where it was; throwing alone is not enough.
    QCOMPARE(router.current(), refused ? from : target);
}

void ProvidersTest::navigatingToTheCurrentScreenDoesNothing()
{
    auto &router = AppRouterProvider::instance();
    router.navigateTo(AppRoute::invisibleAccess, true);
    // This flag makes an unforced move to another screen fail, as the "access waiting anywhere"
    // row shows, so the call below passes only because the screen stays the same.
    InvisibleAccessProvider::instance().setWaitingToConnect(true);
    router.navigateTo(AppRoute::invisibleAccess); // no refusal
    QCOMPARE(router.current(), AppRoute::invisibleAccess);
}

void ProvidersTest::identityCheck_data()
{
    QTest::addColumn<QString>("serviceSha");
    QTest::addColumn<QString>("message");
    const QString ours = QString::fromStdString(Config::CI_COMMIT_SHA());
    // A null message means that no status message is expected, which is also how identityCheck()
    // reads an unset one.
    QTest::newRow("same build") << ours << QString();
    QTest::newRow("other build")
        << "abcdef"
        << "The CI_COMMIT_SHA does not match\nValue of UI: " + ours +
               "\nValue of Service: abcdef\nHint: you may need to restart the quelvaned service.";
    QTest::newRow("silent service")
        << ""
        << "The CI_COMMIT_SHA does not match\nValue of UI: " + ours +
               "\nValue of Service: \nHint: you may need to restart the quelvaned service.";
}

void ProvidersTest::identityCheck()
{
    QFETCH(QString, serviceSha);
    QFETCH(QString, message);
    Link link;
    link.service.onSuccess("get_all_routes", {{"routes", Json::array()}});
    ServiceInfo info;
    info.ciCommitSHA = serviceSha.toStdString();
    syncAwait(GlobalProvider::instance().init(info));
    QCOMPARE(GlobalProvider::instance().statusMessage().value_or(QString()), message);
    // With a build that does not match, init() stops before it listens to route events, so the
    // message and the subscription exclude each other.
    const bool subscribed = RPCClient::instance().routeStatusEvent.subscriberCount() > 0;
    QCOMPARE(subscribed, message.isEmpty());
}

void ProvidersTest::routeEventsKeepTheTableCurrent()
{
    Link link;
    auto &global = GlobalProvider::instance();
    link.service.onSuccess("get_all_routes",
                           {{"routes", {routeJson(1, "ROUTE_INACTIVE"), routeJson(2, "ROUTE_ACTIVE")}}});
    link.service.onSuccess("get_application_mode", {{"applicationMode", "invisibleAccess"}});
    ServiceInfo info;
    info.ciCommitSHA = Config::CI_COMMIT_SHA();
    syncAwait(global.init(info));
    // Loading takes over the service's list as it is, so the inactive route 1 is still in the
    // table until the first event.
    QCOMPARE(global.routeTable().ids(), (std::vector<std::int64_t>{1, 2}));

    // The next event drops the inactive route and reports the table as not connected.
    link.service.onSuccess("get_route", {{"route", routeJson(2, "ROUTE_ACTIVE")}});
    link.service.pushEvent({{"type", "UserRouteStatus"}, {"routeId", 2}, {"status", "ROUTE_ACTIVE"}});
    QVERIFY(QTest::qWaitFor([&] { return global.routeTable().size() == 1; }, 5000));
    QCOMPARE(global.routesConnected(), false);
    // Waiting for a second get_application_mode lets the handling of the first event get that far
    // before the next event is pushed.
    QVERIFY(
        QTest::qWaitFor([&] { return link.service.requestsFor("get_application_mode").size() >= 2; }, 5000));

    // The same event as before, but route 1 is gone now; with only the active route 2 left, the
    // table counts as connected.
    link.service.pushEvent({{"type", "UserRouteStatus"}, {"routeId", 2}, {"status", "ROUTE_ACTIVE"}});
    QVERIFY(QTest::qWaitFor([&] { return global.routesConnected(); }, 5000));

    // A route the service no longer knows leaves the table.
    link.service.onSuccess("get_route", {{"route", nullptr}});
    link.service.pushEvent({{"type", "UserRouteStatus"}, {"routeId", 2}, {"status", "ROUTE_INACTIVE"}});
    QVERIFY(QTest::qWaitFor([&] { return global.routeTable().empty(); }, 5000));
}

void ProvidersTest::notificationsOnlyWhileSignedIn()
{
    QStringList shown;
    // Collects the texts in place of the desktop. The sink refers to a local list, so it is taken
    // out again at the end of the case.
    PushNotification().setSinkForTests([&](const QString &text) { shown << text; });
    auto &global = GlobalProvider::instance();
    // Signed out, so this one is dropped for good: the final list holds only the three sent after
    // signing in.
    global.dispatchSendNotification(UserRouteStatus::ROUTE_ACTIVE);
    QVERIFY(shown.isEmpty());
    AuthProvider::instance().setStatus(AuthStatus::loggedIn);
    global.dispatchSendNotification(UserRouteStatus::PENDING_START);
    global.dispatchSendNotification(UserRouteStatus::ROUTE_ACTIVE);
    // The kill switch variant is shown with the plain "Reconnecting..." text.
    global.dispatchSendNotification(UserRouteStatus::RECONNECTING_WITH_KILLSW);
    QCOMPARE(shown, (QStringList{"Status: Connecting...", "Status: Connected", "Status: Reconnecting..."}));
    PushNotification().setSinkForTests(nullptr);
}

// A service that floods the link with status events (of a known route and of one nobody
// started) costs a handful of queries and one notification, not one query per event.
void ProvidersTest::routeEventFloodIsCoalesced()
{
    Link link;
    auto &global = GlobalProvider::instance();
    // The route starts as PENDING_START, so the flood brings one real change of status, and that
    // accounts for the single notification.
    link.service.onSuccess("get_all_routes", {{"routes", {routeJson(7, "PENDING_START")}}});
    link.service.onSuccess("get_application_mode", {{"applicationMode", "invisibleAccess"}});
    // The 20 ms delay keeps a query open while further events come in, which is the situation
    // where they have to be merged.
    link.service.onSuccess("get_route", {{"route", routeJson(7, "ROUTE_ACTIVE")}},
                           std::chrono::milliseconds(20));
    ServiceInfo info;
    info.ciCommitSHA = Config::CI_COMMIT_SHA();
    syncAwait(global.init(info));
    AuthProvider::instance().setStatus(AuthStatus::loggedIn);
    QStringList shown;
    PushNotification().setSinkForTests([&](const QString &text) { shown << text; });
    int delivered = 0;
    // A subscriber of its own counts each event the client delivers, so the merging is shown to
    // happen after delivery and not by losing events on the link.
    RPCClient::instance().routeStatusEvent.subscribe([&](const UserRouteEventArgs *) { ++delivered; });

    constexpr int kEvents = 10000;
    for (int i = 0; i < kEvents; ++i) {
        link.service.pushEvent({{"type", "UserRouteStatus"}, {"routeId", 7}, {"status", "ROUTE_ACTIVE"}});
        // Route 99 is not in the table. Its events must not lead to a single query, which the loop
        // over routeQueries checks.
        link.service.pushEvent({{"type", "UserRouteStatus"}, {"routeId", 99}, {"status", "ROUTE_ACTIVE"}});
    }
    QVERIFY(QTest::qWaitFor([&] { return delivered == 2 * kEvents; }, 60000));
    // Drained: nothing is waited for during a quiet moment.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // The pause inside the condition lets queued work send its next request first; only
            // then does a count of zero mean that the flood has been dealt with.
            QTest::qWait(50);
            return RPCClient::instance().waitingRequestCount() == 0;
        },
        30000));
    const auto routeQueries = link.service.requestsFor("get_route");
    // 10000 events for route 7 must cost fewer than 100 queries. The limit is loose because the
    // exact number depends on how events and answers interleave.
    QVERIFY2(routeQueries.size() < 100, qPrintable(QString::number(routeQueries.size())));
    for (const auto &request : routeQueries)
        QCOMPARE(request["data"]["routeId"].get<std::int64_t>(), std::int64_t(7));
    QVERIFY(global.routeTable().find(7)->status == UserRouteStatus::ROUTE_ACTIVE);
    QCOMPARE(shown, QStringList{"Status: Connected"});
    PushNotification().setSinkForTests(nullptr);
}

// The service may report a route before the start's answer has put it in the table: the
// status waits and is handled as soon as the route is there.
void ProvidersTest::statusOfAnUnknownRouteWaitsForTheRoute()
{
    Link link;
    auto &global = GlobalProvider::instance();
    link.service.onSuccess("get_all_routes", {{"routes", Json::array()}});
    link.service.onSuccess("get_application_mode", {{"applicationMode", "invisibleAccess"}});
    link.service.onSuccess("get_route", {{"route", routeJson(12, "ROUTE_ACTIVE")}});
    ServiceInfo info;
    info.ciCommitSHA = Config::CI_COMMIT_SHA();
    syncAwait(global.init(info));
    int delivered = 0;
    RPCClient::instance().routeStatusEvent.subscribe([&](const UserRouteEventArgs *) { ++delivered; });

    link.service.pushEvent({{"type", "UserRouteStatus"}, {"routeId", 12}, {"status", "ROUTE_ACTIVE"}});
    QVERIFY(QTest::qWaitFor([&] { return delivered == 1; }, 5000));
    // The event has been delivered; the pause gives a query that should not happen time to reach
    // the service.
    QTest::qWait(50);
    QVERIFY(link.service.requestsFor("get_route").empty());

    // Plays the part of the start's answer. No further event is pushed, so the step from
    // PENDING_START to ROUTE_ACTIVE can only come from the status that was waiting.
    global.mutableRouteTable().put(12, route(12, UserRouteStatus::PENDING_START));
    QVERIFY(QTest::qWaitFor(
        [&] { return global.routeTable().find(12)->status == UserRouteStatus::ROUTE_ACTIVE; }, 5000));
    // One query in total: the waiting status is handled once and not repeated.
    QCOMPARE(link.service.requestsFor("get_route").size(), std::size_t(1));
}

void ProvidersTest::versionDecision_data()
{
    // This build's version is the build setting (1.0.0 unless configured otherwise).
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QString>("listedIn"); // current, eol, future or none
    QTest::addColumn<int>("status");
    const QString current = QString::fromStdString(Config::APP_VERSION());
    // For a newer release, the list that holds this build decides: "current" makes the upgrade
    // optional, "eol" or no list at all makes it mandatory, and "future" leaves the user signed
    // in.
    QTest::newRow("newer release, current") << "99.0.0"
                                            << "current" << int(AuthStatus::ignoreUpgrade);
    QTest::newRow("newer release, eol") << "99.0.0"
                                        << "eol" << int(AuthStatus::mustUpgrade);
    QTest::newRow("newer release, unlisted") << "99.0.0"
                                             << "none" << int(AuthStatus::mustUpgrade);
    QTest::newRow("newer release, future") << "99.0.0"
                                           << "future" << int(AuthStatus::loggedIn);
    // Once the latest release is not newer than this build, the lists no longer count: even "eol"
    // leaves the user signed in.
    QTest::newRow("this build is newer") << "0.0.1"
                                         << "eol" << int(AuthStatus::loggedIn);
    QTest::newRow("latest itself") << current << "current" << int(AuthStatus::loggedIn);
}

void ProvidersTest::versionDecision()
{
    QFETCH(QString, latest);
    QFETCH(QString, listedIn);
    QFETCH(int, status);
    Link link;
    const auto version = [](const QString &tag) {
        return Json{{"tag", tag.toStdString()}, {"url", "https://example.org/download"}};
    };
    Json lists = {{"latest", Json::array({version(latest)})},
                  {"current", Json::array()},
                  {"future", Json::array()},
                  {"eol", Json::array()}};
    // The lists are filled with this build's own version, not with the latest one; "none" leaves
    // it out of all of them.
    if (listedIn != "none")
        lists[listedIn.toStdString()].push_back(version(QString::fromStdString(Config::APP_VERSION())));
    link.service.onSuccess("get_release_version_info", lists);
    auto &auth = AuthProvider::instance();
    // Set before the check, so the rows that expect loggedIn show that the check left the status
    // alone.
    auth.setStatus(AuthStatus::loggedIn);
    syncAwait(auth.checkVersion());
    QCOMPARE(int(auth.status()), status);
    // The latest release is remembered whatever the decision was, including when no upgrade is
    // called for.
    QCOMPARE(QString::fromStdString(auth.latestVersion()->tag), latest);
}

QUELVANE_TEST_MAIN(ProvidersTest)
#include "tst_providers.moc"
