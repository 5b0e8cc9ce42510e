#pragma once

#include "quelvane_models/json_reader.h"

#include <QDateTime>
#include <cstdint>
#include <optional>
#include <string>

// What a route start asks for, and which stored definition it runs.
struct RouteSpec {
    std::string mode = "privacy";     // "privacy" or "tunnel"
    Json constraint = Json::object(); // node constraint per hop key; missing hops are automatic
    Json service = nullptr;           // the tenant access of a service route, as received
    bool autoRetry = false;
    bool killSwitch = false;
    std::string connectionMode = "access"; // "access" or "services", for the action log
    Json snapshot = Json::object();        // action-log snapshot of the definition
};

// One route the service runs.
struct SimRoute {
    std::int64_t id = 0;
    std::string status = "PENDING_START";
    Json hops = Json::object(); // hop key -> node address
    RouteSpec spec;

    // Reconnection progress.
    int attempt = 0;
    std::optional<QDateTime> lastAttempt;
    std::int64_t currentDelayMs = 0;
    bool dropPermanently = false;

    unsigned generation = 0; // bumped at every change, so stale timers do nothing

    // The route as the route procedures answer it.
    Json toJson() const;
};

// Why a route's status changed.
enum class RouteChange {
    started,
    connected,
    stopping,
    stopped,
    failed,
    reconnecting,
    reconnectAttempt,
    refreshing
};
