#pragma once

#include "quelvane_models/json_reader.h"

#include <cstdint>

// The answer to a route start: the identifier of the route the service created.
struct RouteStartResponse {
    std::int64_t routeId = -1;

    static RouteStartResponse fromJson(const Json &json);
    Json toJson() const;
};
