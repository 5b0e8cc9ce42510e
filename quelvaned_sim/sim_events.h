#pragma once

#include "quelvane_models/json_reader.h"

#include <string>

// The "data" of the three event kinds the service pushes.
namespace sim_events {

Json routeStatus(std::int64_t routeId, const std::string &status);
Json tokenStatus(bool isTokenValid, bool hasSamePlan);
// `threshold` as the service writes it: NORMAL, WARNING, CRITICAL, EXCEEDED, SEVERELY_EXCEEDED.
Json dataConsumption(const std::string &threshold, double monthlyPercent, double dailyPercent,
                     const std::string &message, bool isDaily);
// The event envelope around `data`.
std::string envelopeLine(const Json &data);

} // namespace sim_events
