/*
 * Carries the fields shared by platform and service route definitions to and from JSON. The
 * derived types call these two functions and then handle their own keys.
 */
#include "quelvane_models/quelvane_constraint_base.h"

using namespace json_reader;

Json QuelvaneConstraintBase::toJsonBase(bool encodeRoute) const
{
    Json json = Json::object();
    json["quelvaneRouteConstraint"] = quelvaneRouteConstraint ? quelvaneRouteConstraint->toJson() : Json();
    json["dataSource"] = dataSource;
    json["dataSourceFilter"] = dataSourceFilter;
    if (encodeRoute) {
        json["Route"] = route ? route->toJson() : Json();
        json["refreshPeriod"] = refreshPeriod;
        json["startOnBoot"] = startOnBoot;
    } else {
        // The same keys go out in both branches, so a reader finds the same shape. A definition
        // with refreshPeriod "1h" and a stored route goes out as "Off" and {}, which readBase
        // takes for no route.
        json["Route"] = Json::object();
        json["refreshPeriod"] = "Off";
        json["startOnBoot"] = false;
    }
    return json;
}

void QuelvaneConstraintBase::readBase(const Json &json, bool readRoute)
{
    const Json *constraint = optionalObjectMember(json, "quelvaneRouteConstraint");
    quelvaneRouteConstraint =
        constraint ? QuelvaneRouteConstraint::fromJson(*constraint) : QuelvaneRouteConstraint();
    // Cleared first, so no earlier route survives when readRoute is false or "Route" is absent or
    // empty.
    route.reset();
    if (readRoute) {
        // A start carries "Route": {} for "no route"; a record stored from one reads the same.
        if (const Json *routeJson = optionalObjectMember(json, "Route"); routeJson && !routeJson->empty())
            route = QuelvaneRoute::fromJson(*routeJson);
    }
    refreshPeriod = optionalString(json, "refreshPeriod").value_or("Off");
    startOnBoot = optionalBool(json, "startOnBoot").value_or(false);
    dataSource = optionalString(json, "dataSource").value_or("");
    dataSourceFilter = optionalString(json, "dataSourceFilter").value_or("");
}
