/*
 * Keeps the latest status of each route and lets a coroutine sleep until a condition holds or time
 * runs out. Status events and the timer both go through wakeWith, which completes the one stored
 * wake; waitUntil then tests its condition again. The state sits in a shared Seen, so an event
 * that comes after the watch is gone finds nothing to touch. There is one timer and one wake, so
 * only one wait may run at a time.
 */
#include "quelvane_cli/route_status_watch.h"

#include "quelvane_app/rpc_client/rpc_client.h"

#include <utility>

RouteStatusWatch::RouteStatusWatch(RPCClient &client)
{
    std::weak_ptr<Seen> weak = m_seen;
    client.routeStatusEvent.subscribe([weak](const UserRouteEventArgs *event) {
        const auto seen = weak.lock();
        if (!seen || !event)
            return;
        // Stored before waking, so that the waiter's condition already sees the new status.
        seen->latest.insert_or_assign(event->routeId, event->status);
        wakeWith(*seen, true);
    });
    m_limit.setSingleShot(true);
    QObject::connect(&m_limit, &QTimer::timeout, [seen = m_seen] { wakeWith(*seen, false); });
}

void RouteStatusWatch::wakeWith(Seen &seen, bool value)
{
    // The slot is emptied before complete() runs, so a waiter that resumes and stores a new wake
    // does not lose it. With nobody waiting this does nothing.
    if (auto wake = std::exchange(seen.wake, std::nullopt))
        wake->complete(value);
}

std::optional<UserRouteStatus> RouteStatusWatch::latest(std::int64_t routeId) const
{
    const auto it = m_seen->latest.find(routeId);
    return it == m_seen->latest.end() ? std::nullopt : std::optional<UserRouteStatus>(it->second);
}

QCoro::Task<bool> RouteStatusWatch::waitUntil(const std::function<bool()> &done,
                                              std::chrono::milliseconds limit)
{
    const auto seen = m_seen;
    m_limit.start(limit);
    bool inTime = true;
    // A new Completer is needed for each round, as each is completed once. The timer is not
    // restarted, so `limit` bounds the whole wait and not the gap between statuses.
    while (!done() && inTime) {
        Completer<bool> wake;
        seen->wake = wake;
        inTime = co_await wake;
    }
    m_limit.stop();
    // Tested once more, so the answer is true if the condition holds by now, even when the timer
    // ended the wait.
    co_return done();
}
