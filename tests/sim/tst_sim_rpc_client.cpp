// The client's own operations against the stand-in service over real pipes: one row per
// sent procedure (or a few that belong together); every answer must parse into the
// client's records and say what the service did.
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "quelvane_shared/exceptions.h"
#include "quelvaned_sim/digest.h"
#include "quelvaned_sim/quelvaned_sim.h"
#include "quelvaned_sim/totp.h"
#include "tests/sim/sim_fixture.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <set>
#include <stdexcept>

namespace {

using Task = QCoro::Task<void>;

// What the rows hand on to later rows.
struct Shared {
    // Not owned. It points into the fixture, and initTestCase() sets it before the first row runs.
    QuelvanedSim *sim = nullptr;
    // Grows over the whole run and is not cleared between rows. Searches in it have to go by route
    // id, and a status seen earlier stays findable.
    std::vector<UserRouteEventArgs> events;
    // Filled in by the row "services of the account" and dereferenced by "service routes", which
    // therefore has to come later in the table.
    std::optional<QuelvaneTenantAccess> service;
    // Counted up by the handler set in initTestCase(). The restart row compares it with an earlier
    // reading to learn that the link has really ended.
    std::int64_t linksLost = 0;
};

// Throws because the rows are coroutines, where the plain return inside QVERIFY does not compile.
// The exception ends the row, and operations() turns it into a test failure.
void expect(bool condition, const std::string &what)
{
    if (!condition)
        throw std::runtime_error("expected: " + what);
}

// Needs nothing but == from the type, so records without a text form can be compared too; the
// price is that the message names the value but does not print it. Both arguments must have the
// same type, hence the std::string(...) around literals in the rows.
template<typename T>
void expectEqual(const T &actual, const T &wanted, const std::string &what)
{
    if (!(actual == wanted))
        throw std::runtime_error("expected " + what);
}

// Polls a condition without blocking the event loop, so that answers and events can arrive
// meanwhile. The condition is taken by value because the coroutine outlives the call that creates
// it. The text is a reference, which holds only as long as callers co_await the task in the same
// expression.
Task waitUntil(std::function<bool()> done, const std::string &what, int timeoutMs = 5000)
{
    const auto until = QDateTime::currentMSecsSinceEpoch() + timeoutMs;
    // The condition is tested before the deadline, so one that is already met returns at once.
    while (!done()) {
        if (QDateTime::currentMSecsSinceEpoch() > until)
            throw std::runtime_error("timed out waiting for " + what);
        // Suspends instead of sleeping: a blocking sleep would hold up the very events the
        // condition waits for.
        co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    }
}

// Searches all events so far, so a status that has already passed counts as reached. It cannot be
// used to wait for a status to come a second time; the privacy route row looks at the last event
// for that.
Task waitForStatus(Shared &s, std::int64_t routeId, UserRouteStatus status)
{
    co_await waitUntil(
        [&s, routeId, status] {
            return std::any_of(s.events.begin(), s.events.end(),
                               [&](const UserRouteEventArgs &e) { return e.routeId == routeId && e.status == status; });
        },
        "route " + std::to_string(routeId) + " " + std::string(toString(status)));
}

// Pins only the country of "pr"; the rest of the constraint keeps its defaults.
QuelvaneRouteConstraint constraintWithHolonodeIn(const std::string &country)
{
    QuelvaneRouteConstraint c;
    c.pr.country = country;
    return c;
}

// Works out the current one-time code from the account's stored secret, as an authenticator would.
// Both lookups are dereferenced, so the email has to belong to a scenario user with a readable
// secret.
std::string codeFor(const QuelvanedSim &sim, const std::string &email)
{
    const auto secret = totp::base32Decode(sim.scenario().userByEmail(email)->totpSecret);
    return totp::code(*secret, QDateTime::currentSecsSinceEpoch());
}

// GCC 12 mishandles initializer lists and braced aggregate temporaries inside coroutines, so the
// table's coroutines build their values through these plain functions.
template <class... T>
std::vector<std::string> strings(T... texts)
{
    return {std::string(texts)...};
}

WebAuthCredentials credentials(const std::string &user, bool admin, const std::string &digest)
{
    return WebAuthCredentials{user, admin, digest};
}

AutoRetryParams retryParams(bool autoRetry, bool killSwitch)
{
    return AutoRetryParams{autoRetry, killSwitch};
}

QuelvanePlan planOf(QuelvanePlanType type)
{
    return QuelvanePlan{type};
}

QuelvaneSDKConnSettings connSettings(bool autoReconnect, bool killSwitch)
{
    return QuelvaneSDKConnSettings{autoReconnect, killSwitch};
}

// One line of the table: a name for the report and a coroutine that runs against the shared
// client.
struct Row {
    const char *name;
    // The stored lambdas capture nothing and live in a static table. That matters for coroutines,
    // since a captured value would sit in the lambda object and not in the suspended coroutine.
    std::function<Task(RPCClient &, Shared &)> run;
};

// The rows run in this order and build on each other: a token pasted in one row is the session for
// the later ones, a service found in one is started in another, and the log row counts what came
// before. Moving a row or running it alone can make it fail.
const std::vector<Row> &rows()
{
    static const std::vector<Row> table = {
        {"service info and configuration",
         [](RPCClient &c, Shared &) -> Task {
             const ServiceInfo info = co_await c.getServiceInfo();
             expectEqual(info.ciCommitSHA, Config::CI_COMMIT_SHA(), "the build's own revision");
             expect(!info.preBootError, "no start-up failure");
             // Read, changed and written back whole, then compared whole, so a setting lost on the
             // way would show up as well.
             SDKConfig config = co_await c.getSDKConfig();
             config.isEnableDatetimeLog = true;
             config.logLevel = SDKLogLevel::Debug;
             co_await c.setSDKConfig(config);
             expect(co_await c.getSDKConfig() == config, "the configuration as set");
             // The count is optional in the configuration. When it is not set, the service is
             // expected to report 5.
             expectEqual(co_await c.getMaxAutoReconnect(), config.reconnectCount.value_or(5), "the reconnection count");
             const ServiceLog log = co_await c.getServiceLog();
             expect(log.content.find("Service configuration changed") != std::string::npos, "the log mentions the change");
             expectEqual(log.platform, std::string("linux"), "the platform");
         }},
        {"network settings",
         [](RPCClient &c, Shared &s) -> Task {
             co_await c.setIpv6(false);
             co_await c.setIpv6ManualMode(true);
             // Checked in the service's own state, which shows what has arrived there and not just
             // that the call returned.
             expect(!s.sim->state().ipv6Enabled && s.sim->state().ipv6ManualMode, "IPv6 settings kept");
             co_await c.setDnsServers(strings("1.1.1.1", "8.8.8.8"));
             // Two addresses are sent and one comes back: the service keeps the first and drops
             // the rest.
             expect(co_await c.getDnsServers() == strings("1.1.1.1"), "only the first address kept");
             co_await c.setRefreshPeriod("10m");
             expectEqual(co_await c.getRefreshPeriod(), std::string("10m"), "the refresh period");
             co_await c.setConnectionSettings(connSettings(true, false));
         }},
        {"release lists fit this build",
         [](RPCClient &c, Shared &) -> Task {
             const ReleaseVersions releases = co_await c.getAllReleaseVersion();
             expect(!releases.latest.empty(), "a latest release");
             // The service must present the version of this very build as the latest release, so
             // the lists change along with the version and need no upkeep here.
             expectEqual(releases.latest.front().tag, Config::APP_VERSION(), "this build is the latest");
             expect(!releases.current.empty() && !releases.eol.empty() && !releases.future.empty(), "all four lists");
         }},
        {"password sign-in with a one-time code",
         [](RPCClient &c, Shared &s) -> Task {
             const PlatformSigninResponse first = co_await c.userSignin("bob@quelvane.example", "quelvane-demo");
             // A correct password is not enough for this account: the answer is incomplete and
             // carries an id that the code has to be sent with.
             expect(!first.isComplete() && first.mfaId, "a code is asked for");
             expect(first.mfaTypes == strings("totp"), "by authenticator");
             try {
                 co_await c.userResponseMFA(*first.mfaId, "000000");
                 // Reached only if the wrong code was accepted. The handler below takes
                 // QuelvaneAPIException only, so this error passes it by and fails the row in
                 // operations().
                 throw std::runtime_error("a wrong code was taken");
             } catch (const QuelvaneAPIException &e) {
                 expect(e.error == QuelvaneAPIError::ERR_MFA_INVALID, "ERR_MFA_INVALID");
             }
             // Uses the same id again, so a wrong code must not have ended the sign-in attempt.
             const PlatformSigninResponse done =
                 co_await c.userResponseMFA(*first.mfaId, codeFor(*s.sim, "bob@quelvane.example"));
             expect(done.isComplete(), "signed in");
             expectEqual(co_await c.getToken(), done.value, "the token is kept by the service");
             const QuelvaneUser user = co_await c.getCurrentUser();
             expectEqual(user.email, std::string("bob@quelvane.example"), "the user");
             expect(user.planType == QuelvanePlanType::Vireth && user.planSuffix == "annual", "the plan");
             co_await c.setQuelvanePlan(planOf(user.planType));
             // The plan is only told to the service and not asked for again, so the check goes to
             // the service's state.
             expectEqual(s.sim->state().announcedPlan, Json::parse(R"({"plan":"Vireth"})"), "the plan told to the service");
         }},
        {"wrong password and sign-out",
         [](RPCClient &c, Shared &) -> Task {
             try {
                 co_await c.userSignin("bob@quelvane.example", "wrong");
                 throw std::runtime_error("a wrong password was taken");
             } catch (const QuelvaneAPIException &e) {
                 // The password error has a code of its own, apart from ERR_MFA_INVALID in the row
                 // above.
                 expect(e.error == QuelvaneAPIError::ERR_USER_EMAIL_PASSWORD_INCORRECT, "incorrect password");
             }
             co_await c.userSignout();
             expect(!(co_await c.getToken()), "no token after sign-out");
             // An empty plan goes with the ended session and withdraws the one announced for the
             // previous user.
             co_await c.setQuelvanePlan(std::nullopt);
         }},
        {"single sign-on",
         [](RPCClient &c, Shared &) -> Task {
             const SSOSession session = co_await c.userSSOLogin("erin@sso.quelvane.example");
             int pending = 0;
             SSOGetTokenResponse answer = co_await c.userSSOGetToken(session.ssoSessionId);
             // Asks again until the service stops answering "pending". Each round waits for an
             // answer, so the loop gives the service time to go on.
             while (answer.isPending()) {
                 ++pending;
                 answer = co_await c.userSSOGetToken(session.ssoSessionId);
             }
             // A sign-in that completed at the first question would leave the pending answer
             // untested, so at least one is required.
             expect(pending > 0, "pending at first");
             expect(answer.signinResponse->isComplete(), "then signed in");
             expectEqual((co_await c.getCurrentUser()).email, std::string("erin@sso.quelvane.example"), "the user");
         }},
        {"pasted device and user tokens",
         [](RPCClient &c, Shared &) -> Task {
             try {
                 co_await c.setToken("qvd-unknown");
                 throw std::runtime_error("an unknown token was taken");
             } catch (const QuelvaneSDKException &e) {
                 // An unknown token is an SDK error with a different exception type from the one
                 // for a wrong password, and a handler for the latter would not catch it.
                 expect(e.error == QuelvaneSDKError::permission_error, "permission_error");
             }
             co_await c.setToken("qvd-demo-lobby-kiosk-9b27");
             const QuelvaneDeviceInfo device = co_await c.getCurrentDevice();
             expectEqual(device.name, std::string("Lobby kiosk"), "the device");
             // Replaces the device token. The account signed in here stays in use for the rows
             // that follow, whose services and routes belong to it.
             co_await c.setToken("qvu-demo-alice-4f1c2a7e");
             expectEqual((co_await c.getCurrentUser()).name, std::string("Alice Moreau"), "the user");
         }},
        {"services of the account",
         [](RPCClient &c, Shared &s) -> Task {
             const auto services = co_await c.getUserInvisibleServices();
             expect(services.size() >= 4, "several services");
             for (const auto &service : services) {
                 // Copied into the shared record, since the list ends with this row.
                 if (service.id == "svc-build")
                     s.service = service;
             }
             expect(s.service && s.service->launchLink().fallback, "a service with a client launch");
         }},
        {"local users",
         [](RPCClient &c, Shared &) -> Task {
             const auto before = co_await c.getAllAuthUser();
             expect(before.size() == 2 && before[0].isAdmin, "the built-in administrator first");
             co_await c.addAuthUser(credentials("ivan", false, sha256Hex("twelve chars!")));
             // The client sends digests, not the passwords themselves, and the change needs the
             // old one beside the new one.
             co_await c.changeAuthUserPassword("ivan", sha256Hex("twelve chars!"), sha256Hex("thirteen chars"));
             auto users = co_await c.getAllAuthUser();
             // A new user is added at the end of the list, so back() is the one created above.
             expectEqual(users.back().hashedPassword, sha256Hex("thirteen chars"), "the new digest");
             co_await c.deleteAuthUser("ivan");
             // Comparing with the count taken at the start shows that the row leaves the list as
             // long as it found it.
             expectEqual((co_await c.getAllAuthUser()).size(), before.size(), "the user is gone");
         }},
        {"node lists",
         [](RPCClient &c, Shared &) -> Task {
             const auto pu = co_await c.getListSnodes();
             const auto masters = co_await c.getListMaster();
             const auto holonodes = co_await c.getListHolo();
             // Lower limits and not exact counts, so nodes can be added to the scenario without
             // touching this row.
             expect(pu.size() >= 40 && masters.size() >= 25 && holonodes.size() >= 35, "full lists");
             for (const auto &node : masters)
                 expect(node.masterCompatible, "master list holds master nodes");
         }},
        {"application mode",
         [](RPCClient &c, Shared &) -> Task {
             co_await c.saveApplicationMode(ApplicationMode::invisibleServices);
             expect(co_await c.getApplicationMode() == ApplicationMode::invisibleServices, "the mode as saved");
             // Sets the mode for the two rows that follow, until "service routes" saves another
             // one.
             co_await c.saveApplicationMode(ApplicationMode::invisibleAccess);
         }},
        {"invisible access settings",
         [](RPCClient &c, Shared &) -> Task {
             co_await c.setAccessRoute(SetPlatformConstraintCommand::add, constraintWithHolonodeIn("Germany"));
             QuelvaneRouteConstraint stored = constraintWithHolonodeIn("Japan");
             stored.startOnBoot = true;
             // The second add replaces the first constraint. Japan and the start-on-boot flag must
             // come back, with nothing left of Germany.
             co_await c.setAccessRoute(SetPlatformConstraintCommand::add, stored);
             const auto back = co_await c.getAccessRoute();
             expect(back && *back == stored, "the stored constraint with its start-on-boot flag");
             // Both values are sent as true but only auto retry is named as the one to apply, so
             // the kill switch has to stay off. The service row does the reverse with
             // killSwitchOnly.
             co_await c.setInvAccessAutoRetryParams(retryParams(true, true), AutoRetrySettingType::autoRetryOnly);
             expect(co_await c.getInvAccessAutoRetryParams() == retryParams(true, false), "only auto retry applied");
         }},
        {"privacy route through its statuses",
         [](RPCClient &c, Shared &s) -> Task {
             const RouteStartResponse started = co_await c.startPrivacyRoute(constraintWithHolonodeIn("Japan"));
             co_await waitForStatus(s, started.routeId, UserRouteStatus::ROUTE_ACTIVE);
             const auto route = co_await c.getRoute(started.routeId);
             expect(route && route->status == UserRouteStatus::ROUTE_ACTIVE && route->pr, "an active route");
             const AutoReconnectStatus reconnect = co_await c.getAutoReconnectStatus(started.routeId);
             // The time is a text in this record, and the word "null" stands for no time at all.
             expectEqual(reconnect.routeStopTime, std::string("null"), "no reconnection yet");
             // Leads to a reconnection only because auto retry is on at this point. With false the
             // attempt that follows succeeds.
             s.sim->dropRoute(started.routeId, false);
             co_await waitForStatus(s, started.routeId, UserRouteStatus::RECONNECTING);
             const AutoReconnectStatus counting = co_await c.getAutoReconnectStatus(started.routeId);
             expect(counting.currentAttempt == 1 && counting.currentDelay > 0, "a reconnection is counted down");
             expect(QDateTime::fromString(QString::fromStdString(counting.routeStopTime), Qt::ISODateWithMs).isValid(),
                    "an ISO 8601 time");
             // The route has been active once already, so waitForStatus() would return at once.
             // Looking at the last event makes sure the route is active again. back() is valid
             // here, as the waits above have already found events.
             co_await waitUntil([&s, id = started.routeId] { return s.events.back().routeId == id &&
                                                                   s.events.back().status == UserRouteStatus::ROUTE_ACTIVE; },
                                "reconnected");
             co_await c.restartRoute(started.routeId);
             co_await waitForStatus(s, started.routeId, UserRouteStatus::PENDING_RECONNECTION);
             co_await c.stopRoute(started.routeId);
             co_await waitForStatus(s, started.routeId, UserRouteStatus::ROUTE_INACTIVE);
             // Exactly one route is expected, so rows placed before this one must not leave any
             // route behind.
             expect((co_await c.getAllRoutes()).size() == 1, "the ended route is still listed");
             co_await c.clearInactiveRoutes();
             expect(!(co_await c.getRoute(started.routeId)), "then it is gone");
         }},
        {"service routes",
         [](RPCClient &c, Shared &s) -> Task {
             co_await c.saveApplicationMode(ApplicationMode::anonymisationServices);
             // Dereferences the service found earlier; see Shared.
             const RouteStartResponse tunnel = co_await c.startTunnelRoute(*s.service);
             co_await waitForStatus(s, tunnel.routeId, UserRouteStatus::ROUTE_ACTIVE);
             const auto route = co_await c.getRoute(tunnel.routeId);
             expect(route && route->mode == QuelvaneMode::tunnel && route->service && route->service->id == "svc-build",
                    "a tunnel route to the service");
             co_await c.restartApServiceRoute(tunnel.routeId);

             QuelvaneAnonServiceConstraint definition;
             definition.quelvaneServices = *s.service;
             definition.dataSource = "local_traffic_capture";
             definition.tunnelRouteConstraint = constraintWithHolonodeIn("Germany");
             definition.startOnBoot = true;
             // The key is the id of the service in the definition, as the two have to agree for
             // the service to take it.
             co_await c.setAPServiceRoute(SetPlatformConstraintCommand::add, definition, s.service->id);
             const auto stored = co_await c.getAPServiceRoute();
             expect(stored.count("svc-build") && stored.at("svc-build").startOnBoot, "the stored service route");
             // Hands the definition over again with the start, without reference to the stored
             // copy.
             const RouteStartResponse fromDefinition = co_await c.startTunnelRouteWithConstraints(definition);
             co_await waitForStatus(s, fromDefinition.routeId, UserRouteStatus::ROUTE_ACTIVE);
             // Only the kill switch is applied here, so auto retry keeps the value it had, which
             // is expected to be off.
             co_await c.setAPServiceAutoRetryParams(retryParams(false, true), AutoRetrySettingType::killSwitchOnly);
             expect(co_await c.getAPServiceAutoRetryParams() == retryParams(false, true), "the kill switch");
             co_await c.stopAllRoutes();
             // stopAllRoutes() names no route, so the end of this one has to be awaited by its id
             // before the row goes on.
             co_await waitForStatus(s, fromDefinition.routeId, UserRouteStatus::ROUTE_INACTIVE);
             co_await c.setAPServiceRoute(SetPlatformConstraintCommand::deleteAll);
             expect((co_await c.getAPServiceRoute()).empty(), "every service route deleted");
         }},
        {"platform routes and destination filters",
         [](RPCClient &c, Shared &s) -> Task {
             co_await c.saveApplicationMode(ApplicationMode::anonymisationPlatform);
             // The count covers the lines sent, the empty one included. Three lines give two
             // rules, because an empty line is skipped and not refused.
             const auto filters = co_await c.parseDestinationFilter(3, strings("tcp;any;!80", "udp;10.0.0.1-10.0.0.9;53", ""));
             expectEqual(filters.size(), std::size_t(2), "two rules (the empty line is none)");
             const auto lines = co_await c.serialiseDestinationFilters(filters);
             // The address range and the negated port have to come back exactly as written.
             expect(lines == strings("tcp;any;!80", "udp;10.0.0.1-10.0.0.9;53"), "the rules printed back");
             try {
                 co_await c.parseDestinationFilter(1, strings("ftp;any;21"));
                 // Reached only when the unreadable rule is accepted. The empty handler below is
                 // the expected way out, since any SDK error will do here.
                 throw std::runtime_error("a bad rule was read");
             } catch (const QuelvaneSDKException &) {
             }
             QuelvanePlatformRouteConstraint route;
             route.id = 7;
             route.filterName = "Research";
             route.destinationFilters = filters;
             route.dataSource = "network_interface_eth0";
             route.refreshPeriod = "1h";
             // The key in the request and the id in the definition are both 7, and the table read
             // back is indexed by that number.
             co_await c.setPlatformRoute(ModifyPlatformRouteRequest(7, route));
             const auto table = co_await c.getPlatformRoute();
             expect(table.count(7) && table.at(7).filterName == "Research" && table.at(7).refreshPeriod == "1h",
                    "the stored platform route");
             // setBoth writes the two values together, unlike the settings in the rows above that
             // name just one of them.
             co_await c.setAutoRetryParams(retryParams(true, false), AutoRetrySettingType::setBoth);
             expect(co_await c.getAutoRetryParams() == retryParams(true, false), "platform auto retry");
             // Started from the local definition with its filters and data source, not by naming
             // key 7.
             const RouteStartResponse started = co_await c.startPrivacyRouteFromConfig(route);
             co_await waitForStatus(s, started.routeId, UserRouteStatus::ROUTE_ACTIVE);
             co_await c.stopRoutes(started.routeId);
             co_await waitForStatus(s, started.routeId, UserRouteStatus::ROUTE_INACTIVE);
             co_await c.setPlatformRoute(DeletePlatformRouteRequest(7));
             expect((co_await c.getPlatformRoute()).empty(), "the platform route deleted");
         }},
        {"gateway mode",
         [](RPCClient &c, Shared &) -> Task {
             co_await c.saveApplicationMode(ApplicationMode::brimwall);
             const auto sources = co_await c.getDataSources();
             expect(std::find(sources.begin(), sources.end(), "local_traffic_capture") != sources.end(), "local capture");
             const auto pool = co_await c.getDataSourcePool();
             // The order of the pool matters: local capture has to be its first entry, while the
             // plain source list is merely searched for it.
             expectEqual(pool.front(), std::string("local_traffic_capture"), "local capture first in the pool");
             BrimwallRouteConstraint definition;
             // An explicit default constraint, so the definition has one but leaves the hops to
             // the service.
             definition.quelvaneRouteConstraint = QuelvaneRouteConstraint();
             definition.dataSource = "network_interface_eth0";
             definition.isRoutertrafficEnabled = true;
             co_await c.setBrimwallRoute(definition);
             const auto stored = co_await c.getBrimwallRoute();
             expect(stored && stored->isRoutertrafficEnabled && stored->dataSource == "network_interface_eth0",
                    "the stored gateway definition");
             // The first argument is the number of sources in the list and has to be changed
             // together with it.
             expect(co_await c.setstartBrimwallWithDataSources(2, strings("network_interface_eth0", "local_traffic_capture")),
                    "the gateway mode is on");
             expect(co_await c.setStopBrimwallMode(), "the gateway mode stopped");
         }},
        {"logs",
         [](RPCClient &c, Shared &) -> Task {
             const auto actions = co_await c.getActionLogs();
             // A lower limit, met by the routes and definitions of earlier rows. It fails when
             // this row is run alone.
             expect(actions.size() >= 10, "the routes above are logged");
             std::set<LogAction> seen;
             for (const auto &entry : actions)
                 seen.insert(entry.action);
             // Together the rows above must have caused all eight of these actions. Removing a
             // step there, such as the restart or the second add, can make one go missing here.
             for (LogAction action : {LogAction::routeCreated, LogAction::routeEdited, LogAction::routeDeleted,
                                      LogAction::routeStarted, LogAction::routeConnected, LogAction::routeStopped,
                                      LogAction::routeReconnecting, LogAction::routeRefreshing})
                 expect(seen.count(action), "every kind of action");
             QTemporaryDir dir;
             co_await c.setActionLogFilePath(dir.path().toStdString());
             expectEqual(co_await c.getActionLogFilePath(), dir.path().toStdString(), "the log directory");
             const auto now = QDateTime::currentMSecsSinceEpoch();
             // From one hour back (3,600,000 ms) to one second ahead, which covers the routes of
             // the whole run.
             const TrafficLog traffic = co_await c.getTrafficLogs(now - 3600000, now + 1000);
             expect(!traffic.routeEntries.empty(), "traffic of the routes above");
         }},
        {"restart of the service",
         [](RPCClient &c, Shared &s) -> Task {
             // Read before the restart is asked for. Read afterwards, it could already include the
             // loss, and the wait below would run into its time limit.
             const auto lost = s.linksLost;
             co_await c.restartService();
             // The old link has to be gone before a new one is opened, or start() would meet a
             // connection that is about to end.
             co_await waitUntil([&s, lost] { return s.linksLost > lost; }, "the link to end");
             co_await c.start(getRPCTransportCurrentPlatform());
             expectEqual((co_await c.getServiceInfo()).ciCommitSHA, Config::CI_COMMIT_SHA(), "the service is back");
         }},
    };
    return table;
}

}  // namespace

