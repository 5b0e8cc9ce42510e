#include "quelvane_app/rpc_client/request_deadline.h"

#include "quelvane_config/config.h"

namespace {

// Procedures whose answer legitimately waits for more than the service's own bookkeeping: a
// route is built or torn down across the network, the gateway mode reconfigures interfaces,
// the system's network settings change, the service restarts or shuts down, and the sign-on
// poll may be held until the browser sign-in completes.
bool waitsLong(RPCProcedureName name)
{
    using P = RPCProcedureName;
    switch (name) {
    case P::do_route_start:
    case P::do_route_stop:
    case P::restart_route:
    case P::restart_service_route:
    case P::do_set_user_route_from_config:
    case P::stop_vpn_tunnel:
    case P::do_brimwall_mode_start:
    case P::do_brimwall_mode_start_with_dataSources:
    case P::do_brimwall_mode_stop:
    case P::do_restart_service:
    case P::shutdown:
    case P::set_ipv6:
    case P::set_ipv6_manual_mode:
    case P::set_dns_server:
    case P::do_platform_user_sso_get_token:
        return true;
    default:
        return false;
    }
}

} // namespace

std::chrono::milliseconds requestDeadlineFor(RPCProcedureName name)
{
    const auto &timings = Config::timings();
    return waitsLong(name) ? timings.longRequestDeadline : timings.requestDeadline;
}
