/*
 * Adds the id, filter name and destination filters of a platform route to what the constraint base
 * reads and writes.
 */
#include "quelvane_models/quelvane_platform_route_constraint.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

QuelvanePlatformRouteConstraint QuelvanePlatformRouteConstraint::fromJson(const Json &json, bool decodeRoute)
{
    requireObject(json, "platform route constraint");
    QuelvanePlatformRouteConstraint constraint;
    // With decodeRoute false a "Route" in the input is ignored, while the refresh period and boot
    // flag are still read.
    constraint.readBase(json, decodeRoute);
    // A definition without an "Id" gets 1, the same as a default-constructed one.
    constraint.id = optionalInt(json, "Id").value_or(1);
    constraint.filterName = optionalString(json, "filterName");
    constraint.destinationFilters =
        requireList(json, "destinationFilters", QuelvanePlatformDestinationConstraints::fromJson);
    return constraint;
}

Json QuelvanePlatformRouteConstraint::toJson(bool encodeRoute) const
{
    Json json = toJsonBase(encodeRoute);
    json["Id"] = id;
    json["filterName"] = jsonOrNull(filterName);
    json["destinationFilters"] = toJsonList(destinationFilters);
    return json;
}
