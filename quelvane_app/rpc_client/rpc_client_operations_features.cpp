/*
 * Trades route, retry and data source settings with the service, as coroutines over
 * `request<Response>`. A getter awaits the typed answer and returns one field of it, while a
 * setter awaits the answer and drops it, so its task ends only once the exchange is over. Nothing
 * is cached or caught here: a getter asks anew on each call, and an exception from the exchange
 * reaches whoever awaits the task. getDataSourcePool is the one method built on another, as it
 * reorders what getDataSources returns.
 */
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_shared/data_sources.h"

QCoro::Task<std::map<std::int64_t, QuelvanePlatformRouteConstraint>> RPCClient::getPlatformRoute()
{
    // The parentheses are needed: member access binds tighter than co_await, so without them the
    // field would be looked up on the task and not on the answer.
    co_return (co_await request<PGetPlatformRoutesResponse>(PGetPlatformRoutesRequest()))
        .platformRouteConstraint;
}

// Takes the finished request by reference and hands it on uncopied, so the caller keeps `change`
// alive until the returned task has ended.
QCoro::Task<void> RPCClient::setPlatformRoute(const PSetPlatformRoutesRequest &change)
{
    co_await request<PSetPlatformRoutesResponse>(change);
}

QCoro::Task<RouteStartResponse>
RPCClient::startPrivacyRouteFromConfig(const QuelvanePlatformRouteConstraint &constraint)
{
    co_return (co_await request<PStartUserRouteInfoFromConfigResponse>(
                   PStartUserRouteInfoFromConfigRequest(constraint)))
        .result;
}

QCoro::Task<AutoRetryParams> RPCClient::getAutoRetryParams()
{
    co_return (co_await request<PGetAutoRetryParamsResponse>(PGetAutoRetryParamsRequest())).params;
}

QCoro::Task<void> RPCClient::setAutoRetryParams(const AutoRetryParams &params,
                                                AutoRetrySettingType settingType)
{
    co_await request<PSetAutoRetryParamsResponse>(PSetAutoRetryParamsRequest(params, settingType));
}

QCoro::Task<std::vector<QuelvanePlatformDestinationConstraints>>
RPCClient::parseDestinationFilter(std::int64_t count, const std::vector<std::string> &lines)
{
    co_return (co_await request<PGetParseDestFilterResponse>(PGetParseDestFilterRequest(count, lines))).list;
}

QCoro::Task<std::vector<std::string>>
RPCClient::serialiseDestinationFilters(const std::vector<QuelvanePlatformDestinationConstraints> &filters)
{
    co_return (co_await request<PGetSerialiseDestFilterResponse>(PGetSerialiseDestFilterRequest(filters)))
        .list;
}

QCoro::Task<std::map<std::string, QuelvaneAnonServiceConstraint>> RPCClient::getAPServiceRoute()
{
    co_return (co_await request<PGetAPServiceRoutesResponse>(PGetAPServiceRoutesRequest()))
        .apServiceRouteConstraint;
}

// An empty `constraint` or `key` is passed on as empty beside the command; no combination is
// turned down here.
QCoro::Task<void> RPCClient::setAPServiceRoute(SetPlatformConstraintCommand command,
                                               const std::optional<QuelvaneAnonServiceConstraint> &constraint,
                                               const std::optional<std::string> &key)
{
    co_await request<PSetAPServiceRoutesResponse>(PSetAPServiceRoutesRequest(command, constraint, key));
}

QCoro::Task<AutoRetryParams> RPCClient::getAPServiceAutoRetryParams()
{
    co_return (co_await request<PGetAPServiceAutoRetryParamsResponse>(PGetAPServiceAutoRetryParamsRequest()))
        .params;
}

QCoro::Task<void> RPCClient::setAPServiceAutoRetryParams(const AutoRetryParams &params,
                                                         AutoRetrySettingType settingType)
{
    co_await request<PSetAPServiceAutoRetryParamsResponse>(
        PSetAPServiceAutoRetryParamsRequest(params, settingType));
}

QCoro::Task<std::optional<BrimwallRouteConstraint>> RPCClient::getBrimwallRoute()
{
    co_return (co_await request<PGetBrimwallRoutesResponse>(PGetBrimwallRoutesRequest()))
        .brimwallRouteConstraint;
}

QCoro::Task<void> RPCClient::setBrimwallRoute(const BrimwallRouteConstraint &constraint)
{
    co_await request<PSetBrimwallRoutesResponse>(PSetBrimwallRoutesRequest(constraint));
}

// The bool is a field of the answer: false means the service replied with false, whereas a failed
// exchange that throws never yields a value.
QCoro::Task<bool> RPCClient::setstartBrimwallWithDataSources(std::int64_t count,
                                                             const std::vector<std::string> &dataSources)
{
    co_return (co_await request<PStartBrimwallWithDataSourcesResponse>(
                   PStartBrimwallWithDataSourcesRequest(count, dataSources)))
        .startResponse;
}

QCoro::Task<bool> RPCClient::setStopBrimwallMode()
{
    co_return (co_await request<PStopBrimwallModeResponse>(PStopBrimwallModeRequest())).brimwallStopResponse;
}

QCoro::Task<std::vector<std::string>> RPCClient::getDataSources()
{
    co_return (co_await request<PGetDataSourceResponse>(PGetDataSourceRequest())).list;
}

QCoro::Task<std::vector<std::string>> RPCClient::getDataSourcePool()
{
    // The service's order is not kept: orderDataSourcePool decides the sequence, so callers that
    // need the list as answered use getDataSources.
    co_return orderDataSourcePool(co_await getDataSources());
}
