#include "quelvane_app/main_app/close_sequence.h"

#include "quelvane_app/main_app/bounded_wait.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"

#include <QCoro/QCoroTimer>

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
    if (client.isConnected()) {
        startDetached(stopAllRoutes(), "Stopping the routes on close failed");
    }
    co_await QCoro::sleepFor(timings.closeSettleDelay);
    if (client.isConnected() && QuelvanePreferences::getIpv6ManualMode()) {
        co_await waitAtMost(restoreIpv6(), timings.closeServiceBound, "Switching IPv6 back on");
    }
    co_await waitAtMost(client.stop(), timings.closeServiceBound, "Closing the service link");
    logger().info("Client closed");
}
