/*
 * Turns the object of service routes into a map and writes the request that changes them.
 */
#include "quelvane_shared/procedures_ap_services.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

PGetAPServiceRoutesResponse PGetAPServiceRoutesResponse::fromJson(const Json &data)
{
    PGetAPServiceRoutesResponse response;
    const Json *routes = optionalObjectMember(response.keepObject(data), "apServiceRouteConstraint");
    if (!routes)
        return response;
    // The JSON keys become the map keys unchanged. An exception from one entry ends the whole
    // read.
    for (auto it = routes->begin(); it != routes->end(); ++it)
        response.apServiceRouteConstraint.insert_or_assign(
            it.key(), QuelvaneAnonServiceConstraint::fromJson(it.value()));
    return response;
}

Json PSetAPServiceRoutesRequest::toJson() const
{
    // An absent constraint goes out as null, so the three keys are there whatever the command.
    return Json{{"apServiceRouteConstraint", constraint ? constraint->toJson(true) : Json()},
                {"key", jsonOrNull(key)},
                {"command", toString(command)}};
}
