/*
 * Builds a table of cases that drive RPCClient through its procedures and pin down the JSON on
 * both sides. A case holds, in order, a title, the procedure name, the canned reply, the expected
 * request, a coroutine that makes the call, and the expected outcome as text. The coroutine
 * reduces whatever the client returns to a string, so calls with very different result types share
 * one comparison. An outcome such as "parse nickname" names the reply field on which the call must
 * fail. The shared JSON constants feed both the expected texts and the builders of request
 * arguments, so editing one changes several cases at once.
 */
#include "tests/procedures/wire_cases.h"

#include "quelvane_models/json_text.h"

// The calls keep every co_await out of conditional expressions: GCC 12 destroys the
// temporaries of such an expression too early.

namespace {

using Task = QCoro::Task<std::string>;

// A hop with nothing chosen. The three keys are written out as null because requests send unset
// hop fields explicitly, and the spelling and key order here must stay as the model writes them.
const std::string kAuto = R"({"country":null,"ip":null,"continent":null})";
// The text of a default route constraint: five unset hops in the order pu1, pu2, ps1, ps2, pr,
// with no start_on_boot key. It is built from kAuto, so it has to stay below it: constants in one
// source file are initialised from top to bottom. The access route case cuts off the final brace
// with substr to append start_on_boot, which works only while the text ends in exactly one brace.
const std::string kHops = R"({"pu1":)" + kAuto + R"(,"pu2":)" + kAuto + R"(,"ps1":)" + kAuto + R"(,"ps2":)" +
                          kAuto + R"(,"pr":)" + kAuto + "}";
// The node list case expects this text back unchanged, so it also checks number formatting: lat
// must print as 1.5 and lng as 2, not 2.0. The trailing rank key has to come back in the same
// place.
const std::string kNode =
    R"({"_id":"n1","address":"10.0.0.1","masterCompatible":true,"status":{"active":true},)"
    R"("location":{"country":"FR","continent":"Europe","lat":1.5,"lng":2},"rank":3})";
// Serves as reply, as expected request and, through service(), as call argument. The extra key at
// the end must survive reading and writing, since the tunnel requests are expected to contain this
// whole text.
const std::string kService = R"({"_id":"s1","nickname":"Wiki","publicIP":"1.2.3.4","localIP":"10.1.1.1",)"
                             R"("status":{"active":true},"tenant":{"name":"Acme"},"extra":true})";
// A route with some hops set and others null. The nulls matter: the route cases expect them to be
// written back as null rather than dropped.
const std::string kRoute = R"({"id":7,"pu1":"10.0.0.1","pu2":null,"ps1":null,"ps2":null,"pr":"9.9.9.9",)"
                           R"("status":"ROUTE_ACTIVE","service":null,"mode":"privacy"})";
// The plan is a compound value, which lets the current user case check fullPlanName() along with
// the round trip. The empty cancels and the trailing x must both be kept when the user is written
// out again.
const std::string kUser =
    R"({"_id":"u1","name":"Ann","email":"a@b.c","cancels":"","plan":"Vireth-team","x":1})";

// Outcome for calls that return nothing. It is evaluated after the awaited call has finished, so a
// call that throws never gets as far as reporting "done"; the request text is what such a case
// really checks.
std::string done()
{
    return "done";
}

// Turns a list of records into one JSON array text through toJsonList, so a whole list is compared
// at once, including its order. An empty vector gives "[]", as the master nodes case expects.
template <typename T> std::string dumpAll(const std::vector<T> &records)
{
    return toJsonList(records).dump();
}

// Reduces a sign-in answer to the step it leads to. A token wins over an MFA id: value "qvu_tok"
// gives "token qvu_tok", while mfaId "m1" without a value gives "mfa m1". The "?" would show a
// response carrying neither; the case for such a reply expects the call to fail on mfaId before
// this function is reached.
std::string signinText(const PlatformSigninResponse &response)
{
    return response.value ? "token " + *response.value : "mfa " + response.mfaId.value_or("?");
}

Json parsed(const std::string &text)
{
    return Json::parse(text);
}

// Goes through fromJson instead of setting members, so the argument carries everything in
// kService, including the extra key, and the expected requests can reuse that constant as it
// stands.
QuelvaneTenantAccess service()
{
    return QuelvaneTenantAccess::fromJson(parsed(kService));
}

// Pins the pr hop by address and leaves the rest unset. startOnBoot is switched on to expose a
// difference between two requests: starting a privacy route must leave the flag out, whereas
// storing the access route must send it as start_on_boot.
QuelvaneRouteConstraint pinnedHolonode()
{
    QuelvaneRouteConstraint constraint;
    constraint.pr.ip = "9.9.9.9";
    constraint.startOnBoot = true;
    return constraint;
}

// Argument for both storing and starting a platform route. The refresh period and boot flag are
// set to values other than "Off" and false on purpose of contrast: storing must send "1h" and
// true, while starting must replace them with "Off" and false. Route stays unset, which is stored
// as null but sent as an empty object on start.
QuelvanePlatformRouteConstraint platformRoute()
{
    QuelvanePlatformRouteConstraint constraint;
    constraint.id = 2;
    constraint.filterName = "web";
    constraint.dataSource = "local_traffic_capture";
    constraint.refreshPeriod = "1h";
    constraint.startOnBoot = true;
    return constraint;
}

// Fills the fields that the two service requests treat differently. Adding the service route must
// send the stored route, "5m" and true; starting a tunnel from the same object must send an empty
// Route, "Off" and false. The two hop constraints are left at their defaults, so both appear as
// kHops.
QuelvaneAnonServiceConstraint serviceRoute()
{
    QuelvaneAnonServiceConstraint constraint;
    constraint.quelvaneServices = service();
    constraint.route = QuelvaneRoute::fromJson(parsed(kRoute));
    constraint.refreshPeriod = "5m";
    constraint.startOnBoot = true;
    return constraint;
}

// Gives protocols and ports but no addresses, so the serialise case can check that an absent part
// is sent as an explicit null between the other two.
QuelvanePlatformDestinationConstraints tcpFilter()
{
    return QuelvanePlatformDestinationConstraints::fromJson(
        parsed(R"({"protocols":{"tcp":true},"ports":{"80":1}})"));
}

// Cases for service information, SDK settings, DNS, refresh and reconnect calls. They set the line
// between tolerated and rejected replies: an absent ciCommitSHA becomes an empty string and the
// unknown key "more" is dropped, but an unknown log level, a log without platform, or a reconnect
// count sent as the text "5" must fail. Text is not converted to a number.
std::vector<WireCase> serviceCases()
{
    return {
        {"service info", "get_service_info", R"({"ciCommitSHA":"abc123","more":1})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getServiceInfo()).toJson().dump(); },
         R"({"preBootError":null,"ciCommitSHA":"abc123"})"},
        {"service info without revision", "get_service_info", R"({"preBootError":"no driver"})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getServiceInfo()).toJson().dump(); },
         R"({"preBootError":"no driver","ciCommitSHA":""})"},
        {"sdk config", "get_sdk_config",
         R"({"logLevel":"Debug","sdkNodePort":null,"reconnectCount":3,"isEnableDatetimeLog":true})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getSDKConfig()).toJson().dump(); },
         R"({"logLevel":"Debug","sdkNodePort":null,"reconnectCount":3,"isEnableDatetimeLog":true})"},
        {"sdk config with unknown level", "get_sdk_config",
         R"({"logLevel":"Verbose","sdkNodePort":null,"reconnectCount":3,"isEnableDatetimeLog":true})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getSDKConfig()).toJson().dump(); },
         "parse logLevel"},
        {"set sdk config", "do_set_sdk_config", "{}",
         R"({"logLevel":"Info","sdkNodePort":443,"reconnectCount":null,"isEnableDatetimeLog":false})",
         [](RPCClient &c) -> Task {
             // The empty optional stands for reconnectCount and must be sent as null, not left
             // out. The braces follow member order: level, port, reconnect count, datetime flag.
             co_await c.setSDKConfig(SDKConfig{SDKLogLevel::Info, 443, std::nullopt, false});
             co_return done();
         },
         "done"},
        {"service log", "get_log", R"({"content":"line","platform":"linux"})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getServiceLog()).toJson().dump(); },
         R"({"content":"line","platform":"linux"})"},
        {"service log without platform", "get_log", R"({"content":"line"})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getServiceLog()).toJson().dump(); },
         "parse platform"},
        {"restart service", "do_restart_service", "{}", "{}",
         [](RPCClient &c) -> Task {
             co_await c.restartService();
             co_return done();
         },
         "done"},
        {"ipv6", "set_ipv6", "{}", R"({"ipv6Enabled":true})",
         [](RPCClient &c) -> Task {
             // The true passed here and the false in the manual mode case below differ so that the
             // two cases cover both boolean values on the wire.
             co_await c.setIpv6(true);
             co_return done();
         },
         "done"},
        {"ipv6 manual mode", "set_ipv6_manual_mode", "{}", R"({"ipv6ManualModeEnabled":false})",
         [](RPCClient &c) -> Task {
             co_await c.setIpv6ManualMode(false);
             co_return done();
         },
         "done"},
        {"dns server", "get_dns_server", R"({"dnsServer":"1.1.1.1"})", "{}",
         [](RPCClient &c) -> Task { co_return Json(co_await c.getDnsServers()).dump(); }, R"(["1.1.1.1"])"},
        {"set dns servers sends the first", "set_dns_server", "{}", R"({"dnsServer":"9.9.9.9"})",
         [](RPCClient &c) -> Task {
             const std::vector<std::string> servers{"9.9.9.9", "8.8.8.8"};
             co_await c.setDnsServers(servers);
             co_return done();
         },
         "done"},
        {"refresh period", "get_node_refresh_period", R"({"refreshPeriod":"10m"})", "{}",
         [](RPCClient &c) -> Task { co_return co_await c.getRefreshPeriod(); }, "10m"},
        {"set refresh period", "set_node_refresh_period", "{}", R"({"refreshPeriod":"1h"})",
         [](RPCClient &c) -> Task {
             co_await c.setRefreshPeriod("1h");
             co_return done();
         },
         "done"},
        {"max auto reconnect", "get_max_auto_reconnection", R"({"maxAutoReconnect":5})", "{}",
         [](RPCClient &c) -> Task { co_return std::to_string(co_await c.getMaxAutoReconnect()); }, "5"},
        {"max auto reconnect as text", "get_max_auto_reconnection", R"({"maxAutoReconnect":"5"})", "{}",
         [](RPCClient &c) -> Task { co_return std::to_string(co_await c.getMaxAutoReconnect()); },
         "parse maxAutoReconnect"},
        {"connection settings", "do_set_connection_settings", "{}",
         R"({"autoReconnect":true,"killSwitch":false})",
         [](RPCClient &c) -> Task {
             // Positional values: the first is autoReconnect, the second killSwitch. They differ,
             // so swapping the two members would change the request and be noticed.
             co_await c.setConnectionSettings(QuelvaneSDKConnSettings{true, false});
             co_return done();
         },
         "done"},
    };
}

// Cases for sign-in, single sign-on, tokens, plans, releases and the services of the account.
// Several replies wrap their content, for instance deviceInfo around the device, and the expected
// text shows the wrapper removed. The device case also lists tenant before plan in the reply and
// after it in the result, so output follows the model's key order, not the reply's.
std::vector<WireCase> sessionCases()
{
    return {
        {"sign in", "do_platform_user_login", R"({"mfaId":"m1","mfaTypes":["totp"]})",
         R"({"email":"a@b.c","password":"pw"})",
         [](RPCClient &c) -> Task { co_return signinText(co_await c.userSignin("a@b.c", "pw")); }, "mfa m1"},
        {"sign in answer without step", "do_platform_user_login", R"({"status":"?"})",
         R"({"email":"a@b.c","password":"pw"})",
         [](RPCClient &c) -> Task { co_return signinText(co_await c.userSignin("a@b.c", "pw")); },
         "parse mfaId"},
        {"one-time code", "do_platform_user_response_mfa", R"({"value":"qvu_tok"})",
         R"({"mfaId":"m1","mfaType":"totp","mfaResponse":"012345"})",
         [](RPCClient &c) -> Task { co_return signinText(co_await c.userResponseMFA("m1", "012345")); },
         "token qvu_tok"},
        {"sign out", "do_platform_user_logout", "{}", "{}",
         [](RPCClient &c) -> Task {
             co_await c.userSignout();
             co_return done();
         },
         "done"},
        {"single sign-on start", "do_platform_user_sso_login",
         R"({"ssoSessionId":"s9","type":"saml","redirectUri":"https://idp/x"})", R"({"email":"a@b.c"})",
         [](RPCClient &c) -> Task { co_return (co_await c.userSSOLogin("a@b.c")).toJson().dump(); },
         R"({"ssoSessionId":"s9","type":"saml","redirectUri":"https://idp/x"})"},
        {"single sign-on pending", "do_platform_user_sso_get_token", "{}", R"({"sessionID":"s9"})",
         [](RPCClient &c) -> Task {
             // An empty reply means that the user has not finished signing in yet, so it must read
             // as pending and not as a failure. That is the opposite of userSignin, where a reply
             // with no next step fails on mfaId. The poll gets a name so that the choice below
             // contains no await.
             const auto poll = co_await c.userSSOGetToken("s9");
             co_return poll.isPending() ? "pending" : "signed in";
         },
         "pending"},
        {"single sign-on done", "do_platform_user_sso_get_token", R"({"value":"qvu_t"})",
         R"({"sessionID":"s9"})",
         [](RPCClient &c) -> Task {
             // The reply carries a value, which makes this a finished poll with a sign-in response
             // to dereference. The temporary poll lives until the end of the full expression, so
             // signinText can read from it.
             co_return signinText(*(co_await c.userSSOGetToken("s9")).signinResponse);
         },
         "token qvu_t"},
        {"current user", "get_platform_user_info", kUser, "{}",
         [](RPCClient &c) -> Task {
             // Kept in a local because the outcome needs two views of the same user: the plan
             // name, then a space, then the full JSON.
             const auto user = co_await c.getCurrentUser();
             co_return user.fullPlanName() + " " + user.toJson().dump();
         },
         "Vireth-team " + kUser},
        {"current device", "get_device_current",
         R"({"deviceInfo":{"_id":"d1","name":"Box","tenant":"Acme","plan":"Monra"}})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getCurrentDevice()).toJson().dump(); },
         R"({"_id":"d1","name":"Box","plan":"Monra","tenant":"Acme"})"},
        {"current device missing", "get_device_current", "{}", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getCurrentDevice()).toJson().dump(); },
         "parse deviceInfo"},
        {"set token", "set_token", "{}", R"({"token":"qvd_x"})",
         [](RPCClient &c) -> Task {
             co_await c.setToken("qvd_x");
             co_return done();
         },
         "done"},
        {"stored token", "get_token", R"({"token":"qvd_x"})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getToken()).value_or("none"); }, "qvd_x"},
        {"no stored token", "get_token", R"({"token":null})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getToken()).value_or("none"); }, "none"},
        {"set plan", "set_quelvane_plan", "{}", R"({"plan":"Vireth"})",
         [](RPCClient &c) -> Task {
             // Paired with the next case: a given plan is sent under the plan key, whereas an
             // empty optional must send an empty object with no plan key at all. This differs from
             // calls such as setSDKConfig, which send null for an unset value.
             co_await c.setQuelvanePlan(QuelvanePlan{QuelvanePlanType::Vireth});
             co_return done();
         },
         "done"},
        {"set no plan", "set_quelvane_plan", "{}", "{}",
         [](RPCClient &c) -> Task {
             co_await c.setQuelvanePlan(std::nullopt);
             co_return done();
         },
         "done"},
        {"release lists under data", "get_release_version_info",
         R"({"data":{"latest":[{"tag":"2.0.0","url":"u"}]},"current":[{"tag":"1.0.0"}]})", "{}",
         [](RPCClient &c) -> Task {
             // The lists sit under data here, and a current list is placed beside it as a decoy.
             // Once data is present the lists are taken from inside it, so latest has one entry
             // and current counts zero.
             const auto versions = co_await c.getAllReleaseVersion();
             std::string text;
             // Walks the keys in the order of kKeys, which fixes the outcome as latest, current,
             // future, eol. Lists absent from the reply count as 0. Each count is followed by a
             // space, so the url "u" appended afterwards stands apart.
             for (auto key : ReleaseVersions::kKeys)
                 text += std::string(key) + "=" + std::to_string(versions.at(key).size()) + " ";
             co_return text + versions.latest.at(0).url;
         },
         "latest=1 current=0 future=0 eol=0 u"},
        {"release lists at top level", "get_release_version_info",
         R"({"eol":[{"tag":"0.9.0"},{"tag":"0.8.0"}]})", "{}",
         [](RPCClient &c) -> Task {
             // Without a data object the same lists are read from the top level; the two eol
             // entries give "2".
             co_return std::to_string((co_await c.getAllReleaseVersion()).eol.size());
         },
         "2"},
        {"services of the account", "get_user_services_accesses", R"({"list":[)" + kService + "]}", "{}",
         [](RPCClient &c) -> Task { co_return dumpAll(co_await c.getUserInvisibleServices()); },
         "[" + kService + "]"},
        {"one broken service fails the list", "get_user_services_accesses",
         R"({"list":[)" + kService + R"(,{"_id":"s2"}]})", "{}",
         [](RPCClient &c) -> Task { co_return dumpAll(co_await c.getUserInvisibleServices()); },
         "parse nickname"},
    };
}

// Cases for local accounts and for the action and traffic logs. A null actionLogs reads as an
// empty list, but a single entry with an unknown action fails the whole call instead of being
// skipped. An account without isAdmin reads as false. For traffic logs the request uses
// timestampStart and timestampEnd, while the reply uses timestamp_start and timestamp_end; the two
// spellings must not be unified.
std::vector<WireCase> localUserAndLogCases()
{
    return {
        {"local users", "get_all_auth_user", R"({"credentialsList":[{"username":"a","hashedPassword":"h"}]})",
         "{}", [](RPCClient &c) -> Task { co_return dumpAll(co_await c.getAllAuthUser()); },
         R"([{"username":"a","isAdmin":false,"hashedPassword":"h"}])"},
        {"add local user", "add_auth_user", "{}",
         R"({"user":{"username":"b","isAdmin":true,"hashedPassword":"h2"}})",
         [](RPCClient &c) -> Task {
             // Order is user name, admin flag, password hash. The request must wrap the record in
             // a user object, unlike deletion, which sends the bare username.
             const WebAuthCredentials user{"b", true, "h2"};
             co_await c.addAuthUser(user);
             co_return done();
         },
         "done"},
        {"delete local user", "delete_auth_user", "{}", R"({"username":"b"})",
         [](RPCClient &c) -> Task {
             co_await c.deleteAuthUser("b");
             co_return done();
         },
         "done"},
        {"change password", "change_current_auth_user_password", "{}",
         R"({"username":"a","oldPasswordHash":"o","newPasswordHash":"n"})",
         [](RPCClient &c) -> Task {
             // Three distinct letters show which argument lands in which key: user name, old hash,
             // new hash. With equal hashes a swap of old and new would go unseen.
             co_await c.changeAuthUserPassword("a", "o", "n");
             co_return done();
         },
         "done"},
        {"action log null", "get_action_log", R"({"actionLogs":null})", "{}",
         [](RPCClient &c) -> Task { co_return std::to_string((co_await c.getActionLogs()).size()); }, "0"},
        {"action log", "get_action_log",
         R"({"actionLogs":[{"timestamp":"t","level":"INFO","action":"ROUTE_STOPPED","route":{"id":3},"user":"u","status":"SUCCESS"}]})",
         "{}", [](RPCClient &c) -> Task { co_return toString((co_await c.getActionLogs()).at(0).action); },
         "ROUTE_STOPPED"},
        {"action log with unknown action", "get_action_log",
         R"({"actionLogs":[{"timestamp":"t","level":"INFO","action":"ROUTE_EXPLODED","route":{},"user":"u","status":"SUCCESS"}]})",
         "{}", [](RPCClient &c) -> Task { co_return std::to_string((co_await c.getActionLogs()).size()); },
         "parse action"},
        {"action log path", "get_action_log_file_path", R"({"actionLogFilePath":"/var/log/a"})", "{}",
         [](RPCClient &c) -> Task { co_return co_await c.getActionLogFilePath(); }, "/var/log/a"},
        {"set action log path", "set_action_log_file_path", "{}", R"({"actionLogFilePath":"/tmp/x"})",
         [](RPCClient &c) -> Task {
             co_await c.setActionLogFilePath("/tmp/x");
             co_return done();
         },
         "done"},
        {"traffic logs", "get_traffic_logs",
         R"({"trafficLogs":{"timestamp_start":1000,"timestamp_end":2000,"route_entries":[]}})",
         R"({"timestampStart":1000,"timestampEnd":2000})",
         [](RPCClient &c) -> Task { co_return (co_await c.getTrafficLogs(1000, 2000)).toJson().dump(); },
         R"({"timestamp_start":1000,"timestamp_end":2000,"route_entries":[]})"},
    };
}

// Cases for nodes, routes, application mode and the access route. The node getters share one
// procedure and differ in the type they send: pu, master or holonode. A list fails as a whole when
// one record is broken, as with the node n2 that has no address. In the reconnect status a null
// time_of_last_attempt is expected back as the quoted text "null", whereas the numbers pass
// through unchanged.
std::vector<WireCase> routeCases()
{
    return {
        {"pu nodes", "get_nodes_list", R"({"list":[)" + kNode + "]}", R"({"type":"pu"})",
         [](RPCClient &c) -> Task { co_return dumpAll(co_await c.getListSnodes()); }, "[" + kNode + "]"},
        {"master nodes", "get_nodes_list", R"({"list":[]})", R"({"type":"master"})",
         [](RPCClient &c) -> Task { co_return dumpAll(co_await c.getListMaster()); }, "[]"},
        {"holonodes", "get_nodes_list", R"({"list":[)" + kNode + R"(,{"_id":"n2"}]})",
         R"({"type":"holonode"})", [](RPCClient &c) -> Task { co_return dumpAll(co_await c.getListHolo()); },
         "parse address"},
        {"all routes", "get_all_routes", R"({"routes":[)" + kRoute + "]}", "{}",
         [](RPCClient &c) -> Task { co_return dumpAll(co_await c.getAllRoutes()); }, "[" + kRoute + "]"},
        {"route", "get_route", R"({"route":)" + kRoute + "}", R"({"routeId":7})",
         [](RPCClient &c) -> Task { co_return (co_await c.getRoute(7))->toJson().dump(); }, kRoute},
        {"route gone", "get_route", R"({"route":null})", R"({"routeId":3})",
         [](RPCClient &c) -> Task {
             // A null route is a valid answer and gives an empty result, not an error. The caller
             // must therefore test the result before dereferencing it, as done here.
             const auto route = co_await c.getRoute(3);
             co_return route ? "route" : "none";
         },
         "none"},
        {"start privacy route", "do_route_start", R"({"routeId":7})",
         R"({"mode":"privacy","routeConstraint":{"pu1":)" + kAuto + R"(,"pu2":)" + kAuto + R"(,"ps1":)" +
             kAuto + R"(,"ps2":)" + kAuto + R"(,"pr":{"country":null,"ip":"9.9.9.9","continent":null}}})",
         [](RPCClient &c) -> Task {
             // The expected request has the pinned address in pr and the other hops as kAuto. It
             // has no start_on_boot even though the argument sets the flag.
             co_return (co_await c.startPrivacyRoute(pinnedHolonode())).toJson().dump();
         },
         R"({"routeId":7})"},
        {"start answer without id", "do_route_start", "{}", R"({"mode":"tunnel","service":)" + kService + "}",
         [](RPCClient &c) -> Task { co_return (co_await c.startTunnelRoute(service())).toJson().dump(); },
         "parse routeId"},
        {"start tunnel with constraints", "do_route_start", R"({"routeId":8})",
         R"({"mode":"tunnel","serviceConstraints":{"quelvaneRouteConstraint":)" + kHops +
             R"(,"dataSource":"","dataSourceFilter":"","Route":{},"refreshPeriod":"Off","startOnBoot":false,)"
             R"("quelvaneServices":)" +
             kService + R"(,"tunnelRouteConstraint":)" + kHops + "}}",
         [](RPCClient &c) -> Task {
             // Sends the constraints under serviceConstraints, while the plain start below sends
             // just the service under service. Route, refresh period and boot flag from
             // serviceRoute() must not get through: the request carries an empty object, "Off" and
             // false in their place.
             co_return std::to_string((co_await c.startTunnelRouteWithConstraints(serviceRoute())).routeId);
         },
         "8"},
        {"start tunnel for a service", "do_route_start", R"({"routeId":9})",
         R"({"mode":"tunnel","service":)" + kService + "}",
         [](RPCClient &c) -> Task {
             co_return std::to_string((co_await c.startTunnelRoute(service())).routeId);
         },
         "9"},
        {"stop route", "do_route_stop", "{}", R"({"routeId":7})",
         [](RPCClient &c) -> Task {
             co_await c.stopRoute(7);
             co_return done();
         },
         "done"},
        {"stop routes", "do_route_stop", "{}", R"({"routeId":8})",
         [](RPCClient &c) -> Task {
             // Same procedure and same key as stopRoute; the different id 8 keeps the two cases
             // apart.
             co_await c.stopRoutes(8);
             co_return done();
         },
         "done"},
        {"restart route", "restart_route", "{}", R"({"routeID":7})",
         [](RPCClient &c) -> Task {
             // This call and restartApServiceRoute send routeID with a capital D, unlike routeId
             // in the stop and start calls. The spelling is part of the wire format.
             co_await c.restartRoute(7);
             co_return done();
         },
         "done"},
        {"restart service route", "restart_service_route", "{}", R"({"routeID":7})",
         [](RPCClient &c) -> Task {
             co_await c.restartApServiceRoute(7);
             co_return done();
         },
         "done"},
        {"clear inactive routes", "clear_inactive_routes", "{}", "{}",
         [](RPCClient &c) -> Task {
             co_await c.clearInactiveRoutes();
             co_return done();
         },
         "done"},
        {"auto reconnect status", "get_auto_reconnect_status",
         R"({"max_attempts":5,"current_attempt":1,"time_of_last_attempt":null,"current_delay_ms":2000})",
         R"({"routeId":7})",
         [](RPCClient &c) -> Task { co_return (co_await c.getAutoReconnectStatus(7)).toJson().dump(); },
         R"({"max_attempts":5,"current_attempt":1,"time_of_last_attempt":"null","current_delay_ms":2000})"},
        {"save application mode", "save_application_mode", "{}", R"({"applicationMode":"brimwall"})",
         [](RPCClient &c) -> Task {
             // The mode travels as the enumerator's name. When it is read back, a reply without
             // the key gives invisibleAccess, while a name that is not known, such as "vpn", must
             // fail instead of falling back to that default.
             co_await c.saveApplicationMode(ApplicationMode::brimwall);
             co_return done();
         },
         "done"},
        {"application mode missing", "get_application_mode", "{}", "{}",
         [](RPCClient &c) -> Task { co_return toString(co_await c.getApplicationMode()); },
         "invisibleAccess"},
        {"application mode", "get_application_mode", R"({"applicationMode":"anonymisationServices"})", "{}",
         [](RPCClient &c) -> Task { co_return toString(co_await c.getApplicationMode()); },
         "anonymisationServices"},
        {"unknown application mode", "get_application_mode", R"({"applicationMode":"vpn"})", "{}",
         [](RPCClient &c) -> Task { co_return toString(co_await c.getApplicationMode()); },
         "parse applicationMode"},
        {"access route", "get_access_route_constraint",
         R"({"routeConstraint":{"pu1":{},"pu2":{},"ps1":{},"ps2":{},"pr":{},"start_on_boot":true}})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getAccessRoute())->toJson(true).dump(); },
         kHops.substr(0, kHops.size() - 1) + R"(,"start_on_boot":true})"},
        {"no access route", "get_access_route_constraint", "{}", "{}",
         [](RPCClient &c) -> Task {
             // A reply without routeConstraint means that no access route is stored, so the result
             // is empty. When one is stored, empty hop objects in the reply are read as unset hops
             // and written out with their three nulls.
             const auto route = co_await c.getAccessRoute();
             co_return route ? "some" : "none";
         },
         "none"},
        {"delete access route", "do_set_access_route_constraint", "{}",
         R"({"routeConstraint":null,"command":"delete"})",
         [](RPCClient &c) -> Task {
             // Deleting still sends the routeConstraint key, with null in it. The enumerator ends
             // in an underscore because delete is a C++ keyword; the command on the wire is plain
             // "delete".
             co_await c.setAccessRoute(SetPlatformConstraintCommand::delete_, std::nullopt);
             co_return done();
         },
         "done"},
        {"add access route", "do_set_access_route_constraint", "{}",
         R"({"routeConstraint":{"pu1":)" + kAuto + R"(,"pu2":)" + kAuto + R"(,"ps1":)" + kAuto +
             R"(,"ps2":)" + kAuto +
             R"(,"pr":{"country":null,"ip":"9.9.9.9","continent":null},"start_on_boot":true},"command":"add"})",
         [](RPCClient &c) -> Task {
             // Storing keeps the boot flag, so start_on_boot follows pr inside the constraint.
             // Compare the start request for the same argument, which omits it.
             co_await c.setAccessRoute(SetPlatformConstraintCommand::add, pinnedHolonode());
             co_return done();
         },
         "done"},
        {"access auto retry", "get_inv_access_auto_retry", R"({"autoRetryParams":{"autoRetry":true}})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getInvAccessAutoRetryParams()).toJson().dump(); },
         R"({"autoRetry":true,"killSwitch":false})"},
        {"access auto retry missing", "get_inv_access_auto_retry", "{}", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getInvAccessAutoRetryParams()).toJson().dump(); },
         "parse autoRetryParams"},
        {"set access auto retry", "set_inv_access_auto_retry", "{}",
         R"({"settingType":"autoRetryOnly","autoRetryParams":{"autoRetry":true,"killSwitch":false}})",
         [](RPCClient &c) -> Task {
             // settingType says which part is meant to change, yet both values are sent whichever
             // type is chosen. On reading, a params object without killSwitch gives false for it,
             // but a reply without the params object fails.
             co_await c.setInvAccessAutoRetryParams(AutoRetryParams{true, false},
                                                    AutoRetrySettingType::autoRetryOnly);
             co_return done();
         },
         "done"},
    };
}

