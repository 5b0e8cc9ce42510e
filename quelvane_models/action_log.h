#pragma once

#include "quelvane_models/action_log_enums.h"
#include "quelvane_models/change_detail.h"
#include "quelvane_models/route_snapshot.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// One entry of the service's action log.
struct ActionLog {
    std::string timestamp; // ISO 8601 date-time, as sent
    ActionLogLevel level = ActionLogLevel::info;
    LogAction action = LogAction::routeCreated;
    RouteSnapshot route;
    std::string user;
    LogStatus status = LogStatus::success;
    std::optional<Json> details;
    // In the order the service sent them.
    std::optional<std::vector<std::pair<std::string, ChangeDetail>>> changes;
    std::optional<std::vector<std::string>> impactedFeatures;
    std::optional<std::string> error;
    ConnectionMode connectionMode = ConnectionMode::access;

    static ActionLog fromJson(const Json &json);
    Json toJson() const;
};