// Unlike the route tests, this class keeps one fixture and one client for the whole run, because
// the rows build on each other. Qt runs the slots in the order they are declared, so the check of
// exercised procedures has to stay last.
class SimRPCClientTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void operations_data();
    void operations();
    void everySentProcedureWasExercised();

private:
    std::unique_ptr<SimFixture> f;
    Shared shared;
};

void SimRPCClientTest::initTestCase()
{
    f = std::make_unique<SimFixture>();
    QVERIFY(f->up());
    // Ends the fixture's own test connection, so that the application's client is the one that
    // talks to the service.
    f->client().disconnect();
    shared.sim = &f->sim();
    auto &client = RPCClient::instance();
    // The handler and the subscription are in place before start(), so no loss or event can slip
    // by unrecorded. Both capture this and rely on the test object outliving the connection.
    client.setLinkLostHandler([this] { ++shared.linksLost; });
    client.routeStatusEvent.subscribe([this](const UserRouteEventArgs *e) {
        // The event comes as a pointer, so it is checked for null and its content copied into the
        // list.
        if (e)
            shared.events.push_back(*e);
    });
    syncAwait(client.start(getRPCTransportCurrentPlatform()));
}

void SimRPCClientTest::cleanupTestCase()
{
    // The client is a single instance that outlives this object, so it is reset by hand, and
    // before the service it talks to is taken down.
    RPCClient::instance().reset();
    f.reset();
}

