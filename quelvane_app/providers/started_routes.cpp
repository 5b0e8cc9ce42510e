/*
 * Picks started routes out of the global route table by their ids and stops them one after another
 * through the RPC client.
 */
#include "quelvane_app/providers/started_routes.h"

#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_runtime/log_desktop.h"

std::vector<std::int64_t> StartedRoutes::hidden(const std::set<std::int64_t> &linked) const
{
    std::vector<std::int64_t> out;
    for (const QuelvaneRoute *route : GlobalProvider::instance().routeTable().routes()) {
        // With started ids 3, 5 and 7, linked id 5 and route 7 inactive, only a running 3 is
        // returned.
        if (m_ids.contains(route->id) && !linked.contains(route->id) &&
            route->status != UserRouteStatus::ROUTE_INACTIVE)
            out.push_back(route->id);
    }
    return out;
}

QCoro::Task<void> StartedRoutes::stopHidden(std::set<std::int64_t> linked, std::string feature)
{
    // The ids are copied out first, so no pointer into the route table is held across the awaits
    // below.
    const std::vector<std::int64_t> ids = hidden(linked);
    for (std::int64_t routeId : ids) {
        logger().warning("Stop hidden route with id " + std::to_string(routeId));
        std::optional<std::string> failure;
        try {
            co_await RPCClient::instance().stopRoute(routeId);
        } catch (const std::exception &e) {
            failure = e.what();
        }
        if (failure)
            logger().error("Stopping hidden " + feature + " route " + std::to_string(routeId) +
                           " failed: " + *failure);
    }
}
