/*
 * Holds the records for listing data sources, for the answers to both gateway starts, for stopping
 * the gateway and for reading or storing its route. The two starts share one response template and
 * differ in the procedure name. Success flags begin as false and turn true only when the answer
 * says so, whereas the data source list is required. The route is optional both ways: absent from
 * an answer it stays empty, and absent from a request it is sent as null.
 */
#pragma once

#include "quelvane_models/brimwall_route_constraint.h"
#include "quelvane_models/set_platform_constraint_command.h"
#include "quelvane_shared/procedure_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The gateway mode, its stored route and the data sources it can capture.

using PGetDataSourceRequest = PEmptyRequest<RPCProcedureName::get_data_source>;
class PGetDataSourceResponse : public PResponse {
public:
    std::vector<std::string> list;
    static PGetDataSourceResponse fromJson(const Json &data);
};

// The answers of both gateway starts.
template <RPCProcedureName N> class PBrimwallStartedResponse : public PResponse {
public:
    // Stays false when the answer lacks the flag, so receiving an answer is not yet proof of a
    // start.
    bool startResponse = false;
    static PBrimwallStartedResponse fromJson(const Json &data)
    {
        PBrimwallStartedResponse response;
        response.startResponse =
            json_reader::optionalBool(response.keepObject(data), "startResponse").value_or(false);
        return response;
    }
};
using PStartBrimwallModeResponse = PBrimwallStartedResponse<RPCProcedureName::do_brimwall_mode_start>;

class PStartBrimwallWithDataSourcesRequest : public IProcedureRequest {
public:
    // Takes the list by value and moves it into place, so a caller that is done with its list can
    // pass it with std::move and avoid a copy.
    PStartBrimwallWithDataSourcesRequest(std::int64_t count, std::vector<std::string> dataSources)
        : count(count), dataSources(std::move(dataSources))
    {
    }
    RPCProcedureName name() const override
    {
        return RPCProcedureName::do_brimwall_mode_start_with_dataSources;
    }
    Json toJson() const override;
    std::int64_t count;
    std::vector<std::string> dataSources;
};
using PStartBrimwallWithDataSourcesResponse =
    PBrimwallStartedResponse<RPCProcedureName::do_brimwall_mode_start_with_dataSources>;

using PStopBrimwallModeRequest = PEmptyRequest<RPCProcedureName::do_brimwall_mode_stop>;
class PStopBrimwallModeResponse : public PResponse {
public:
    bool brimwallStopResponse = false;
    static PStopBrimwallModeResponse fromJson(const Json &data);
};

using PGetBrimwallRoutesRequest = PEmptyRequest<RPCProcedureName::get_brimwall_route_constraint>;
class PGetBrimwallRoutesResponse : public PResponse {
public:
    // Empty means that the answer carried no stored route.
    std::optional<BrimwallRouteConstraint> brimwallRouteConstraint;
    static PGetBrimwallRoutesResponse fromJson(const Json &data);
};

// The service keeps one gateway route, so every store is an "add" whatever `command` says.
class PSetBrimwallRoutesRequest : public IProcedureRequest {
public:
    // std::nullopt is accepted as a constraint. The constructor is explicit because the default
    // command would otherwise let a bare constraint turn into a request unnoticed.
    explicit PSetBrimwallRoutesRequest(
        std::optional<BrimwallRouteConstraint> constraint,
        SetPlatformConstraintCommand command = SetPlatformConstraintCommand::add)
        : constraint(std::move(constraint)), command(command)
    {
    }
    RPCProcedureName name() const override { return RPCProcedureName::do_set_brimwall_route_constraint; }
    Json toJson() const override;
    std::optional<BrimwallRouteConstraint> constraint;
    SetPlatformConstraintCommand command;
};
using PSetBrimwallRoutesResponse = PEmptyResponse<RPCProcedureName::do_set_brimwall_route_constraint>;
