/*
 * Groups the records for fetching, changing and starting platform routes and for converting
 * destination filters. The two kinds of change share a base that holds the key and the procedure
 * name, and each derived request writes its own JSON. Starting a route sends a whole definition,
 * not a key. The filter calls mirror each other, one turning lines into constraints and the other
 * constraints into lines.
 */
#pragma once

#include "quelvane_models/quelvane_platform_destination_constraints.h"
#include "quelvane_models/quelvane_platform_route_constraint.h"
#include "quelvane_shared/procedure_records.h"
#include "quelvane_shared/procedures_routes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The platform routes, their destination filters and the start of one from its definition.

using PGetPlatformRoutesRequest = PEmptyRequest<RPCProcedureName::get_platform_route_constraint>;
class PGetPlatformRoutesResponse : public PResponse {
public:
    // The map is ordered by numeric value, so key 2 comes before key 10, which text keys would
    // reverse.
    std::map<std::int64_t, QuelvanePlatformRouteConstraint> platformRouteConstraint;
    // Keys must be decimal integers; a missing object is an empty map.
    static PGetPlatformRoutesResponse fromJson(const Json &data);
};

// The two forms of a change to the stored platform routes.
class PSetPlatformRoutesRequest : public IProcedureRequest {
public:
    explicit PSetPlatformRoutesRequest(std::int64_t key) : key(key) {}
    // Both derived requests go to this one procedure; the command word in their JSON tells them
    // apart.
    RPCProcedureName name() const override { return RPCProcedureName::do_set_platform_route_constraint; }
    std::int64_t key;
};

// The whole constraint is sent, not just the changed fields, so start from the current route when
// altering a single value.
class ModifyPlatformRouteRequest : public PSetPlatformRoutesRequest {
public:
    ModifyPlatformRouteRequest(std::int64_t key, QuelvanePlatformRouteConstraint constraint)
        : PSetPlatformRoutesRequest(key), constraint(std::move(constraint))
    {
    }
    Json toJson() const override;
    QuelvanePlatformRouteConstraint constraint;
};

// Inherits the base constructor, as a deletion needs nothing beyond the key.
class DeletePlatformRouteRequest : public PSetPlatformRoutesRequest {
public:
    using PSetPlatformRoutesRequest::PSetPlatformRoutesRequest;
    Json toJson() const override;
};
using PSetPlatformRoutesResponse = PEmptyResponse<RPCProcedureName::do_set_platform_route_constraint>;

class PStartUserRouteInfoFromConfigRequest : public IProcedureRequest {
public:
    explicit PStartUserRouteInfoFromConfigRequest(QuelvanePlatformRouteConstraint constraint)
        : constraint(std::move(constraint))
    {
    }
    RPCProcedureName name() const override { return RPCProcedureName::do_set_user_route_from_config; }
    Json toJson() const override;
    QuelvanePlatformRouteConstraint constraint;
};
using PStartUserRouteInfoFromConfigResponse =
    PRouteStartedResponse<RPCProcedureName::do_set_user_route_from_config>;

// The count is sent next to the lines and is not compared with them here: for three lines the
// caller passes 3.
class PGetParseDestFilterRequest : public IProcedureRequest {
public:
    PGetParseDestFilterRequest(std::int64_t count, std::vector<std::string> lines)
        : count(count), lines(std::move(lines))
    {
    }
    RPCProcedureName name() const override { return RPCProcedureName::get_parse_dest_filter; }
    Json toJson() const override;
    std::int64_t count;
    std::vector<std::string> lines;
};
class PGetParseDestFilterResponse : public PResponse {
public:
    std::vector<QuelvanePlatformDestinationConstraints> list;
    static PGetParseDestFilterResponse fromJson(const Json &data);
};

// The reverse of parsing. No count goes with this list, unlike the request that sends lines.
class PGetSerialiseDestFilterRequest : public IProcedureRequest {
public:
    explicit PGetSerialiseDestFilterRequest(std::vector<QuelvanePlatformDestinationConstraints> protocols)
        : protocols(std::move(protocols))
    {
    }
    RPCProcedureName name() const override { return RPCProcedureName::do_serialise_dest_filter; }
    Json toJson() const override;
    std::vector<QuelvanePlatformDestinationConstraints> protocols;
};
class PGetSerialiseDestFilterResponse : public PResponse {
public:
    std::vector<std::string> list; // one filter line each
    static PGetSerialiseDestFilterResponse fromJson(const Json &data);
};
