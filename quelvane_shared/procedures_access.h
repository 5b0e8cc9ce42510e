/*
 * Pairs the two access-route procedures with their request and response records. Reading sends an
 * empty object and may bring back a route; storing sends a command with an optional route, and its
 * answer has no fields to read.
 */
#pragma once

#include "quelvane_models/quelvane_route_constraint.h"
#include "quelvane_models/set_platform_constraint_command.h"
#include "quelvane_shared/procedure_records.h"

#include <optional>

// The stored route of Invisible Access: the only place that carries "start_on_boot".

using PGetAccessRouteRequest = PEmptyRequest<RPCProcedureName::get_access_route_constraint>;
class PGetAccessRouteResponse : public PResponse {
public:
    // Empty when the answer had no route, which is not an error.
    std::optional<QuelvaneRouteConstraint> routeConstraint;
    static PGetAccessRouteResponse fromJson(const Json &data);
};

class PSetAccessRouteRequest : public IProcedureRequest {
public:
    PSetAccessRouteRequest(SetPlatformConstraintCommand command,
                           std::optional<QuelvaneRouteConstraint> constraint)
        : command(command), routeConstraint(std::move(constraint))
    {
    }
    RPCProcedureName name() const override { return RPCProcedureName::do_set_access_route_constraint; }
    Json toJson() const override;
    SetPlatformConstraintCommand command;
    std::optional<QuelvaneRouteConstraint> routeConstraint;
};
using PSetAccessRouteResponse = PEmptyResponse<RPCProcedureName::do_set_access_route_constraint>;
