/*
 * Converts the records for nodes, routes, reconnect status and application mode to and from JSON.
 * Most answers are checked and kept first, and their fields are then read from the kept data; the
 * second node list reader consumes its input and keeps it last. A start request comes from one of
 * three factories, which set a mode and one matching payload, and toJson relies on that pairing.
 */
#include "quelvane_shared/procedures_routes.h"

#include "quelvane_models/json_text.h"

#include <stdexcept>

using namespace json_reader;

Json PGetNodeListRequest::toJson() const
{
    return Json{{"type", ::toString(type)}};
}

PGetNodeListResponse PGetNodeListResponse::fromJson(const Json &data)
{
    PGetNodeListResponse response;
    response.list = requireList(response.keepObject(data), "list",
                                [](const Json &node) { return QuelvaneNode::fromJson(node); });
    return response;
}

// Offers each node to QuelvaneNode::fromJson as an rvalue, so its contents can be taken over
// instead of copied. The caller's `data` is used up afterwards.
PGetNodeListResponse PGetNodeListResponse::fromJson(Json &&data)
{
    PGetNodeListResponse response;
    requireObject(data, "data");
    requireArray(data, "list");
    // The two checks above come first because operator[] on a non-const Json can create a missing
    // member.
    Json &list = data["list"];
    response.list.reserve(list.size());
    for (Json &node : list)
        response.list.push_back(QuelvaneNode::fromJson(std::move(node)));
    // Stored only after the loop, because `list` refers into `data` and moving it earlier would
    // pull the nodes away from the loop. The kept entries may have been emptied, so read the nodes
    // from response.list.
    response.setData(std::move(data));
    return response;
}

PGetNodeCountryListResponse PGetNodeCountryListResponse::fromJson(const Json &data)
{
    PGetNodeCountryListResponse response;
    response.list = requireTextList(response.keepObject(data), "list");
    return response;
}

PGetAllRoutesResponse PGetAllRoutesResponse::fromJson(const Json &data)
{
    PGetAllRoutesResponse response;
    response.routes = requireList(response.keepObject(data), "routes", QuelvaneRoute::fromJson);
    return response;
}

Json PGetRouteRequest::toJson() const
{
    return Json{{"routeId", routeId}};
}

PGetRouteResponse PGetRouteResponse::fromJson(const Json &data)
{
    PGetRouteResponse response;
    if (const Json *route = optionalObjectMember(response.keepObject(data), "route"))
        response.route = QuelvaneRoute::fromJson(*route);
    return response;
}

PStartRouteRequest PStartRouteRequest::privacy(QuelvaneRouteConstraint routeConstraint)
{
    PStartRouteRequest request;
    request.mode = QuelvaneMode::privacy;
    request.routeConstraint = std::move(routeConstraint);
    return request;
}

PStartRouteRequest PStartRouteRequest::tunnelWithConstraints(QuelvaneAnonServiceConstraint serviceConstraints)
{
    PStartRouteRequest request;
    request.mode = QuelvaneMode::tunnel;
    request.serviceConstraints = std::move(serviceConstraints);
    return request;
}

PStartRouteRequest PStartRouteRequest::tunnel(QuelvaneTenantAccess service)
{
    PStartRouteRequest request;
    request.mode = QuelvaneMode::tunnel;
    request.service = std::move(service);
    return request;
}

// Writes the mode and exactly one payload. Tunnel mode takes serviceConstraints before service if
// both are set. For example, tunnel with just a service gives "mode" and "service", while privacy
// without a routeConstraint throws.
Json PStartRouteRequest::toJson() const
{
    Json json{{"mode", ::toString(mode)}};
    if (mode == QuelvaneMode::privacy && routeConstraint)
        json["routeConstraint"] = routeConstraint->toJson();
    else if (mode == QuelvaneMode::tunnel && serviceConstraints)
        json["serviceConstraints"] = serviceConstraints->toJson(false);
    else if (mode == QuelvaneMode::tunnel && service)
        json["service"] = service->toJson();
    else
        throw std::logic_error("Invalid state");
    return json;
}

PGetAutoReconnectStatusResponse PGetAutoReconnectStatusResponse::fromJson(const Json &data)
{
    PGetAutoReconnectStatusResponse response;
    // The status fields sit directly in the data object, not in a member of it, so the whole
    // object is passed on.
    response.status = AutoReconnectStatus::fromJson(response.keepObject(data));
    return response;
}

Json PSaveApplicationModeRequest::toJson() const
{
    return Json{{"applicationMode", ::toString(mode)}};
}

PGetApplicationModeResponse PGetApplicationModeResponse::fromJson(const Json &data)
{
    PGetApplicationModeResponse response;
    // A missing name keeps the default mode, but an unknown one is an error, so
    // applicationModeFromName has to know a new mode before the service sends it.
    if (auto name = optionalString(response.keepObject(data), "applicationMode")) {
        const auto mode = applicationModeFromName(*name);
        if (!mode)
            throw JsonParseError("applicationMode", "unknown application mode " + *name);
        response.mode = *mode;
    }
    return response;
}
