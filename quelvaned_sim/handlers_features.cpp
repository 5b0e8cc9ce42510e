// Procedures that store the route definitions and auto-retry settings of each feature.
#include "quelvane_models/user_route_status.h"
#include "quelvaned_sim/action_log_book.h"
#include "quelvaned_sim/procedure_handlers.h"
#include "quelvaned_sim/procedure_table.h"
#include "quelvaned_sim/request_checks.h"
#include "quelvaned_sim/route_snapshots.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/session_manager.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/sim_state.h"

#include <algorithm>
#include <map>

namespace {

using namespace json_reader;
using namespace request_checks;
using P = RPCProcedureName;

// A stored route link must read back as a route, or the client could not read its table.
void checkOptionalRoute(const Json &definition, const char *key)
{
    if (isAbsent(definition, key))
        return;
    const Json &route = definition[key];
    if (!route.is_object())
        throw JsonParseError(key, "expected an object");
    // An empty object passes as "no route"; the id and status are demanded only once the object
    // has some content.
    if (route.empty())
        return;
    requireInt(route, "id");
    if (!userRouteStatusFromName(requireString(route, "status")))
        throw JsonParseError("status", "unknown route status");
}

// Checks types only: the values returned by the require calls are dropped, and the definition is
// stored later as the client sent it. Each field may be absent, but a present one must have the
// right type.
void checkCommonFields(const Json &definition)
{
    for (const char *key : {"dataSource", "dataSourceFilter", "refreshPeriod"}) {
        if (!isAbsent(definition, key))
            requireString(definition, key);
    }
    if (!isAbsent(definition, "startOnBoot"))
        requireBool(definition, "startOnBoot");
}

// Builds the new settings on a copy, so a throw for an unknown type leaves the stored ones as they
// were. For example, {autoRetry: true, killSwitch: false} with "killSwitchOnly" and killSwitch
// true gives true for both, because autoRetry is not touched.
Json applyAutoRetry(const Json &current, const Json &data)
{
    const std::string type = requireString(data, "settingType");
    const Json &params = requireObjectMember(data, "autoRetryParams");
    // A flag without a value counts as false, so "setBoth" with only autoRetry given also writes
    // killSwitch as false.
    const bool autoRetry = optionalBool(params, "autoRetry").value_or(false);
    const bool killSwitch = optionalBool(params, "killSwitch").value_or(false);
    Json next = current;
    if (type == "autoRetryOnly" || type == "setBoth")
        next["autoRetry"] = autoRetry;
    if (type == "killSwitchOnly" || type == "setBoth")
        next["killSwitch"] = killSwitch;
    if (type != "autoRetryOnly" && type != "killSwitchOnly" && type != "setBoth")
        throw SimError::sdk(QuelvaneSDKError::internal_error, "Unknown setting type " + type);
    return next;
}

// The pointer to member picks which settings object in SimState the pair of handlers reads and
// writes, so the features share one implementation. The handlers copy that pointer but hold ctx by
// reference, so ctx must outlive the table.
void addAutoRetryProcedures(ProcedureTable &table, SimContext &ctx, P get, P set, Json SimState::*field)
{
    table.add(get, [&ctx, field](const Json &) {
        return Reply{Json{{"autoRetryParams", ctx.state.*field}}};
    });
    table.add(set, [&ctx, field](const Json &data) {
        ctx.state.*field = applyAutoRetry(ctx.state.*field, data);
        ctx.markDirty();
        return Reply{};
    });
}

Json sortedByNumber(const Json &table)
{
    // As text "10" sorts before "2"; the numeric map visits 2 first and then 10. The original key
    // text is kept as the value so that the entry can be looked up again. stoll throws on a key
    // that does not start with a number; the keys written by the platform handler below come from
    // std::to_string and always parse.
    std::map<long long, std::string> keys;
    for (auto it = table.begin(); it != table.end(); ++it)
        keys.emplace(std::stoll(it.key()), it.key());
    // Entries are inserted in numeric order, which the result reflects only as long as Json keeps
    // insertion order.
    Json sorted = Json::object();
    for (const auto &[number, key] : keys)
        sorted[key] = table[key];
    return sorted;
}

void registerAccessProcedures(ProcedureTable &table, SimContext &ctx)
{
    table.add(P::get_access_route_constraint, [&ctx](const Json &) {
        return Reply{Json{{"routeConstraint", ctx.state.accessRouteConstraint}}};
    });
    table.add(P::do_set_access_route_constraint, [&ctx](const Json &data) {
        const std::string command = requireString(data, "command");
        // Stays null for "delete" and "deleteAll", which therefore do the same thing here: there
        // is a single constraint, and null means that none is stored.
        Json next = nullptr;
        if (command == "add") {
            next = requireObjectMember(data, "routeConstraint");
            checkRouteConstraint(next, "routeConstraint");
        } else if (command != "delete" && command != "deleteAll") {
            throw SimError::sdk(QuelvaneSDKError::internal_error, "Unknown command " + command);
        }
        // Copied before the assignment, since the log call needs both the old and the new
        // definition. Null on the left stands for a definition that did not exist, null on the
        // right for one that was removed.
        const Json before = ctx.state.accessRouteConstraint;
        ctx.state.accessRouteConstraint = next;
        ctx.actionLog.definitionChanged(before.is_null() ? Json(nullptr) : route_snapshots::access(before),
                                        next.is_null() ? Json(nullptr) : route_snapshots::access(next),
                                        "access");
        ctx.markDirty();
        return Reply{};
    });
    addAutoRetryProcedures(table, ctx, P::get_inv_access_auto_retry, P::set_inv_access_auto_retry,
                           &SimState::invAccessAutoRetry);
}

void registerPlatformProcedures(ProcedureTable &table, SimContext &ctx)
{
    table.add(P::get_platform_route_constraint, [&ctx](const Json &) {
        return Reply{Json{{"platformRouteConstraint", sortedByNumber(ctx.state.platformRoutes)}}};
    });
    table.add(P::do_set_platform_route_constraint, [&ctx](const Json &data) {
        const auto number = requireInt(data, "key");
        if (number < 1)
            throw SimError::sdk(QuelvaneSDKError::internal_error, "A route key must be 1 or greater");
        // The key arrives as an integer but the routes are stored under text, so 7 becomes "7".
        // Going through the number gives each route exactly one spelling of its key.
        const std::string key = std::to_string(number);
        const std::string command = requireString(data, "command");
        const auto existing = ctx.state.platformRoutes.find(key);
        // A copy rather than a reference, because the entry is overwritten or erased below while
        // the log still needs its old content.
        const Json before = existing != ctx.state.platformRoutes.end() ? *existing : Json(nullptr);
        Json next = nullptr;
        if (command == "modify") {
            // The definition is stored only after every check has passed, so a rejected one leaves
            // the previous route in place. "modify" also creates: with an unused key, before stays
            // null and the log receives a new definition.
            next = requireObjectMember(data, "platformrouteConstraint");
            for (const auto &filter : requireArray(next, "destinationFilters"))
                requireObject(filter, "destinationFilters");
            checkOptionalConstraint(next, "quelvaneRouteConstraint");
            checkOptionalRoute(next, "Route");
            checkCommonFields(next);
            ctx.state.platformRoutes[key] = next;
        } else if (command == "delete") {
            // Erasing a key that is not stored changes nothing; both sides passed to the log are
            // then null.
            ctx.state.platformRoutes.erase(key);
        } else {
            throw SimError::sdk(QuelvaneSDKError::internal_error, "Unknown command " + command);
        }
        ctx.actionLog.definitionChanged(
            before.is_null() ? Json(nullptr) : route_snapshots::platform(key, before),
            next.is_null() ? Json(nullptr) : route_snapshots::platform(key, next), "access");
        ctx.markDirty();
        return Reply{};
    });
    addAutoRetryProcedures(table, ctx, P::get_auto_retry_params, P::set_auto_retry_params,
                           &SimState::platformAutoRetry);
}

// The signed-in account's stored service routes; none without a session.
Json *ownServiceRoutes(SimContext &ctx)
{
    // The returned pointer leads into ctx.state, so writing through it changes the stored routes
    // directly. Callers must deal with null, which means that nobody is signed in.
    const ScenarioAccount *account = ctx.session.currentAccount();
    return account ? &ctx.state.serviceRoutesOf(account->id) : nullptr;
}

// A service route is stored under the identifier of one of the account's own services.
void checkServiceKey(SimContext &ctx, const std::string &key, const Json &definition)
{
    // Two separate conditions: the key must equal the _id inside the definition, and that service
    // must be among those the scenario gives the signed-in account. A mismatch is answered as an
    // SDK error, a service out of reach as a platform error.
    const Json &service = requireObjectMember(definition, "quelvaneServices");
    if (requireString(service, "_id") != key)
        throw SimError::sdk(QuelvaneSDKError::internal_error,
                            "The key " + key + " is not the identifier of the route's service");
    const Json reachable = ctx.scenario.servicesFor(ctx.session.requireAccount());
    const bool own = std::any_of(reachable.begin(), reachable.end(),
                                 [&key](const Json &s) { return s.value("_id", "") == key; });
    if (!own)
        throw SimError::platform(QuelvaneAPIError::ERR_USER_NOT_PERMITTED,
                                 "This account may not reach service " + key);
}

void registerApServiceProcedures(ProcedureTable &table, SimContext &ctx)
{
    table.add(P::get_ap_service_route_constraint, [&ctx](const Json &) {
        const Json *own = ownServiceRoutes(ctx);
        // Without a session the answer is an empty object rather than an error, unlike the setter
        // below, which demands an account.
        return Reply{Json{{"apServiceRouteConstraint", own ? *own : Json::object()}}};
    });
    table.add(P::do_set_ap_service_route_constraint, [&ctx](const Json &data) {
        const std::string command = requireString(data, "command");
        // Must come before the next line, which dereferences a pointer that is null when nobody is
        // signed in; it relies on this call not returning in that case.
        ctx.session.requireAccount();
        Json &routes = *ownServiceRoutes(ctx);
        if (command == "deleteAll") {
            // Each route is logged as its own removal, so three routes give three calls. This has
            // to happen before the object is replaced, because the keys and values are read from
            // it.
            for (auto it = routes.begin(); it != routes.end(); ++it)
                ctx.actionLog.definitionChanged(route_snapshots::apService(it.key(), it.value()), nullptr,
                                                "services");
            routes = Json::object();
        } else if (command == "add" || command == "delete") {
            const std::string key = requireString(data, "key");
            const auto existing = routes.find(key);
            // Copied because routes[key] = next or the erase below would change or destroy the
            // entry before it is logged.
            const Json before = existing != routes.end() ? *existing : Json(nullptr);
            Json next = nullptr;
            if (command == "add") {
                next = requireObjectMember(data, "apServiceRouteConstraint");
                // Runs before the remaining checks, so a wrong or unreachable service is reported
                // ahead of a malformed constraint. Nothing is stored until all of them pass; an
                // existing route under the same key is then replaced as a whole.
                checkServiceKey(ctx, key, next);
                checkOptionalConstraint(next, "quelvaneRouteConstraint");
                checkOptionalConstraint(next, "tunnelRouteConstraint");
                checkOptionalRoute(next, "Route");
                checkCommonFields(next);
                routes[key] = next;
            } else {
                routes.erase(key);
            }
            // An "add" over an existing key passes both snapshots, a first "add" only the new one
            // and a "delete" only the old one.
            ctx.actionLog.definitionChanged(
                before.is_null() ? Json(nullptr) : route_snapshots::apService(key, before),
                next.is_null() ? Json(nullptr) : route_snapshots::apService(key, next), "services");
        } else {
            throw SimError::sdk(QuelvaneSDKError::internal_error, "Unknown command " + command);
        }
        ctx.markDirty();
        return Reply{};
    });
    addAutoRetryProcedures(table, ctx, P::get_ap_service_auto_retry_params,
                           P::set_ap_service_auto_retry_params, &SimState::apServiceAutoRetry);
}

void registerBrimwallProcedures(ProcedureTable &table, SimContext &ctx)
{
    table.add(P::get_brimwall_route_constraint, [&ctx](const Json &) {
        return Reply{Json{{"brimwallRouteConstraint", ctx.state.brimwallRoute}}};
    });
    table.add(P::do_set_brimwall_route_constraint, [&ctx](const Json &data) {
        const std::string command = requireString(data, "command");
        // "add" is the only command; the route is removed by sending it with an absent or null
        // brimwallRouteConstraint.
        if (command != "add")
            throw SimError::sdk(QuelvaneSDKError::internal_error, "Unknown command " + command);
        // The absence test comes first because reading a missing key from a const Json object is
        // not allowed; both cases end as null and skip the checks below.
        Json next =
            isAbsent(data, "brimwallRouteConstraint") ? Json(nullptr) : data["brimwallRouteConstraint"];
        if (!next.is_null()) {
            // The object check precedes the member checks, which need an object to look into.
            // isRoutertrafficEnabled is the one member required outright.
            requireObject(next, "brimwallRouteConstraint");
            requireBool(next, "isRoutertrafficEnabled");
            checkOptionalConstraint(next, "quelvaneRouteConstraint");
            checkOptionalRoute(next, "quelvaneRoute");
            checkCommonFields(next);
        }
        const Json before = ctx.state.brimwallRoute;
        ctx.state.brimwallRoute = next;
        ctx.actionLog.definitionChanged(before.is_null() ? Json(nullptr) : route_snapshots::brimwall(before),
                                        next.is_null() ? Json(nullptr) : route_snapshots::brimwall(next),
                                        "access");
        ctx.markDirty();
        return Reply{};
    });
}

} // namespace

// The handlers registered here keep a reference to ctx, so it must live as long as the table can
// call them.
void registerFeatureProcedures(ProcedureTable &table, SimContext &ctx)
{
    registerAccessProcedures(table, ctx);
    registerPlatformProcedures(table, ctx);
    registerApServiceProcedures(table, ctx);
    registerBrimwallProcedures(table, ctx);
}
