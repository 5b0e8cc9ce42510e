/*
 * Declares the messages that read the service's information and log, restart or shut it down, and
 * read or change its configuration. Settings mostly come as a get answer and a set request around
 * the same model or value, so a caller can fetch, modify and send back. Larger settings travel as
 * a whole model, small ones as a single string, integer or boolean. Set procedures answer with an
 * alias of the shared empty response, which is told apart by its procedure name alone.
 */
#pragma once

#include "quelvane_models/quelvane_sdk_conn_settings.h"
#include "quelvane_models/sdk_config.h"
#include "quelvane_models/service_info.h"
#include "quelvane_models/service_log.h"
#include "quelvane_shared/procedure_records.h"

#include <cstdint>
#include <string>

// The service itself and its configuration.

using PServiceInfoRequest = PEmptyRequest<RPCProcedureName::get_service_info>;
class PServiceInfoResponse : public PResponse {
public:
    ServiceInfo serviceInfo;
    static PServiceInfoResponse fromJson(const Json &data);
};

class PGetConnSettingsResponse : public PResponse {
public:
    QuelvaneSDKConnSettings settings;
    static PGetConnSettingsResponse fromJson(const Json &data);
};

class PSetConnSettingsRequest : public IProcedureRequest {
public:
    // The settings are taken by value and stored in the request, so the caller's variable need not
    // outlive it.
    explicit PSetConnSettingsRequest(QuelvaneSDKConnSettings settings) : settings(settings) {}
    RPCProcedureName name() const override { return RPCProcedureName::do_set_connection_settings; }
    Json toJson() const override;
    QuelvaneSDKConnSettings settings;
};
using PSetConnSettingsResponse = PEmptyResponse<RPCProcedureName::do_set_connection_settings>;

using PGetSDKConfigRequest = PEmptyRequest<RPCProcedureName::get_sdk_config>;
class PGetSDKConfigResponse : public PResponse {
public:
    SDKConfig config;
    static PGetSDKConfigResponse fromJson(const Json &data);
};

class PSetSDKConfigRequest : public IProcedureRequest {
public:
    // The config's own JSON becomes the procedure's arguments with no key around it, so a change
    // to SDKConfig::toJson changes this message directly.
    explicit PSetSDKConfigRequest(SDKConfig config) : config(config) {}
    RPCProcedureName name() const override { return RPCProcedureName::do_set_sdk_config; }
    Json toJson() const override;
    SDKConfig config;
};
using PSetSDKConfigResponse = PEmptyResponse<RPCProcedureName::do_set_sdk_config>;

using PGetLogRequest = PEmptyRequest<RPCProcedureName::get_log>;
class PGetLogResponse : public PResponse {
public:
    ServiceLog log;
    static PGetLogResponse fromJson(const Json &data);
};

using PRestartServiceRequest = PEmptyRequest<RPCProcedureName::do_restart_service>;
using PRestartServiceResponse = PEmptyResponse<RPCProcedureName::do_restart_service>;
using PSetLoggingResponse = PEmptyResponse<RPCProcedureName::do_enable_log>;
using PSetMaxAutoReconnectionResponse = PEmptyResponse<RPCProcedureName::set_max_auto_reconnection>;
using PShutdownResponse = PEmptyResponse<RPCProcedureName::shutdown>;

using PGetMaxAutoReconnectionRequest = PEmptyRequest<RPCProcedureName::get_max_auto_reconnection>;
class PGetMaxAutoReconnectionResponse : public PResponse {
public:
    // The 0 is seen only in an answer that was not parsed: fromJson assigns the field before it
    // returns, so a 0 from there was sent by the service.
    std::int64_t maxAutoReconnect = 0;
    static PGetMaxAutoReconnectionResponse fromJson(const Json &data);
};

using PGetDNSServerRequest = PEmptyRequest<RPCProcedureName::get_dns_server>;
class PGetDNSServerResponse : public PResponse {
public:
    std::string dnsServer;
    static PGetDNSServerResponse fromJson(const Json &data);
};

class PSetDNSServerRequest : public IProcedureRequest {
public:
    // Taking the string by value and moving it lets a temporary in without a copy. Inside the
    // parentheses the name means the parameter, outside them the field.
    explicit PSetDNSServerRequest(std::string dnsServer) : dnsServer(std::move(dnsServer)) {}
    RPCProcedureName name() const override { return RPCProcedureName::set_dns_server; }
    Json toJson() const override;
    std::string dnsServer;
};
using PSetDNSServerResponse = PEmptyResponse<RPCProcedureName::set_dns_server>;

using PGetRefreshPeriodRequest = PEmptyRequest<RPCProcedureName::get_node_refresh_period>;
class PGetRefreshPeriodResponse : public PResponse {
public:
    // Kept as the text the service sent, not turned into a number or a duration; code that needs
    // to calculate with it must parse it first.
    std::string refreshPeriod;
    static PGetRefreshPeriodResponse fromJson(const Json &data);
};

class PSetRefreshPeriodRequest : public IProcedureRequest {
public:
    explicit PSetRefreshPeriodRequest(std::string refreshPeriod) : refreshPeriod(std::move(refreshPeriod)) {}
    RPCProcedureName name() const override { return RPCProcedureName::set_node_refresh_period; }
    Json toJson() const override;
    std::string refreshPeriod;
};
using PSetRefreshPeriodResponse = PEmptyResponse<RPCProcedureName::set_node_refresh_period>;

class PGetPrivateDNSEnabledResponse : public PResponse {
public:
    // False until parsed. fromJson asks for the key through requireBool and supplies no fallback
    // of its own, so this initial value does not stand in for a missing key.
    bool isPrivateDNSEnabled = false;
    static PGetPrivateDNSEnabledResponse fromJson(const Json &data);
};

class PSetIpv6ManualModeRequest : public IProcedureRequest {
public:
    // explicit matters for a bool parameter: without it, pointers and numbers would convert to a
    // request unnoticed.
    explicit PSetIpv6ManualModeRequest(bool enabled) : enabled(enabled) {}
    RPCProcedureName name() const override { return RPCProcedureName::set_ipv6_manual_mode; }
    Json toJson() const override;
    // Has no initial value because the constructor, which is the only way to build the request
    // from scratch, always sets it.
    bool enabled;
};
using PSetIpv6ManualModeResponse = PEmptyResponse<RPCProcedureName::set_ipv6_manual_mode>;

class PSetIpv6Request : public IProcedureRequest {
public:
    // Takes the same argument as PSetIpv6ManualModeRequest, so the compiler cannot spot a mix-up
    // of the two; the class name at the call site decides which procedure runs.
    explicit PSetIpv6Request(bool enabled) : enabled(enabled) {}
    RPCProcedureName name() const override { return RPCProcedureName::set_ipv6; }
    Json toJson() const override;
    bool enabled;
};
using PSetIpv6Response = PEmptyResponse<RPCProcedureName::set_ipv6>;
