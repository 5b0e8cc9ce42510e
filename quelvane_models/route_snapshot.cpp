/*
 * Reads a logged route tolerantly and writes it back. Absent text and flags get defaults, which
 * toJson then writes out as if they had been received, whereas an absent constraint, route or
 * filter list is left out again.
 */
#include "quelvane_models/route_snapshot.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

RouteSnapshot RouteSnapshot::fromJson(const Json &json)
{
    requireObject(json, "route");
    RouteSnapshot snapshot;
    // The id is kept as text whatever its JSON type, and toJson writes that text: a numeric 42
    // goes back as "42".
    snapshot.id = memberTextForm(json, "id");
    snapshot.name = optionalString(json, "name").value_or("");
    snapshot.dataSource = optionalString(json, "data_source").value_or("");
    snapshot.dataSourceFilter = optionalString(json, "data_source_filter").value_or("");
    if (const Json *constraint = optionalObjectMember(json, "route_constraint"))
        snapshot.routeConstraint = QuelvaneRouteConstraint::fromJson(*constraint);
    if (const Json *route = optionalObjectMember(json, "route"))
        snapshot.route = QuelvaneRoute::fromJson(*route);
    snapshot.destinationFilters =
        optionalList(json, "destination_filters", QuelvanePlatformDestinationConstraints::fromJson);
    // This default, like the false below, matches the struct's own initial value; change both
    // together.
    snapshot.refreshPeriod = optionalString(json, "refresh_period").value_or("Off");
    snapshot.startOnBoot = optionalBool(json, "start_on_boot").value_or(false);
    return snapshot;
}

Json RouteSnapshot::toJson() const
{
    Json json{
        {"id", id}, {"name", name}, {"data_source", dataSource}, {"data_source_filter", dataSourceFilter}};
    if (routeConstraint)
        json["route_constraint"] = routeConstraint->toJson();
    if (route)
        json["route"] = route->toJson();
    // The vector cannot tell an absent list from an empty one, so the key is left out in both
    // cases.
    if (!destinationFilters.empty())
        json["destination_filters"] = toJsonList(destinationFilters);
    json["refresh_period"] = refreshPeriod;
    json["start_on_boot"] = startOnBoot;
    return json;
}