void SimRPCClientTest::operations_data()
{
    // The rows are passed by index, as a plain int needs no registration with Qt's meta types,
    // unlike the coroutine itself.
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < rows().size(); ++i)
        QTest::newRow(rows()[i].name) << static_cast<int>(i);
}

void SimRPCClientTest::operations()
{
    QFETCH(int, row);
    try {
        syncAwait(rows()[static_cast<std::size_t>(row)].run(RPCClient::instance(), shared), 20000);
    } catch (const std::exception &e) {
        // Catches the errors thrown by expect() as well as exceptions from the client itself. What
        // a failed row has already changed stays changed, so rows after it may fail as a
        // consequence.
        QFAIL(e.what());
    }
}

void SimRPCClientTest::everySentProcedureWasExercised()
{
    // The service records which procedures it has handled, and this compares them with all the
    // names the client knows. A newly added procedure fails here until some row uses it or it is
    // marked as not sent by the client.
    const auto &handled = f->sim().handledProcedures();
    QStringList missing;
    for (const auto name : allRPCProcedureNames()) {
        // Passes the length along with the data, as the name is not assumed to end in a null
        // character.
        if (!isNotSentByClient(name) && !handled.count(std::string(toString(name))))
            missing << QString::fromUtf8(toString(name).data(), static_cast<qsizetype>(toString(name).size()));
    }
    // Lists all missing names at once and not just the first, so one run shows everything that
    // still needs a row.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

QUELVANE_TEST_GUILESS_MAIN(SimRPCClientTest)
#include "tst_sim_rpc_client.moc"
