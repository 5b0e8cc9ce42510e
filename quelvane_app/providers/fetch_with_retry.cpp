/*
 * Sorts the failures of a fetch: refusals by the service are waited out and tried again, others
 * leave fetchWithRetry() as exceptions, which fetchWithRetryOrFailure() turns into a logged
 * message.
 */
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
        // Carries the refusal out of the handler, because co_await is not allowed inside a catch
        // block.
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

QCoro::Task<std::optional<std::string>> fetchWithRetryOrFailure(SingleFlight &flight,
                                                                SingleFlight::Ticket ticket,
                                                                std::function<QCoro::Task<void>()> attempt)
{
    std::optional<std::string> failure;
    try {
        // The answer is dropped, so a cancelled flight and a successful fetch both give an empty
        // result. Exceptions not derived from std::exception still reach the caller.
        co_await fetchWithRetry(flight, std::move(ticket), std::move(attempt));
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure)
        logger().error("Unexpected exception: " + *failure);
    co_return failure;
}
