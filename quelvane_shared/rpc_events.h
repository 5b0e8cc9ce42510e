#pragma once

#include <string>

#include "quelvane_models/json_reader.h"
#include "quelvane_models/user_route_status.h"

// A route changed its status ("UserRouteStatus").
struct UserRouteEventArgs {
    static constexpr const char *type = "UserRouteStatus";
    std::int64_t routeId = 0;
    UserRouteStatus status = UserRouteStatus::PENDING_START;

    static UserRouteEventArgs fromJson(const Json &json);
    Json toJson() const;
};

// Which check of a token-status event is being handled.
enum class TokenStatus { isTokenValid, hasSamePlan };

// The token's validity or the plan changed ("UserTokenStatus").
struct TokenManagerEventArgs {
    static constexpr const char *type = "UserTokenStatus";
    bool isTokenValid = true;
    bool hasSamePlan = true;

    static TokenManagerEventArgs fromJson(const Json &json);
    Json toJson() const;
};

enum class ConsumptionThreshold { normal, critical, warning, exceeded, severly_exceeded };
std::string toString(ConsumptionThreshold threshold);
// Case-insensitive; anything unknown, missing or null reads as normal.
ConsumptionThreshold consumptionThresholdFromJson(const Json *value);

// The monthly or daily data consumption crossed a threshold ("UserDataConsumptionStatus").
struct DataConsumptionEventArgs {
    static constexpr const char *type = "UserDataConsumptionStatus";
    ConsumptionThreshold threshold = ConsumptionThreshold::normal;
    double monthlyPercentUsed = 0;
    double dailyPercentUsed = 0;
    std::string message;
    bool isDaily = false;

    static DataConsumptionEventArgs fromJson(const Json &json);
    Json toJson() const;
};
