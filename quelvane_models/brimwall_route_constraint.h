/*
 * Holds the gateway-mode route's settings, with the constraint and the route each optional.
 */
#pragma once

#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/quelvane_route_constraint.h"

#include <optional>
#include <string>

// The definition of the gateway-mode route.
struct BrimwallRouteConstraint {
    std::optional<QuelvaneRouteConstraint> quelvaneRouteConstraint; // none stays none
    std::optional<QuelvaneRoute> quelvaneRoute;
    std::string dataSource;
    bool isRoutertrafficEnabled = false;
    bool startOnBoot = false;

    static BrimwallRouteConstraint fromJson(const Json &json);
    // Pass true to write the actual route and startOnBoot; by default both are replaced by fixed
    // placeholders.
    Json toJson(bool encodeRoute = false) const;
};
