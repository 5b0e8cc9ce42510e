#include "quelvane_app/providers/fetch_with_retry.h"

#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

#include <optional>
#include <string>

QCoro::Task<bool> fetchWithRetry(SingleFlight &flight, SingleFlight::Ticket ticket,
                                 std::function<QCoro::Task<void>()> attempt)
{
    for (;;) {
        std::optional<std::string> refusal;
        try {
            co_await attempt();
            co_return true;
        } catch (const QuelvaneAPIException &e) {
            refusal = e.message;
        }
        logger().warning("Quelvane API error: " + *refusal + ". Retrying in 5 seconds.");
        const bool again = co_await flight.pause(ticket, Config::timings().fetchRetryDelay);
        if (!again)
            co_return false;
    }
}
