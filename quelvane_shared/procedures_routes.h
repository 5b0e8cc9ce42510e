/*
 * Declares the typed messages for listing nodes and their countries, for starting, stopping,
 * restarting and looking up routes, and for reading or saving the application mode. A request
 * pairs name(), which selects the procedure, with toJson(), which builds its arguments; the
 * matching answer is built by a static fromJson from the JSON that came back. Procedures without
 * arguments or without a result are aliases of the shared empty templates and need no class of
 * their own.
 */
#pragma once

#include "quelvane_models/application_mode.h"
#include "quelvane_models/auto_reconnect_status.h"
#include "quelvane_models/quelvane_anon_service_constraint.h"
#include "quelvane_models/quelvane_node.h"
#include "quelvane_models/quelvane_node_compat.h"
#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/quelvane_route_constraint.h"
#include "quelvane_models/quelvane_tenant_access.h"
#include "quelvane_models/route_start_response.h"
#include "quelvane_shared/procedure_records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Nodes, routes and the application mode.

class PGetNodeListRequest : public IProcedureRequest {
public:
    // The node type has no default, so the caller must choose one; explicit stops a bare
    // QuelvaneNodeCompat from silently becoming a request.
    explicit PGetNodeListRequest(QuelvaneNodeCompat type) : type(type) {}
    RPCProcedureName name() const override { return RPCProcedureName::get_nodes_list; }
    Json toJson() const override;
    QuelvaneNodeCompat type;
};
class PGetNodeListResponse : public PResponse {
public:
    std::vector<QuelvaneNode> list;
    // Picked for a named Json, which stays intact for the caller; a temporary or std::move(json)
    // picks the overload below. A const Json lands here even when moved, because it cannot bind to
    // Json &&.
    static PGetNodeListResponse fromJson(const Json &data);
    // For the client's own answers, which run to megabytes: each node's JSON moves into its
    // record, and data() keeps the rest of the answer.
    static PGetNodeListResponse fromJson(Json &&data);
};

class PGetNodeCountryListResponse : public PResponse {
public:
    std::vector<std::string> list;
    static PGetNodeCountryListResponse fromJson(const Json &data);
};

using PGetAllRoutesRequest = PEmptyRequest<RPCProcedureName::get_all_routes>;
class PGetAllRoutesResponse : public PResponse {
public:
    std::vector<QuelvaneRoute> routes;
    static PGetAllRoutesResponse fromJson(const Json &data);
};

class PGetRouteRequest : public IProcedureRequest {
public:
    explicit PGetRouteRequest(std::int64_t routeId) : routeId(routeId) {}
    RPCProcedureName name() const override { return RPCProcedureName::get_route; }
    Json toJson() const override;
    std::int64_t routeId;
};
class PGetRouteResponse : public PResponse {
public:
    std::optional<QuelvaneRoute> route; // none: the service no longer knows the route
    static PGetRouteResponse fromJson(const Json &data);
};

// A route start in one of its three forms; build it with the named constructors.
class PStartRouteRequest : public IProcedureRequest {
public:
    // The three constructors pair up with the three optional payloads below: a route constraint, a
    // service constraint or a tenant access. Going through them spares the caller from setting
    // mode and payload separately.
    static PStartRouteRequest privacy(QuelvaneRouteConstraint routeConstraint);
    static PStartRouteRequest tunnelWithConstraints(QuelvaneAnonServiceConstraint serviceConstraints);
    static PStartRouteRequest tunnel(QuelvaneTenantAccess service);

    RPCProcedureName name() const override { return RPCProcedureName::do_route_start; }
    // Throws std::logic_error("Invalid state") when the form's payload is missing.
    Json toJson() const override;

    // Since privacy is the default, a request built without a named constructor already claims a
    // form while its payload is still empty, and toJson() throws. Changing mode afterwards
    // likewise needs the payload of the new form.
    QuelvaneMode mode = QuelvaneMode::privacy;
    std::optional<QuelvaneRouteConstraint> routeConstraint;
    std::optional<QuelvaneAnonServiceConstraint> serviceConstraints;
    std::optional<QuelvaneTenantAccess> service;
};

