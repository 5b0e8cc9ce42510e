/*
 * Describes the two calls for per-service routes: one fetches the whole map, the other sends a
 * change. A change names a command and may add a constraint and a key. The record sends them as
 * given, so the caller must pick a set that fits the command.
 */
#pragma once

#include "quelvane_models/quelvane_anon_service_constraint.h"
#include "quelvane_models/set_platform_constraint_command.h"
#include "quelvane_shared/procedure_records.h"

#include <map>
#include <optional>
#include <string>

// The stored routes of the account's services, filed by service identifier.

using PGetAPServiceRoutesRequest = PEmptyRequest<RPCProcedureName::get_ap_service_route_constraint>;
class PGetAPServiceRoutesResponse : public PResponse {
public:
    std::map<std::string, QuelvaneAnonServiceConstraint> apServiceRouteConstraint;
    static PGetAPServiceRoutesResponse fromJson(const Json &data);
};

class PSetAPServiceRoutesRequest : public IProcedureRequest {
public:
    // Both optional parts default to absent, so a request can be made from a command alone.
    PSetAPServiceRoutesRequest(SetPlatformConstraintCommand command,
                               std::optional<QuelvaneAnonServiceConstraint> constraint = std::nullopt,
                               std::optional<std::string> key = std::nullopt)
        : command(command), constraint(std::move(constraint)), key(std::move(key))
    {
    }
    RPCProcedureName name() const override { return RPCProcedureName::do_set_ap_service_route_constraint; }
    Json toJson() const override;
    SetPlatformConstraintCommand command;
    std::optional<QuelvaneAnonServiceConstraint> constraint;
    std::optional<std::string> key;
};
using PSetAPServiceRoutesResponse = PEmptyResponse<RPCProcedureName::do_set_ap_service_route_constraint>;
