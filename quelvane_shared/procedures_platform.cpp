/*
 * Translates platform routes and destination filters between records and JSON. Routes arrive as an
 * object whose text keys are turned into integers, and a change goes out in one of two forms with
 * a fixed command word. Filter lines are sent to get constraints back, and constraints are sent to
 * get lines back.
 */
#include "quelvane_shared/procedures_platform.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

PGetPlatformRoutesResponse PGetPlatformRoutesResponse::fromJson(const Json &data)
{
    PGetPlatformRoutesResponse response;
    const Json *routes = optionalObjectMember(response.keepObject(data), "platformRouteConstraint");
    if (!routes)
        return response;
    for (auto it = routes->begin(); it != routes->end(); ++it) {
        // JSON object keys are text while the map is keyed by integer. A key "12" becomes 12, and
        // a key such as "abc" fails the whole answer instead of being skipped.
        const auto key = parseDecimalInteger(it.key());
        if (!key)
            throw JsonParseError("platformRouteConstraint", "key " + it.key() + " is not a decimal integer");
        // Should two key texts give the same number, the later entry replaces the earlier one.
        response.platformRouteConstraint.insert_or_assign(
            *key, QuelvanePlatformRouteConstraint::fromJson(it.value(), true));
    }
    return response;
}

Json ModifyPlatformRouteRequest::toJson() const
{
    return Json{{"key", key}, {"platformrouteConstraint", constraint.toJson(true)}, {"command", "modify"}};
}

Json DeletePlatformRouteRequest::toJson() const
{
    // No constraint is sent: the key alone picks the route.
    return Json{{"key", key}, {"command", "delete"}};
}

Json PStartUserRouteInfoFromConfigRequest::toJson() const
{
    return Json{{"multiRouteConstraints", constraint.toJson(false)}};
}

Json PGetParseDestFilterRequest::toJson() const
{
    return Json{{"destination_filters_size", count}, {"destination_filters", lines}};
}

PGetParseDestFilterResponse PGetParseDestFilterResponse::fromJson(const Json &data)
{
    PGetParseDestFilterResponse response;
    response.list =
        requireList(response.keepObject(data), "list", QuelvanePlatformDestinationConstraints::fromJson);
    return response;
}

Json PGetSerialiseDestFilterRequest::toJson() const
{
    return Json{{"protocols", toJsonList(protocols)}};
}

PGetSerialiseDestFilterResponse PGetSerialiseDestFilterResponse::fromJson(const Json &data)
{
    PGetSerialiseDestFilterResponse response;
    response.list = requireTextList(response.keepObject(data), "list");
    return response;
}
