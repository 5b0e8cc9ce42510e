#pragma once

#include "quelvaned_sim/sim_route.h"

#include <QObject>
#include <QRandomGenerator>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct Scenario;
struct SimTimings;

// Builds, starts, stops and reconnects routes, moving each through its statuses on timers
// and telling the observer about every change.
class RouteEngine {
public:
    using Observer =
        std::function<void(const SimRoute &route, RouteChange change, const std::string &detail)>;

    RouteEngine(const Scenario &scenario, const SimTimings &timings, std::function<std::int64_t()> nextId,
                std::function<int()> maxAttempts);
    // Draws the same choices on every run from here on.
    void seed(quint32 value) { m_random.seed(value); }

    void setObserver(Observer observer) { m_observer = std::move(observer); }

    // Chooses the nodes and files the route as PENDING_START; throws SimError when the hops
    // cannot be filled. Nothing is announced until launch.
    std::int64_t create(RouteSpec spec);
    // Announces PENDING_START and lets the route come up after the start delay.
    void launch(std::int64_t id);
    // Unknown and inactive routes are left alone: stopping is always allowed.
    void stop(std::int64_t id);
    // A running route is rebuilt on new nodes; throws SimError when it is not running.
    void restart(std::int64_t id);
    // The route loses its connection: with auto retry it reconnects, otherwise it fails.
    // With `permanently`, every reconnection attempt fails too.
    void drop(std::int64_t id, bool permanently);
    void failNextStart(std::string reason) { m_failNextStart = std::move(reason); }
    void clearInactive();
    // Ends every route at once, as a restart of the service does.
    void endAll(const std::string &reason);

    const SimRoute *find(std::int64_t id) const;
    std::vector<const SimRoute *> all() const;
    // Throws SimError for a route the service does not know.
    Json reconnectStatus(std::int64_t id) const;

private:
    using Step = void (RouteEngine::*)(std::int64_t);
    void setStatus(SimRoute &route, const char *status, RouteChange change, const std::string &detail = {});
    void after(const SimRoute &route, std::chrono::milliseconds delay, Step step);
    void comeUp(std::int64_t id);
    void finishStop(std::int64_t id);
    void waitToReconnect(SimRoute &route);
    void attemptReconnect(std::int64_t id);
    void finishReconnect(std::int64_t id);
    void finishRestart(std::int64_t id);
    void fail(SimRoute &route, const std::string &reason);
    void retire(SimRoute &route);
    void forget(std::int64_t id);
    bool repick(SimRoute &route);
    SimRoute *lookup(std::int64_t id);

    const Scenario &m_scenario;
    const SimTimings &m_timings;
    std::function<std::int64_t()> m_nextId;
    std::function<int()> m_maxAttempts;
    Observer m_observer;
    std::map<std::int64_t, SimRoute> m_routes;
    std::optional<std::string> m_failNextStart;
    QRandomGenerator m_random{QRandomGenerator::securelySeeded()};
    QObject m_timerContext; // destroying the engine cancels its timers
};
