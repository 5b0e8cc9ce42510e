/*
 * Reads the stored access route from an answer and writes the request that changes it.
 */
#include "quelvane_shared/procedures_access.h"

using namespace json_reader;

PGetAccessRouteResponse PGetAccessRouteResponse::fromJson(const Json &data)
{
    PGetAccessRouteResponse response;
    if (const Json *constraint = optionalObjectMember(response.keepObject(data), "routeConstraint"))
        response.routeConstraint = QuelvaneRouteConstraint::fromJson(*constraint);
    return response;
}

Json PSetAccessRouteRequest::toJson() const
{
    // Without a route the key is still sent, as null.
    return Json{{"routeConstraint", routeConstraint ? routeConstraint->toJson(true) : Json()},
                {"command", toString(command)}};
}
