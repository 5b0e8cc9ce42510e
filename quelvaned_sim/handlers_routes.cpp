// Procedures that list nodes and start, stop and inspect routes.
#include "quelvaned_sim/procedure_handlers.h"
#include "quelvaned_sim/procedure_table.h"
#include "quelvaned_sim/route_engine.h"
#include "quelvaned_sim/route_snapshots.h"
#include "quelvaned_sim/route_specs.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/session_manager.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/sim_log.h"
#include "quelvaned_sim/sim_state.h"

#include <algorithm>

namespace {

using namespace json_reader;
using namespace route_specs;
using P = RPCProcedureName;

// Creates the route at once but only hands the launch to the Reply as a callback, so the answer
// with the new id is built before the route is launched. Callers build the spec first, so an error
// in it is raised before the account check here.
Reply startRoute(SimContext &ctx, RouteSpec spec)
{
    ctx.session.requireAccount();
    const auto id = ctx.routes.create(std::move(spec));
    ctx.markDirty();
    ctx.log.info("Route " + std::to_string(id) + " starting");
    // id is captured by value because it is a local that is gone by the time the callback runs.
    return Reply{Json{{"routeId", id}}, [&ctx, id] { ctx.routes.launch(id); }};
}

} // namespace

void registerRouteProcedures(ProcedureTable &table, SimContext &ctx)
{
    table.add(P::get_nodes_list, [&ctx](const Json &data) {
        ctx.session.requireAccount();
        const std::string type = requireString(data, "type");
        if (type != "pu" && type != "master" && type != "holonode")
            throw SimError::sdk(QuelvaneSDKError::internal_error, "Unknown node list type " + type);
        return Reply{Json{{"list", ctx.scenario.nodesOfKind(type)}}};
    });
    table.add(P::do_set_connection_settings, [&ctx](const Json &data) {
        // Both flags are required and read before the assignment, so a request lacking one leaves
        // the old settings whole.
        ctx.state.connectionSettings = Json{{"autoReconnect", requireBool(data, "autoReconnect")},
                                            {"killSwitch", requireBool(data, "killSwitch")}};
        ctx.markDirty();
        return Reply{};
    });
    table.add(P::get_all_routes, [&ctx](const Json &) {
        Json routes = Json::array();
        for (const SimRoute *route : ctx.routes.all())
            routes.push_back(route->toJson());
        return Reply{Json{{"routes", routes}}};
    });
    table.add(P::get_route, [&ctx](const Json &data) {
        const SimRoute *route = ctx.routes.find(requireInt(data, "routeId"));
        // An unknown id is answered with a null route, not with an error.
        return Reply{Json{{"route", route ? route->toJson() : Json(nullptr)}}};
    });
    table.add(P::do_route_start, [&ctx](const Json &data) {
        const std::string mode = requireString(data, "mode");
        if (mode == "privacy")
            return startRoute(ctx, privacySpec(ctx, requireObjectMember(data, "routeConstraint")));
        // When a tunnel request carries both members, serviceConstraints wins and service is
        // ignored.
        if (mode == "tunnel" && !isAbsent(data, "serviceConstraints"))
            return startRoute(ctx, serviceConstraintSpec(ctx, data["serviceConstraints"]));
        if (mode == "tunnel" && !isAbsent(data, "service"))
            return startRoute(ctx, tenantServiceSpec(ctx, data["service"]));
        // Reached for an unknown mode and also for "tunnel" with neither serviceConstraints nor
        // service.
        throw SimError::generic("Invalid state");
    });
    table.add(P::do_set_user_route_from_config, [&ctx](const Json &data) {
        return startRoute(ctx, platformSpec(ctx, requireObjectMember(data, "multiRouteConstraints")));
    });
    table.add(P::do_route_stop, [&ctx](const Json &data) {
        ctx.routes.stop(requireInt(data, "routeId"));
        return Reply{};
    });
    table.add(P::restart_route, [&ctx](const Json &data) {
        // The restart procedures read "routeID", while stop, get_route and the reconnect status
        // read "routeId"; the spelling is part of each request's format.
        ctx.routes.restart(requireInt(data, "routeID"));
        return Reply{};
    });
    table.add(P::restart_service_route, [&ctx](const Json &data) {
        ctx.routes.restart(requireInt(data, "routeID"));
        return Reply{};
    });
    table.add(P::clear_inactive_routes, [&ctx](const Json &) {
        ctx.routes.clearInactive();
        return Reply{};
    });
    table.add(P::get_auto_reconnect_status, [&ctx](const Json &data) {
        // The status object is the whole reply body here, not wrapped under a key as in get_route.
        return Reply{ctx.routes.reconnectStatus(requireInt(data, "routeId"))};
    });
    table.add(P::do_brimwall_mode_start_with_dataSources, [&ctx](const Json &data) {
        const auto count = requireInt(data, "dataSourceCount");
        const Json &sources = requireArray(data, "datasources");
        // The size is cast to a signed type so that a negative count is compared as such and
        // rejected.
        if (count != static_cast<std::int64_t>(sources.size()))
            throw SimError::sdk(QuelvaneSDKError::internal_error,
                                "dataSourceCount does not match datasources");
        // All sources are checked before any state changes, so one bad entry leaves the running
        // mode and its sources as they were.
        for (const auto &source : sources) {
            if (!source.is_string())
                throw JsonParseError("datasources", "expected a list of strings");
            checkDataSource(ctx, source.get<std::string>());
        }
        // An empty list with count 0 is accepted and switches the mode off: the sources become
        // empty and startResponse is false.
        ctx.state.brimwallModeOn = !sources.empty();
        ctx.state.brimwallDataSources = sources;
        ctx.markDirty();
        ctx.log.info(ctx.state.brimwallModeOn ? "Gateway mode on: " + sources.dump()
                                              : "Gateway mode: nothing to capture");
        return Reply{Json{{"startResponse", ctx.state.brimwallModeOn}}};
    });
    table.add(P::do_brimwall_mode_stop, [&ctx](const Json &) {
        // Does not look at whether the mode was on, so stopping twice gives the same state and the
        // same true answer.
        ctx.state.brimwallModeOn = false;
        ctx.state.brimwallDataSources = Json::array();
        ctx.markDirty();
        ctx.log.info("Gateway mode off");
        return Reply{Json{{"brimwallStopResponse", true}}};
    });
}
