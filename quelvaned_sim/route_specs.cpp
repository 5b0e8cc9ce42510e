/*
 * Turns a client's request into the RouteSpec that a route is created from. Each builder checks
 * the JSON, takes the retry and kill switch settings from the state, and adds the constraint, the
 * service and a snapshot as its kind needs. The two tunnel builders also make sure that the
 * signed-in account may reach the service. A failed check throws, so no half-filled spec is
 * returned.
 */
#include "quelvaned_sim/route_specs.h"

#include "quelvaned_sim/request_checks.h"
#include "quelvaned_sim/route_snapshots.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/session_manager.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/sim_state.h"

#include <algorithm>

namespace route_specs {

using namespace json_reader;
using namespace request_checks;

namespace {

// The service must be one the signed-in account may reach, and it must be up; what the
// client sends is checked against the platform's own list.
const Json &permittedService(const SimContext &ctx, const Json &service)
{
    requireObject(service, "service");
    const std::string id = requireString(service, "_id");
    // requireAccount throws when nobody is signed in, so that error comes before any answer about
    // the service.
    const Json allowed = ctx.scenario.servicesFor(ctx.session.requireAccount());
    const auto match =
        std::find_if(allowed.begin(), allowed.end(), [&](const Json &s) { return s.value("_id", "") == id; });
    if (match == allowed.end())
        throw SimError::platform(QuelvaneAPIError::ERR_USER_NOT_PERMITTED,
                                 "This account may not reach service " + id);
    // allowed is a local copy, so a reference into it would dangle; the one returned comes from
    // the scenario itself. The id was found among the scenario's services, so known is not null.
    const Json *known = ctx.scenario.serviceById(id);
    // A service with no status, or no active flag in it, counts as offline. This is tested after
    // the permission, so an account learns nothing about the state of a service it may not reach.
    if (!known->value("status", Json::object()).value("active", false))
        throw SimError::sdk(QuelvaneSDKError::platform_responded_error,
                            "Service " + known->value("nickname", id) + " is offline");
    return *known;
}

RouteSpec baseSpec(const SimContext &ctx)
{
    RouteSpec spec;
    // The settings are copied into the spec, so a later change does not affect routes already
    // created. A missing setting counts as off.
    spec.autoRetry = ctx.state.connectionSettings.value("autoReconnect", false);
    spec.killSwitch = ctx.state.connectionSettings.value("killSwitch", false);
    return spec;
}

} // namespace

void checkDataSource(const SimContext &ctx, const std::string &name)
{
    // An empty name means that no data source was chosen, which is why callers can pass
    // value_or("").
    if (name.empty())
        return;
    const auto &offered = ctx.scenario.dataSources;
    if (std::find(offered.begin(), offered.end(), name) == offered.end())
        throw SimError::sdk(QuelvaneSDKError::os_error, "Unknown data source " + name);
}

RouteSpec privacySpec(const SimContext &ctx, const Json &constraint)
{
    checkRouteConstraint(constraint, "routeConstraint");
    RouteSpec spec = baseSpec(ctx);
    spec.constraint = constraint;
    // Both the mode and a stored route are needed. The choice affects only the snapshot: the nodes
    // still follow the constraint passed in.
    const bool brimwall = ctx.state.applicationMode == "brimwall" && ctx.state.brimwallRoute.is_object();
    spec.snapshot =
        brimwall ? route_snapshots::brimwall(ctx.state.brimwallRoute) : route_snapshots::access(constraint);
    return spec;
}

RouteSpec serviceConstraintSpec(const SimContext &ctx, const Json &definition)
{
    requireObject(definition, "serviceConstraints");
    const Json &service = permittedService(ctx, requireObjectMember(definition, "quelvaneServices"));
    checkDataSource(ctx, optionalString(definition, "dataSource").value_or(""));
    RouteSpec spec = baseSpec(ctx);
    spec.mode = "tunnel";
    spec.service = definition["quelvaneServices"];
    if (!isAbsent(definition, "quelvaneRouteConstraint"))
        checkRouteConstraint(definition["quelvaneRouteConstraint"], "quelvaneRouteConstraint");
    // Only this constraint decides the nodes of the tunnel; the one above is merely checked. The
    // isAbsent test must come first, because a const Json may not be indexed with a missing key.
    if (!isAbsent(definition, "tunnelRouteConstraint")) {
        checkRouteConstraint(definition["tunnelRouteConstraint"], "tunnelRouteConstraint");
        spec.constraint = definition["tunnelRouteConstraint"];
    }
    spec.connectionMode = "services";
    spec.snapshot = route_snapshots::apService(service.value("_id", ""), definition);
    return spec;
}

RouteSpec tenantServiceSpec(const SimContext &ctx, const Json &service)
{
    // Called for its checks alone; the spec keeps the service as the client sent it.
    permittedService(ctx, service);
    RouteSpec spec = baseSpec(ctx);
    spec.mode = "tunnel";
    spec.service = service;
    spec.connectionMode = "services";
    spec.snapshot = route_snapshots::tenantService(service);
    return spec;
}

RouteSpec platformSpec(const SimContext &ctx, const Json &definition)
{
    requireObject(definition, "multiRouteConstraints");
    requireArray(definition, "destinationFilters");
    checkDataSource(ctx, optionalString(definition, "dataSource").value_or(""));
    RouteSpec spec = baseSpec(ctx);
    if (!isAbsent(definition, "quelvaneRouteConstraint")) {
        checkRouteConstraint(definition["quelvaneRouteConstraint"], "quelvaneRouteConstraint");
        spec.constraint = definition["quelvaneRouteConstraint"];
    }
    // A definition without an Id counts as number 1, so its key is "1".
    const std::string key = std::to_string(optionalInt(definition, "Id").value_or(1));
    const auto stored = ctx.state.platformRoutes.find(key);
    // A stored definition with this key is preferred for the snapshot, while the constraint above
    // comes from the request.
    spec.snapshot =
        route_snapshots::platform(key, stored != ctx.state.platformRoutes.end() ? *stored : definition);
    return spec;
}

} // namespace route_specs
