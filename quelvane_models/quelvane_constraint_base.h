#pragma once

#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/quelvane_route_constraint.h"

#include <optional>
#include <string>

// What platform routes and service routes share.
struct QuelvaneConstraintBase {
    std::optional<QuelvaneRouteConstraint> quelvaneRouteConstraint = QuelvaneRouteConstraint();
    std::optional<QuelvaneRoute> route;
    std::string refreshPeriod = "Off"; // "Off", "5m", "10m", "20m", "30m", "1h", "3h" or "1d"
    bool startOnBoot = false;
    std::string dataSource;
    std::string dataSourceFilter;

    // Without `encodeRoute` the stored route, refresh period and start-on-boot flag are left
    // out in favour of fixed values: a route being started carries no stored state.
    Json toJsonBase(bool encodeRoute) const;

protected:
    void readBase(const Json &json, bool readRoute);
};
