#include "quelvane_app/main_app/close_sequence.h"

#include "quelvane_app/main_app/bounded_wait.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"

#include <QCoro/QCoroTimer>
#include <optional>

namespace {
QCoro::Task<void> stopAllRoutes()
{
    co_await RPCClient::instance().stopAllRoutes();
}
QCoro::Task<void> restoreIpv6()
{
    co_await RPCClient::instance().setIpv6(true);
}
} // namespace

QCoro::Task<void> runCloseSequence()
{
    const auto &timings = Config::timings();
    auto &client = RPCClient::instance();
    // The stop requests go out at once. The link is not closed under them: a stop that was
    // still on its way when the link closed would leave the route running after the client has
    // gone (one request per route, and a busy machine, easily outlast the settling pause).
    std::optional<QCoro::Task<bool>> stopping;
    if (client.isConnected()) {
        stopping.emplace(
            waitAtMost(stopAllRoutes(), timings.closeServiceBound, "Stopping the routes on close"));
    }
    co_await QCoro::sleepFor(timings.closeSettleDelay);
    if (stopping) {
        [[maybe_unused]] const bool answered = co_await std::move(*stopping);
    }
    if (client.isConnected() && QuelvanePreferences::getIpv6ManualMode()) {
        co_await waitAtMost(restoreIpv6(), timings.closeServiceBound, "Switching IPv6 back on");
    }
    co_await waitAtMost(client.stop(), timings.closeServiceBound, "Closing the service link");
    logger().info("Client closed");
}
