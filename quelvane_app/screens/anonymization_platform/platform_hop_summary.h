#pragma once

#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/quelvane_route_constraint.h"

#include <QString>
#include <optional>

// The hop column of the platform table: one indented line per hop in the order Pu1, Pu2, Master,
// Slave, Holo, each with the hop's choice and, while `running` holds the route, the connected
// address with its node's country. "N/A" for a route without hops.
QString platformHopSummary(const std::optional<QuelvaneRouteConstraint> &constraint,
                           const QuelvaneRoute *running);
