/*
 * Reads and changes the settings of the service itself, such as its SDK configuration, IPv6, DNS
 * and refresh period, one exchange per call. The DNS pair alone adapts its data: callers deal in
 * lists of addresses, while the messages carry a single one.
 */
#include "quelvane_app/rpc_client/rpc_client.h"

#include <stdexcept>

QCoro::Task<ServiceInfo> RPCClient::getServiceInfo()
{
    co_return (co_await request<PServiceInfoResponse>(PServiceInfoRequest())).serviceInfo;
}

QCoro::Task<SDKConfig> RPCClient::getSDKConfig()
{
    co_return (co_await request<PGetSDKConfigResponse>(PGetSDKConfigRequest())).config;
}

QCoro::Task<void> RPCClient::setSDKConfig(const SDKConfig &config)
{
    co_await request<PSetSDKConfigResponse>(PSetSDKConfigRequest(config));
}

QCoro::Task<ServiceLog> RPCClient::getServiceLog()
{
    co_return (co_await request<PGetLogResponse>(PGetLogRequest())).log;
}

QCoro::Task<void> RPCClient::restartService()
{
    co_await request<PRestartServiceResponse>(PRestartServiceRequest());
}

QCoro::Task<void> RPCClient::setIpv6(bool enabled)
{
    co_await request<PSetIpv6Response>(PSetIpv6Request(enabled));
}

QCoro::Task<void> RPCClient::setIpv6ManualMode(bool enabled)
{
    co_await request<PSetIpv6ManualModeResponse>(PSetIpv6ManualModeRequest(enabled));
}

QCoro::Task<std::vector<std::string>> RPCClient::getDnsServers()
{
    auto response = co_await request<PGetDNSServerResponse>(PGetDNSServerRequest());
    // The single address is wrapped as a list of one, so the result has exactly one element even
    // when the address is an empty string.
    co_return std::vector<std::string>{response.dnsServer};
}

QCoro::Task<void> RPCClient::setDnsServers(const std::vector<std::string> &servers)
{
    // Checked before anything is sent, because front() on an empty vector is undefined. As this is
    // a coroutine, the exception is stored in the task and surfaces when the caller awaits it.
    if (servers.empty())
        throw std::invalid_argument("setDnsServers needs at least one address");
    // Only the first entry is sent: from a list of three, the second and third do not reach the
    // service.
    co_await request<PSetDNSServerResponse>(PSetDNSServerRequest(servers.front()));
}

QCoro::Task<std::string> RPCClient::getRefreshPeriod()
{
    co_return (co_await request<PGetRefreshPeriodResponse>(PGetRefreshPeriodRequest())).refreshPeriod;
}

QCoro::Task<void> RPCClient::setRefreshPeriod(const std::string &refreshPeriod)
{
    co_await request<PSetRefreshPeriodResponse>(PSetRefreshPeriodRequest(refreshPeriod));
}

QCoro::Task<std::int64_t> RPCClient::getMaxAutoReconnect()
{
    co_return (co_await request<PGetMaxAutoReconnectionResponse>(PGetMaxAutoReconnectionRequest()))
        .maxAutoReconnect;
}

QCoro::Task<void> RPCClient::setConnectionSettings(const QuelvaneSDKConnSettings &settings)
{
    co_await request<PSetConnSettingsResponse>(PSetConnSettingsRequest(settings));
}