// Cases for platform routes, destination filters, service routes, the gateway mode and data
// sources.
std::vector<WireCase> featureCases()
{
    // What platformRoute() must look like when stored: its own refresh period and boot flag, and
    // null for the unset Route. The key is Id with a capital I, whereas routes use id. The start
    // request further down is spelled out separately because it differs in Route, refreshPeriod
    // and startOnBoot.
    const std::string storedPlatform =
        R"({"quelvaneRouteConstraint":)" + kHops +
        R"(,"dataSource":"local_traffic_capture","dataSourceFilter":"","Route":null,)"
        R"("refreshPeriod":"1h","startOnBoot":true,"Id":2,"filterName":"web",)"
        R"("destinationFilters":[]})";
    // The data source pool case, last in this table, expects sorted and labelled names: the
    // network_interface_ prefix goes, local_traffic_capture comes first, then eth0, wlan0, docker0
    // and lo, though the reply lists them otherwise. Its expected text uses the raw string
    // delimiter x because it contains a closing parenthesis followed by a quote, which would end
    // an ordinary raw string early.
    return {
        {"platform routes", "get_platform_route_constraint",
         R"({"platformRouteConstraint":{"12":{"Id":12,"Route":)" + kRoute +
             R"(,"destinationFilters":[]},"3":{"destinationFilters":[]}}})",
         "{}",
         [](RPCClient &c) -> Task {
             std::string text;
             // The reply lists key "12" before "3", but the outcome is "3:1 12:12+route ", so the
             // text keys are turned into numbers and visited in numeric order. Entry 3 has no Id
             // and shows the default 1; entry 12 has both Id and Route. A key that is not a
             // number, such as "x1", fails the call.
             for (const auto &[key, route] : co_await c.getPlatformRoute())
                 text +=
                     std::to_string(key) + ":" + std::to_string(route.id) + (route.route ? "+route " : " ");
             co_return text;
         },
         "3:1 12:12+route "},
        {"no platform routes", "get_platform_route_constraint", R"({"platformRouteConstraint":null})", "{}",
         [](RPCClient &c) -> Task { co_return std::to_string((co_await c.getPlatformRoute()).size()); }, "0"},
        {"platform route key not a number", "get_platform_route_constraint",
         R"({"platformRouteConstraint":{"x1":{"destinationFilters":[]}}})", "{}",
         [](RPCClient &c) -> Task { co_return std::to_string((co_await c.getPlatformRoute()).size()); },
         "parse platformRouteConstraint"},
        {"modify platform route", "do_set_platform_route_constraint", "{}",
         R"({"key":2,"platformrouteConstraint":)" + storedPlatform + R"(,"command":"modify"})",
         [](RPCClient &c) -> Task {
             // The request key is platformrouteConstraint with a small r, while the reply to the
             // getter uses platformRouteConstraint. Both spellings belong to the wire format.
             co_await c.setPlatformRoute(ModifyPlatformRouteRequest(2, platformRoute()));
             co_return done();
         },
         "done"},
        {"delete platform route", "do_set_platform_route_constraint", "{}", R"({"key":2,"command":"delete"})",
         [](RPCClient &c) -> Task {
             // Deletion sends just key and command. The constraint is left out altogether, not
             // sent as null as it is when the access route is deleted.
             co_await c.setPlatformRoute(DeletePlatformRouteRequest(2));
             co_return done();
         },
         "done"},
        {"start platform route", "do_set_user_route_from_config", R"({"routeId":11})",
         R"({"multiRouteConstraints":{"quelvaneRouteConstraint":)" + kHops +
             R"(,"dataSource":"local_traffic_capture","dataSourceFilter":"","Route":{},"refreshPeriod":"Off",)"
             R"("startOnBoot":false,"Id":2,"filterName":"web","destinationFilters":[]}})",
         [](RPCClient &c) -> Task {
             // Id and filter name are kept from the argument, but Route, refresh period and boot
             // flag are replaced by an empty object, "Off" and false.
             co_return std::to_string((co_await c.startPrivacyRouteFromConfig(platformRoute())).routeId);
         },
         "11"},
        {"platform auto retry", "get_auto_retry_params", R"({"autoRetryParams":{"killSwitch":true}})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getAutoRetryParams()).toJson().dump(); },
         R"({"autoRetry":false,"killSwitch":true})"},
        {"set platform auto retry", "set_auto_retry_params", "{}",
         R"({"settingType":"setBoth","autoRetryParams":{"autoRetry":false,"killSwitch":false}})",
         [](RPCClient &c) -> Task {
             // Default parameters have both switches off, and both are still written into the
             // request.
             co_await c.setAutoRetryParams(AutoRetryParams(), AutoRetrySettingType::setBoth);
             co_return done();
         },
         "done"},
        {"parse destination filter", "get_parse_dest_filter", R"({"list":[{"protocols":{"tcp":true}}]})",
         R"({"destination_filters_size":2,"destination_filters":["tcp;any;80","udp;any;53"]})",
         [](RPCClient &c) -> Task {
             // The count is passed separately and sent as destination_filters_size, so the 2 in
             // the call has to match the number of lines here. The canned reply holds one filter
             // without addresses or ports, which come out as null.
             const std::vector<std::string> lines{"tcp;any;80", "udp;any;53"};
             co_return dumpAll(co_await c.parseDestinationFilter(2, lines));
         },
         R"([{"protocols":{"tcp":true},"addresses":null,"ports":null}])"},
        {"serialise destination filters", "do_serialise_dest_filter", R"({"list":["tcp;any;80"]})",
         R"({"protocols":[{"protocols":{"tcp":true},"addresses":null,"ports":{"80":1}}]})",
         [](RPCClient &c) -> Task {
             // The reverse direction: structured filters go out under the key protocols, although
             // each of them has a protocols key of its own, and come back as text lines under
             // list.
             const std::vector<QuelvanePlatformDestinationConstraints> filters{tcpFilter()};
             co_return Json(co_await c.serialiseDestinationFilters(filters)).dump();
         },
         R"(["tcp;any;80"])"},
        {"service routes", "get_ap_service_route_constraint",
         R"({"apServiceRouteConstraint":{"s1":{"quelvaneServices":)" + kService + "}}}", "{}",
         [](RPCClient &c) -> Task {
             // Kept in a local because begin() is used twice. Dereferencing it relies on the reply
             // holding one entry, s1. An entry without quelvaneServices must fail the call instead
             // of yielding a blank service.
             const auto routes = co_await c.getAPServiceRoute();
             co_return routes.begin()->first + " " + routes.begin()->second.quelvaneServices.nickname;
         },
         "s1 Wiki"},
        {"service route without service", "get_ap_service_route_constraint",
         R"({"apServiceRouteConstraint":{"s1":{}}})", "{}",
         [](RPCClient &c) -> Task { co_return std::to_string((co_await c.getAPServiceRoute()).size()); },
         "parse quelvaneServices"},
        {"add service route", "do_set_ap_service_route_constraint", "{}",
         R"({"apServiceRouteConstraint":{"quelvaneRouteConstraint":)" + kHops +
             R"(,"dataSource":"","dataSourceFilter":"","Route":)" + kRoute +
             R"(,"refreshPeriod":"5m","startOnBoot":true,"quelvaneServices":)" + kService +
             R"(,"tunnelRouteConstraint":)" + kHops + R"(},"key":"s1","command":"add"})",
         [](RPCClient &c) -> Task {
             // The service key comes last in the call but sits between the constraint and the
             // command in the request. Here the stored route, "5m" and true must arrive unchanged.
             co_await c.setAPServiceRoute(SetPlatformConstraintCommand::add, serviceRoute(), "s1");
             co_return done();
         },
         "done"},
        {"delete all service routes", "do_set_ap_service_route_constraint", "{}",
         R"({"apServiceRouteConstraint":null,"key":null,"command":"deleteAll"})",
         [](RPCClient &c) -> Task {
             // The constraint and key are left to their defaults, and both must appear in the
             // request as null.
             co_await c.setAPServiceRoute(SetPlatformConstraintCommand::deleteAll);
             co_return done();
         },
         "done"},
        {"service auto retry", "get_ap_service_auto_retry_params",
         R"({"autoRetryParams":{"autoRetry":true,"killSwitch":true}})", "{}",
         [](RPCClient &c) -> Task { co_return (co_await c.getAPServiceAutoRetryParams()).toJson().dump(); },
         R"({"autoRetry":true,"killSwitch":true})"},
        {"set service auto retry", "set_ap_service_auto_retry_params", "{}",
         R"({"settingType":"killSwitchOnly","autoRetryParams":{"autoRetry":false,"killSwitch":true}})",
         [](RPCClient &c) -> Task {
             // The values are the reverse of those in the access auto retry case, so the two
             // together show that each flag reaches its own key.
             co_await c.setAPServiceAutoRetryParams(AutoRetryParams{false, true},
                                                    AutoRetrySettingType::killSwitchOnly);
             co_return done();
         },
         "done"},
        {"no gateway route", "get_brimwall_route_constraint", "{}", "{}",
         [](RPCClient &c) -> Task {
             const auto route = co_await c.getBrimwallRoute();
             co_return route ? "some" : "none";
         },
         "none"},
        {"gateway route", "get_brimwall_route_constraint",
         R"({"brimwallRouteConstraint":{"isRoutertrafficEnabled":true,"dataSource":"network_interface_eth0"}})",
         "{}", [](RPCClient &c) -> Task { co_return (co_await c.getBrimwallRoute())->toJson(true).dump(); },
         R"({"quelvaneRouteConstraint":null,"dataSource":"network_interface_eth0","isRoutertrafficEnabled":true,)"
         R"("quelvaneRoute":null,"startOnBoot":false})"},
        {"store gateway route", "do_set_brimwall_route_constraint", "{}",
         R"({"brimwallRouteConstraint":{"quelvaneRouteConstraint":)" + kHops +
             R"(,"dataSource":"local_traffic_capture","isRoutertrafficEnabled":false,"quelvaneRoute":null,)"
             R"("startOnBoot":true},"command":"add"})",
         [](RPCClient &c) -> Task {
             BrimwallRouteConstraint constraint;
             // This member is empty in a new gateway constraint and would be written as null, as
             // the case above shows. Assigning a default route constraint makes it present, so the
             // request contains kHops.
             constraint.quelvaneRouteConstraint = QuelvaneRouteConstraint();
             constraint.dataSource = "local_traffic_capture";
             constraint.startOnBoot = true;
             // No command is passed, and the request must then carry "add".
             co_await c.setBrimwallRoute(constraint);
             co_return done();
         },
         "done"},
        {"start gateway", "do_brimwall_mode_start_with_dataSources", R"({"startResponse":true})",
         R"({"dataSourceCount":2,"datasources":["network_interface_eth0","local_traffic_capture"]})",
         [](RPCClient &c) -> Task {
             // As with the filter lines, the count given to the call has to agree with the size of
             // this vector. The order of the sources is kept in the request.
             const std::vector<std::string> sources{"network_interface_eth0", "local_traffic_capture"};
             const bool started = co_await c.setstartBrimwallWithDataSources(2, sources);
             co_return started ? "true" : "false";
         },
         "true"},
        {"stop gateway answering nothing", "do_brimwall_mode_stop", "{}", "{}",
         [](RPCClient &c) -> Task {
             // An empty answer to the stop call reads as false and does not raise an error, so a
             // caller cannot take a normal return as proof that the gateway stopped.
             const bool stopped = co_await c.setStopBrimwallMode();
             co_return stopped ? "true" : "false";
         },
         "false"},
        {"data sources", "get_data_source", R"({"list":["network_interface_eth0","local_traffic_capture"]})",
         "{}", [](RPCClient &c) -> Task { co_return Json(co_await c.getDataSources()).dump(); },
         R"(["network_interface_eth0","local_traffic_capture"])"},
        {"data source pool", "get_data_source",
         R"({"list":["network_interface_docker0","network_interface_wlan0","local_traffic_capture","network_interface_eth0","network_interface_lo"]})",
         "{}", [](RPCClient &c) -> Task { co_return Json(co_await c.getDataSourcePool()).dump(); },
         R"x(["local_traffic_capture","eth0 (Ethernet)","wlan0 (WiFi)","docker0 (Virtual)","lo (Loopback)"])x"},
    };
}

} // namespace

// Returns the groups joined in one vector, in the order they are listed. The reference stays valid
// until static objects are destroyed at exit, so callers can keep pointers to single cases.
const std::vector<WireCase> &wireCases()
{
    // Built once, on the first call, and the language makes that initialisation thread-safe. The
    // groups read the string constants at the top of this file, so the first call has to come
    // after those have been constructed, not from the static initialiser of another source file.
    static const std::vector<WireCase> cases = [] {
        std::vector<WireCase> all;
        // Elements of an initializer list are const, so each group is copied here and its cases
        // are copied again into the result. That happens once, during the first call.
        for (auto group :
             {serviceCases(), sessionCases(), localUserAndLogCases(), routeCases(), featureCases()})
            all.insert(all.end(), group.begin(), group.end());
        return all;
    }();
    return cases;
}
