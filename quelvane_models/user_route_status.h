#pragma once

#include <optional>
#include <string>
#include <string_view>

// A route's status, travelling by its exact name.
enum class UserRouteStatus {
    PENDING_START,
    ROUTE_ACTIVE,
    PENDING_STOP,
    ROUTE_INACTIVE,
    RECONNECTING,
    RECONNECTING_WITH_KILLSW,
    PENDING_RECONNECTION,
};

std::string_view toString(UserRouteStatus status);
// Exact name match; anything else is none.
std::optional<UserRouteStatus> userRouteStatusFromName(std::string_view name);
