/*
 * Runs one piece of work and hands its outcome to the callers that arrived while it ran. The
 * shared flight object doubles as the ticket, so comparing pointers tells whether a run is still
 * current.
 */
#include "quelvane_app/providers/single_flight.h"

#include "quelvane_runtime/completer.h"

#include <vector>

struct SingleFlight::Flight {
    std::vector<Completer<bool>> joiners;
};

QCoro::Task<void> SingleFlight::run(Work work)
{
    if (m_current) {
        Completer<bool> joined;
        m_current->joiners.push_back(joined);
        co_await joined;
        co_return;
    }
    auto flight = std::make_shared<Flight>();
    m_current = flight;
    std::exception_ptr failure;
    try {
        co_await work(flight);
    } catch (...) {
        failure = std::current_exception();
    }
    // After cancel() a newer run may already sit in m_current, so a run clears only its own
    // flight.
    if (m_current == flight)
        m_current.reset();
    // Joiners hang on the local flight, so they get the outcome even after cancel().
    for (auto &joiner : flight->joiners) {
        if (failure)
            joiner.fail(failure);
        else
            joiner.complete(true);
    }
    if (failure)
        std::rethrow_exception(failure);
}

void SingleFlight::cancel()
{
    m_current.reset();
    m_pause.cancel();
}

QCoro::Task<bool> SingleFlight::pause(Ticket ticket, std::chrono::milliseconds delay)
{
    if (!isCurrent(ticket))
        co_return false;
    const bool elapsed = co_await m_pause.wait(delay);
    // Only a timer that fired says true, and the timer lives as long as this object.
    co_return elapsed && isCurrent(ticket);
}
