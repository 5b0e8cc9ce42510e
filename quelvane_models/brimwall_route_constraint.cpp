/*
 * Reads and writes the gateway-mode route definition, handing the nested constraint and route to
 * their own types. Of the members read here only isRoutertrafficEnabled is required; the others
 * fall back to none, an empty string or false.
 */
#include "quelvane_models/brimwall_route_constraint.h"

using namespace json_reader;

BrimwallRouteConstraint BrimwallRouteConstraint::fromJson(const Json &json)
{
    requireObject(json, "brimwall route constraint");
    BrimwallRouteConstraint constraint;
    if (const Json *routeConstraint = optionalObjectMember(json, "quelvaneRouteConstraint"))
        constraint.quelvaneRouteConstraint = QuelvaneRouteConstraint::fromJson(*routeConstraint);
    if (const Json *route = optionalObjectMember(json, "quelvaneRoute"))
        constraint.quelvaneRoute = QuelvaneRoute::fromJson(*route);
    constraint.dataSource = optionalString(json, "dataSource").value_or("");
    constraint.isRoutertrafficEnabled = requireBool(json, "isRoutertrafficEnabled");
    constraint.startOnBoot = optionalBool(json, "startOnBoot").value_or(false);
    return constraint;
}

Json BrimwallRouteConstraint::toJson(bool encodeRoute) const
{
    Json json = Json::object();
    json["quelvaneRouteConstraint"] = quelvaneRouteConstraint ? quelvaneRouteConstraint->toJson() : Json();
    json["dataSource"] = dataSource;
    json["isRoutertrafficEnabled"] = isRoutertrafficEnabled;
    if (encodeRoute) {
        json["quelvaneRoute"] = quelvaneRoute ? quelvaneRoute->toJson() : Json();
        json["startOnBoot"] = startOnBoot;
    } else {
        // The short form sends an empty object and false whatever the fields hold, so it does not
        // carry the record's state. Reading it back hands the empty object to
        // QuelvaneRoute::fromJson, as it is neither missing nor null.
        json["quelvaneRoute"] = Json::object();
        json["startOnBoot"] = false;
    }
    return json;
}
