#pragma once

#include "quelvane_models/json_reader.h"

#include <cstdint>
#include <string>

// How far the service has got in reconnecting one route.
struct AutoReconnectStatus {
    std::int64_t maxAttemptes = 0;
    std::int64_t currentAttempt = 0;
    std::string routeStopTime = "null"; // ISO 8601 date-time of the last attempt, as sent
    std::int64_t currentDelay = 0;      // milliseconds

    static AutoReconnectStatus fromJson(const Json &json);
    Json toJson() const;
};
