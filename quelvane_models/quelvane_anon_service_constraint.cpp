/*
 * Reads and writes a service route's definition: the base handles the shared keys, and the service
 * access and the tunnel constraint are added around them.
 */
#include "quelvane_models/quelvane_anon_service_constraint.h"

using namespace json_reader;

QuelvaneAnonServiceConstraint QuelvaneAnonServiceConstraint::fromJson(const Json &json)
{
    requireObject(json, "service route constraint");
    QuelvaneAnonServiceConstraint constraint;
    // Passing true makes the base read the stored "Route" too.
    constraint.readBase(json, true);
    constraint.quelvaneServices =
        QuelvaneTenantAccess::fromJson(requireObjectMember(json, "quelvaneServices"));
    // With no tunnel part the field gets a default constraint, not nullopt, so toJson then writes
    // an object instead of null.
    const Json *tunnel = optionalObjectMember(json, "tunnelRouteConstraint");
    constraint.tunnelRouteConstraint =
        tunnel ? QuelvaneRouteConstraint::fromJson(*tunnel) : QuelvaneRouteConstraint();
    return constraint;
}

Json QuelvaneAnonServiceConstraint::toJson(bool encodeRoute) const
{
    Json json = toJsonBase(encodeRoute);
    json["quelvaneServices"] = quelvaneServices.toJson();
    json["tunnelRouteConstraint"] = tunnelRouteConstraint ? tunnelRouteConstraint->toJson() : Json();
    return json;
}
