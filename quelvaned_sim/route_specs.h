#pragma once

#include "quelvaned_sim/sim_route.h"

#include <string>

struct SimContext;

// What each kind of route start asks the route engine for, checked against the platform:
// the account must be signed in and may only reach its own services, and data sources must
// be ones the service offers. Each throws SimError or JsonParseError.
namespace route_specs {

void checkDataSource(const SimContext &ctx, const std::string &name);
// A privacy route: Invisible Access, or the gateway route while the gateway mode is chosen.
RouteSpec privacySpec(const SimContext &ctx, const Json &routeConstraint);
// A tunnel route from a stored service route definition.
RouteSpec serviceConstraintSpec(const SimContext &ctx, const Json &definition);
// A tunnel route to one of the account's services, as the platform listed it.
RouteSpec tenantServiceSpec(const SimContext &ctx, const Json &service);
// A platform route from its definition.
RouteSpec platformSpec(const SimContext &ctx, const Json &definition);

} // namespace route_specs
