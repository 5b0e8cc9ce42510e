/*
 * Lists nodes and routes, starts, stops and restarts routes, and reads or stores the settings tied
 * to them. Most methods are a single exchange through `request`, but getNodePool and stopAllRoutes
 * set several going at once and then collect them. The stops share the m_stopAsked hook: it is
 * called in stopRoute alone, and stopRoutes and stopAllRoutes go through that method so that the
 * hook hears of their stops too.
 */
#include "quelvane_app/rpc_client/rpc_client.h"

#include <exception>

QCoro::Task<std::vector<QuelvaneNode>> RPCClient::getListSnodes()
{
    co_return (co_await request<PGetNodeListResponse>(PGetNodeListRequest(QuelvaneNodeCompat::pu))).list;
}

QCoro::Task<std::vector<QuelvaneNode>> RPCClient::getListMaster()
{
    co_return (co_await request<PGetNodeListResponse>(PGetNodeListRequest(QuelvaneNodeCompat::master))).list;
}

QCoro::Task<std::vector<QuelvaneNode>> RPCClient::getListHolo()
{
    co_return (co_await request<PGetNodeListResponse>(PGetNodeListRequest(QuelvaneNodeCompat::holonode)))
        .list;
}

QCoro::Task<QuelvaneNodePool> RPCClient::getNodePool()
{
    // A QCoro task starts running when the coroutine is called, so all three requests are under
    // way before the first wait. With answers after 30, 50 and 40 ms the wait can be about 50 ms;
    // awaiting each call in turn would add up to 120.
    auto puTask = getListSnodes();
    auto masterTask = getListMaster();
    auto holoTask = getListHolo();
    // Awaiting the task as an rvalue lets the node list be moved out of it and not copied.
    std::vector<QuelvaneNode> puNodes = co_await std::move(puTask);
    std::vector<QuelvaneNode> masterNodes = co_await std::move(masterTask);
    std::vector<QuelvaneNode> holoNodes = co_await std::move(holoTask);
    std::vector<std::vector<QuelvaneNode>> lists;
    // The lists are told apart by position in the outer vector, so the order pu, master, holonode
    // must stay. They are pushed one by one because a braced initializer list would copy them.
    lists.push_back(std::move(puNodes));
    lists.push_back(std::move(masterNodes));
    lists.push_back(std::move(holoNodes));
    co_return QuelvaneNodePool::getPoolFromRPC(std::move(lists));
}

QCoro::Task<std::vector<QuelvaneRoute>> RPCClient::getAllRoutes()
{
    co_return (co_await request<PGetAllRoutesResponse>(PGetAllRoutesRequest())).routes;
}

QCoro::Task<std::optional<QuelvaneRoute>> RPCClient::getRoute(std::int64_t routeId)
{
    co_return (co_await request<PGetRouteResponse>(PGetRouteRequest(routeId))).route;
}

QCoro::Task<RouteStartResponse> RPCClient::startPrivacyRoute(const QuelvaneRouteConstraint &constraint)
{
    // The three ways to start a route share one request and answer type; the factory function
    // chosen here (privacy, tunnelWithConstraints or tunnel) makes the difference.
    co_return (co_await request<PStartRouteResponse>(PStartRouteRequest::privacy(constraint))).result;
}

QCoro::Task<RouteStartResponse>
RPCClient::startTunnelRouteWithConstraints(const QuelvaneAnonServiceConstraint &constraint)
{
    co_return (co_await request<PStartRouteResponse>(PStartRouteRequest::tunnelWithConstraints(constraint)))
        .result;
}

QCoro::Task<RouteStartResponse> RPCClient::startTunnelRoute(const QuelvaneTenantAccess &service)
{
    co_return (co_await request<PStartRouteResponse>(PStartRouteRequest::tunnel(service))).result;
}

QCoro::Task<void> RPCClient::stopRoute(std::int64_t routeId)
{
    // The hook runs before the request is sent, so it hears of the stop even if the service then
    // fails to carry it out. It may be unset, hence the test.
    if (m_stopAsked)
        m_stopAsked(routeId);
    co_await request<PStopRouteResponse>(PStopRouteRequest(routeId));
}

QCoro::Task<void> RPCClient::stopRoutes(std::int64_t routeId)
{
    co_await stopRoute(routeId);
}

QCoro::Task<void> RPCClient::stopAllRoutes()
{
    // Works on the routes known at this moment; one started later is left running. With no routes
    // both loops are skipped and no stop is sent.
    const auto routes = co_await getAllRoutes();
    std::vector<QCoro::Task<void>> stops;
    stops.reserve(routes.size());
    for (const auto &route : routes)
        stops.push_back(stopRoute(route.id));
    // Every stop is waited for, so none is still running when the failure reaches the caller.
    std::exception_ptr firstFailure;
    for (auto &stop : stops) {
        try {
            co_await std::move(stop);
        } catch (...) {
            // Failures are kept in list order, not in order of time: if routes 4, 7 and 9 are
            // stopped and 7 and 9 fail, the caller gets the one from 7 and the other is dropped.
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

QCoro::Task<void> RPCClient::restartRoute(std::int64_t routeId)
{
    co_await request<PRestartRouteResponse>(PRestartRouteRequest(routeId));
}

QCoro::Task<void> RPCClient::restartApServiceRoute(std::int64_t routeId)
{
    co_await request<PRestartServiceRouteResponse>(PRestartServiceRouteRequest(routeId));
}

QCoro::Task<void> RPCClient::clearInactiveRoutes()
{
    co_await request<PClearInactiveRoutesResponse>(PClearInactiveRoutesRequest());
}

QCoro::Task<AutoReconnectStatus> RPCClient::getAutoReconnectStatus(std::int64_t routeId)
{
    co_return (co_await request<PGetAutoReconnectStatusResponse>(PGetAutoReconnectStatusRequest(routeId)))
        .status;
}

QCoro::Task<void> RPCClient::saveApplicationMode(ApplicationMode mode)
{
    co_await request<PSaveApplicationModeResponse>(PSaveApplicationModeRequest(mode));
}

QCoro::Task<ApplicationMode> RPCClient::getApplicationMode()
{
    co_return (co_await request<PGetApplicationModeResponse>(PGetApplicationModeRequest())).mode;
}

QCoro::Task<std::optional<QuelvaneRouteConstraint>> RPCClient::getAccessRoute()
{
    co_return (co_await request<PGetAccessRouteResponse>(PGetAccessRouteRequest())).routeConstraint;
}

QCoro::Task<void> RPCClient::setAccessRoute(SetPlatformConstraintCommand command,
                                            const std::optional<QuelvaneRouteConstraint> &constraint)
{
    // Removing the stored route uses this call too, with `delete_` and no constraint, as the
    // sign-out steps do.
    co_await request<PSetAccessRouteResponse>(PSetAccessRouteRequest(command, constraint));
}

QCoro::Task<AutoRetryParams> RPCClient::getInvAccessAutoRetryParams()
{
    co_return (co_await request<PGetInvAccessAutoRetryParamsResponse>(PGetInvAccessAutoRetryParamsRequest()))
        .params;
}

QCoro::Task<void> RPCClient::setInvAccessAutoRetryParams(const AutoRetryParams &params,
                                                         AutoRetrySettingType settingType)
{
    co_await request<PSetInvAccessAutoRetryParamsResponse>(
        PSetInvAccessAutoRetryParamsRequest(params, settingType));
}
