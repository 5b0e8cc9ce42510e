/*
 * Reads the route id as a required integer and writes it back.
 */
#include "quelvane_models/route_start_response.h"

RouteStartResponse RouteStartResponse::fromJson(const Json &json)
{
    return {json_reader::requireInt(json, "routeId")};
}

Json RouteStartResponse::toJson() const
{
    return Json{{"routeId", routeId}};
}
