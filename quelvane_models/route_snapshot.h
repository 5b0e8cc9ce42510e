#pragma once

#include "quelvane_models/quelvane_platform_destination_constraints.h"
#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/quelvane_route_constraint.h"

#include <optional>
#include <string>
#include <vector>

// A route as it stood when an action was logged.
struct RouteSnapshot {
    std::string id = "null"; // the text form of whatever the service put there
    std::string name;
    std::string dataSource;
    std::string dataSourceFilter;
    std::optional<QuelvaneRouteConstraint> routeConstraint;
    std::optional<QuelvaneRoute> route;
    std::vector<QuelvanePlatformDestinationConstraints> destinationFilters;
    std::string refreshPeriod = "Off";
    bool startOnBoot = false;

    static RouteSnapshot fromJson(const Json &json);
    Json toJson() const;
};
