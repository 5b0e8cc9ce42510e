/*
 * Converts the service's information, log and configuration messages between JSON and typed
 * fields. A parser hands the answer to a new response object, reads a model or a single value from
 * what that call returns, and returns the filled response. The setters go the other way, either
 * delegating to their model's toJson() or wrapping one field under its key.
 */
#include "quelvane_shared/procedures_service.h"

using namespace json_reader;

PServiceInfoResponse PServiceInfoResponse::fromJson(const Json &data)
{
    PServiceInfoResponse response;
    response.serviceInfo = ServiceInfo::fromJson(response.keepObject(data));
    return response;
}

PGetConnSettingsResponse PGetConnSettingsResponse::fromJson(const Json &data)
{
    PGetConnSettingsResponse response;
    // The one parser here that goes through keep instead of keepObject; do not align it with the
    // others without checking which shapes the settings can arrive in.
    response.settings = QuelvaneSDKConnSettings::fromJson(response.keep(data));
    return response;
}

Json PSetConnSettingsRequest::toJson() const
{
    return settings.toJson();
}

PGetSDKConfigResponse PGetSDKConfigResponse::fromJson(const Json &data)
{
    PGetSDKConfigResponse response;
    response.config = SDKConfig::fromJson(response.keepObject(data));
    return response;
}

Json PSetSDKConfigRequest::toJson() const
{
    return config.toJson();
}

PGetLogResponse PGetLogResponse::fromJson(const Json &data)
{
    PGetLogResponse response;
    response.log = ServiceLog::fromJson(response.keepObject(data));
    return response;
}

PGetMaxAutoReconnectionResponse PGetMaxAutoReconnectionResponse::fromJson(const Json &data)
{
    PGetMaxAutoReconnectionResponse response;
    response.maxAutoReconnect = requireInt(response.keepObject(data), "maxAutoReconnect");
    return response;
}

PGetDNSServerResponse PGetDNSServerResponse::fromJson(const Json &data)
{
    PGetDNSServerResponse response;
    response.dnsServer = requireString(response.keepObject(data), "dnsServer");
    return response;
}

Json PSetDNSServerRequest::toJson() const
{
    // Same key as PGetDNSServerResponse reads, so a fetched value can be sent back as it is. The
    // refresh period pair is symmetrical in the same way.
    return Json{{"dnsServer", dnsServer}};
}

PGetRefreshPeriodResponse PGetRefreshPeriodResponse::fromJson(const Json &data)
{
    PGetRefreshPeriodResponse response;
    response.refreshPeriod = requireString(response.keepObject(data), "refreshPeriod");
    return response;
}

Json PSetRefreshPeriodRequest::toJson() const
{
    return Json{{"refreshPeriod", refreshPeriod}};
}

PGetPrivateDNSEnabledResponse PGetPrivateDNSEnabledResponse::fromJson(const Json &data)
{
    PGetPrivateDNSEnabledResponse response;
    response.isPrivateDNSEnabled = requireBool(response.keepObject(data), "isPrivateDNSEnabled");
    return response;
}

Json PSetIpv6ManualModeRequest::toJson() const
{
    // Both IPv6 requests store their switch in a field called enabled; this key and "ipv6Enabled"
    // below are what tell the payloads apart.
    return Json{{"ipv6ManualModeEnabled", enabled}};
}

Json PSetIpv6Request::toJson() const
{
    return Json{{"ipv6Enabled", enabled}};
}
