#pragma once

#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/quelvane_route_constraint.h"

#include <QString>
#include <optional>
#include <string>

// The tunnel column of the service table: Pu1, Pu2, Ps1 (master) and Ps2 (slave), each with the
// hop's choice and, while `running` holds the route, the connected address with its country.
QString serviceTunnelSummary(const std::optional<QuelvaneRouteConstraint> &constraint,
                             const QuelvaneRoute *running);

// The privacy column: the five hops' choices only.
QString servicePrivacySummary(const std::optional<QuelvaneRouteConstraint> &constraint);

// A service key as the table shows it: "..." and its last four characters when it is longer.
QString shortServiceKey(const std::string &key);
