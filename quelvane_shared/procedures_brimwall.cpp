/*
 * Converts the gateway records to and from JSON. The data source list must be present, while a
 * missing stop flag or stored route is accepted.
 */
#include "quelvane_shared/procedures_brimwall.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

PGetDataSourceResponse PGetDataSourceResponse::fromJson(const Json &data)
{
    PGetDataSourceResponse response;
    response.list = requireTextList(response.keepObject(data), "list");
    return response;
}

Json PStartBrimwallWithDataSourcesRequest::toJson() const
{
    // The count is sent as given, not taken from the list, so with two names the caller passes 2.
    return Json{{"dataSourceCount", count}, {"datasources", dataSources}};
}

PStopBrimwallModeResponse PStopBrimwallModeResponse::fromJson(const Json &data)
{
    PStopBrimwallModeResponse response;
    // An absent flag reads as false, and the field alone does not show the difference.
    response.brimwallStopResponse =
        optionalBool(response.keepObject(data), "brimwallStopResponse").value_or(false);
    return response;
}

PGetBrimwallRoutesResponse PGetBrimwallRoutesResponse::fromJson(const Json &data)
{
    PGetBrimwallRoutesResponse response;
    if (const Json *constraint = optionalObjectMember(response.keepObject(data), "brimwallRouteConstraint"))
        response.brimwallRouteConstraint = BrimwallRouteConstraint::fromJson(*constraint);
    return response;
}

Json PSetBrimwallRoutesRequest::toJson() const
{
    return Json{{"brimwallRouteConstraint", constraint ? constraint->toJson(true) : Json()},
                {"command", "add"}};
}
