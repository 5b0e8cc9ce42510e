#pragma once

#include "quelvane_models/json_reader.h"

#include <cstdint>
#include <string>
#include <vector>

// Bytes moved over one stretch of a route.
struct Consumption {
    double downBytes = 0;
    double upBytes = 0;

    static Consumption fromJson(const Json &json);
    Json toJson() const;
};

// One service visited over a route, with its number of visits.
struct VisitedService {
    std::string service;
    std::int64_t count = 0;

    static VisitedService fromJson(const Json &json);
    Json toJson() const;
};

// One stretch of one connected route; the UUID ties the stretches of one connection.
struct RouteEntry {
    std::string routeUuid;
    std::int64_t routeId = 0;
    std::string holonode; // the connection's public IP
    Consumption consumption;
    std::int64_t timestampStart = 0; // milliseconds since 1970-01-01 UTC
    std::int64_t timestampEnd = 0;
    std::vector<VisitedService> visited;

    static RouteEntry fromJson(const Json &json);
    Json toJson() const;
};

// The traffic of a time range.
struct TrafficLog {
    std::int64_t timestampStart = 0;
    std::int64_t timestampEnd = 0;
    std::vector<RouteEntry> routeEntries;

    static TrafficLog fromJson(const Json &json);
    Json toJson() const;
};
