/*
 * Converts the traffic of a time range between JSON and nested structs. TrafficLog reads its
 * entries through RouteEntry, which hands its parts to Consumption and VisitedService, and writing
 * walks the same tree. Each member is read as required, so no gap is filled with a default.
 */
#include "quelvane_models/traffic_log.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

Consumption Consumption::fromJson(const Json &json)
{
    requireObject(json, "consumption");
    // The braces fill the fields in declaration order. Both are doubles, so swapping them would
    // still compile and exchange down and up. A double counts whole bytes exactly up to 2^53.
    return {requireNumber(json, "down_bytes"), requireNumber(json, "up_bytes")};
}

Json Consumption::toJson() const
{
    return Json{{"down_bytes", downBytes}, {"up_bytes", upBytes}};
}

VisitedService VisitedService::fromJson(const Json &json)
{
    requireObject(json, "visited");
    return {requireString(json, "service"), requireInt(json, "count")};
}

Json VisitedService::toJson() const
{
    return Json{{"service", service}, {"count", count}};
}

RouteEntry RouteEntry::fromJson(const Json &json)
{
    requireObject(json, "route_entries");
    RouteEntry entry;
    entry.routeUuid = requireString(json, "route_uuid");
    entry.routeId = requireInt(json, "route_id");
    entry.holonode = requireString(json, "holonode");
    entry.consumption = Consumption::fromJson(requireObjectMember(json, "consumption"));
    // These two bound this entry alone; the enclosing log has its own pair under the same keys.
    entry.timestampStart = requireInt(json, "timestamp_start");
    entry.timestampEnd = requireInt(json, "timestamp_end");
    entry.visited = requireList(json, "visited", VisitedService::fromJson);
    return entry;
}

Json RouteEntry::toJson() const
{
    return Json{{"route_uuid", routeUuid},
                {"route_id", routeId},
                {"holonode", holonode},
                {"consumption", consumption.toJson()},
                {"timestamp_start", timestampStart},
                {"timestamp_end", timestampEnd},
                {"visited", toJsonList(visited)}};
}

TrafficLog TrafficLog::fromJson(const Json &json)
{
    requireObject(json, "trafficLogs");
    // Start and end are both integers, so their order here must follow the struct: swapped, they
    // would compile and reverse the range.
    return {requireInt(json, "timestamp_start"), requireInt(json, "timestamp_end"),
            requireList(json, "route_entries", RouteEntry::fromJson)};
}

Json TrafficLog::toJson() const
{
    return Json{{"timestamp_start", timestampStart},
                {"timestamp_end", timestampEnd},
                {"route_entries", toJsonList(routeEntries)}};
}
