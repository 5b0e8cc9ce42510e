/*
 * Converts three kinds of event payload between JSON and plain structs. Each fromJson passes the
 * struct's own type constant to requireObject, then reads the members one after another, and
 * toJson writes that same constant under "type". An unknown route status is refused with
 * JsonParseError, while the consumption threshold is read leniently and falls back to normal.
 */
#include "quelvane_shared/rpc_events.h"

#include <algorithm>
#include <cctype>

using namespace json_reader;

UserRouteEventArgs UserRouteEventArgs::fromJson(const Json &json)
{
    requireObject(json, type);
    UserRouteEventArgs args;
    args.routeId = requireInt(json, "routeId");
    const auto status = userRouteStatusFromName(requireString(json, "status"));
    // Throwing here keeps an unknown name from passing as PENDING_START, the default that args
    // still holds.
    if (!status)
        throw JsonParseError("status", "unknown route status");
    args.status = *status;
    return args;
}

Json UserRouteEventArgs::toJson() const
{
    return Json{{"type", type}, {"routeId", routeId}, {"status", std::string(::toString(status))}};
}

TokenManagerEventArgs TokenManagerEventArgs::fromJson(const Json &json)
{
    requireObject(json, type);
    // The values fill the struct by position, so they must stay in the order in which the members
    // are declared. Both are bool, so a swap would compile unnoticed.
    return {requireBool(json, "isTokenValid"), requireBool(json, "hasSamePlan")};
}

Json TokenManagerEventArgs::toJson() const
{
    return Json{{"type", type}, {"isTokenValid", isTokenValid}, {"hasSamePlan", hasSamePlan}};
}

std::string toString(ConsumptionThreshold threshold)
{
    switch (threshold) {
    case ConsumptionThreshold::normal:
        return "normal";
    case ConsumptionThreshold::critical:
        return "critical";
    case ConsumptionThreshold::warning:
        return "warning";
    case ConsumptionThreshold::exceeded:
        return "exceeded";
    case ConsumptionThreshold::severly_exceeded:
        return "severly_exceeded";
    }
    return "normal";
}

ConsumptionThreshold consumptionThresholdFromJson(const Json *value)
{
    if (!value || value->is_null())
        return ConsumptionThreshold::normal;
    // A value that is not text is compared in its dumped form: the number 3 becomes "3", matches
    // no name and reads as normal instead of throwing.
    std::string text = value->is_string() ? value->get<std::string>() : value->dump();
    // The parameter is unsigned char because std::toupper has undefined behaviour for negative
    // char values, which bytes outside ASCII can be.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    if (text == "CRITICAL")
        return ConsumptionThreshold::critical;
    if (text == "WARNING")
        return ConsumptionThreshold::warning;
    if (text == "EXCEEDED")
        return ConsumptionThreshold::exceeded;
    if (text == "SEVERELY_EXCEEDED")
        return ConsumptionThreshold::severly_exceeded;
    return ConsumptionThreshold::normal;
}

DataConsumptionEventArgs DataConsumptionEventArgs::fromJson(const Json &json)
{
    requireObject(json, type);
    DataConsumptionEventArgs args;
    auto threshold = json.find("threshold");
    // A missing key is handed over as a null pointer, since end() must not be dereferenced.
    args.threshold = consumptionThresholdFromJson(threshold == json.end() ? nullptr : &*threshold);
    args.monthlyPercentUsed = requireNumber(json, "monthlyPercentUsed");
    args.dailyPercentUsed = requireNumber(json, "dailyPercentUsed");
    args.message = requireString(json, "message");
    args.isDaily = requireBool(json, "isDaily");
    return args;
}

Json DataConsumptionEventArgs::toJson() const
{
    return Json{{"type", type},
                {"threshold", toString(threshold)},
                {"monthlyPercentUsed", monthlyPercentUsed},
                {"dailyPercentUsed", dailyPercentUsed},
                {"message", message},
                {"isDaily", isDaily}};
}
