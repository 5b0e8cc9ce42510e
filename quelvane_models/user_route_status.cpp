/*
 * Maps route statuses to their names and back through one table, comparing names exactly, case
 * included.
 */
#include "quelvane_models/user_route_status.h"

#include <array>

namespace {
// The index is the enumerator's value: ROUTE_ACTIVE is 1 and its name stands at index 1. A new
// status needs its name at the matching place and a larger array size.
constexpr std::array<std::string_view, 7> kNames = {"PENDING_START",       "ROUTE_ACTIVE",
                                                    "PENDING_STOP",        "ROUTE_INACTIVE",
                                                    "RECONNECTING",        "RECONNECTING_WITH_KILLSW",
                                                    "PENDING_RECONNECTION"};
}

std::string_view toString(UserRouteStatus status)
{
    return kNames[static_cast<std::size_t>(status)];
}

std::optional<UserRouteStatus> userRouteStatusFromName(std::string_view name)
{
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name)
            return static_cast<UserRouteStatus>(i);
    }
    return std::nullopt;
}