// The answers that name a started route.
template <RPCProcedureName N> class PRouteStartedResponse : public PResponse {
public:
    RouteStartResponse result;
    static PRouteStartedResponse fromJson(const Json &data)
    {
        PRouteStartedResponse response;
        // The raw answer goes into the same response object that receives the parsed result, so
        // both travel together. N does not appear in this body: it makes the answers of different
        // procedures distinct types, so one cannot be passed for another.
        response.result = RouteStartResponse::fromJson(response.keepObject(data));
        return response;
    }
};
using PStartRouteResponse = PRouteStartedResponse<RPCProcedureName::do_route_start>;

// Requests that name one route. The service spells the key two ways.
template <RPCProcedureName N, const char *Key> class PRouteIdRequest : public IProcedureRequest {
public:
    explicit PRouteIdRequest(std::int64_t routeId) : routeId(routeId) {}
    RPCProcedureName name() const override { return N; }
    // The doubled braces form one key-value pair and so an object; single braces would give a
    // two-element array. Stopping route 7 sends {"routeId":7}, while restarting it sends
    // {"routeID":7}.
    Json toJson() const override { return Json{{Key, routeId}}; }
    std::int64_t routeId;
};
// Named arrays are needed because a string literal cannot be a template argument for Key. Being
// inline, each has one address in the whole program, so an alias means the same type in every
// source file. Stop and auto-reconnect status use this spelling, the two restarts use the other;
// JSON keys are case-sensitive, so they are not interchangeable.
inline constexpr char kRouteIdKey[] = "routeId";
inline constexpr char kRouteIDKey[] = "routeID";

using PStopRouteRequest = PRouteIdRequest<RPCProcedureName::do_route_stop, kRouteIdKey>;
using PStopRouteResponse = PEmptyResponse<RPCProcedureName::do_route_stop>;

using PRestartServiceRouteRequest = PRouteIdRequest<RPCProcedureName::restart_service_route, kRouteIDKey>;
using PRestartServiceRouteResponse = PEmptyResponse<RPCProcedureName::restart_service_route>;

using PRestartRouteRequest = PRouteIdRequest<RPCProcedureName::restart_route, kRouteIDKey>;
using PRestartRouteResponse = PEmptyResponse<RPCProcedureName::restart_route>;

using PClearInactiveRoutesRequest = PEmptyRequest<RPCProcedureName::clear_inactive_routes>;
using PClearInactiveRoutesResponse = PEmptyResponse<RPCProcedureName::clear_inactive_routes>;
using PClearTunnelRouteConstraintResponse = PEmptyResponse<RPCProcedureName::clear_tunnel_route_constraint>;
using PStopVPNTunnelResponse = PEmptyResponse<RPCProcedureName::stop_vpn_tunnel>;

using PGetAutoReconnectStatusRequest =
    PRouteIdRequest<RPCProcedureName::get_auto_reconnect_status, kRouteIdKey>;
class PGetAutoReconnectStatusResponse : public PResponse {
public:
    AutoReconnectStatus status;
    static PGetAutoReconnectStatusResponse fromJson(const Json &data);
};

class PSaveApplicationModeRequest : public IProcedureRequest {
public:
    // The mode to save must be given explicitly, whereas the answer to the get procedure starts
    // from a fallback mode.
    explicit PSaveApplicationModeRequest(ApplicationMode mode) : mode(mode) {}
    RPCProcedureName name() const override { return RPCProcedureName::save_application_mode; }
    Json toJson() const override;
    ApplicationMode mode;
};
using PSaveApplicationModeResponse = PEmptyResponse<RPCProcedureName::save_application_mode>;

using PGetApplicationModeRequest = PEmptyRequest<RPCProcedureName::get_application_mode>;
class PGetApplicationModeResponse : public PResponse {
public:
    ApplicationMode mode = ApplicationMode::invisibleAccess; // when the service names none
    static PGetApplicationModeResponse fromJson(const Json &data);
};
