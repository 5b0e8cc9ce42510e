/*
 * Each route is a small state machine whose steps run on single-shot timers. A public call or a
 * fired timer looks the route up by id, setStatus moves it and reports the change, and after books
 * the next step. Each setStatus call raises the route's generation, and a timer acts only if the
 * generation it captured still holds, so a newer change cancels older steps. Ended routes stay in
 * the map until forget, clearInactive or endAll removes them.
 */
#include "quelvaned_sim/route_engine.h"

#include "quelvaned_sim/node_picker.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/sim_error.h"
#include "quelvaned_sim/sim_timings.h"

#include <QTimer>
#include <algorithm>

namespace {

// A mode other than "tunnel" gets the privacy hops. create and repick both ask here, so a rebuilt
// route keeps the kind of hops it began with.
const std::vector<std::string> &hopsOf(const RouteSpec &spec)
{
    return spec.mode == "tunnel" ? node_picker::tunnelHops() : node_picker::privacyHops();
}

SimError unknownRoute(std::int64_t id)
{
    return SimError::sdk(QuelvaneSDKError::internal_error, "Route " + std::to_string(id) + " does not exist");
}

} // namespace

RouteEngine::RouteEngine(const Scenario &scenario, const SimTimings &timings,
                         std::function<std::int64_t()> nextId, std::function<int()> maxAttempts)
    : m_scenario(scenario), m_timings(timings), m_nextId(std::move(nextId)),
      m_maxAttempts(std::move(maxAttempts))
{
}

std::int64_t RouteEngine::create(RouteSpec spec)
{
    // Picking comes first because it can throw: a failed create then uses up no id and leaves the
    // ended routes listed.
    Json hops = node_picker::pick(m_scenario, spec.constraint, hopsOf(spec), m_random);
    // A route that ended stays listed for a while; a new start leaves only live routes.
    clearInactive();
    SimRoute route;
    route.id = m_nextId();
    route.hops = std::move(hops);
    route.spec = std::move(spec);
    const auto id = route.id;
    m_routes.emplace(id, std::move(route));
    return id;
}

void RouteEngine::launch(std::int64_t id)
{
    SimRoute *route = lookup(id);
    // The status stays PENDING_START until comeUp, so a second launch before then passes this
    // check, is announced again and starts the delay anew.
    if (!route || route->status != "PENDING_START")
        return;
    setStatus(*route, "PENDING_START", RouteChange::started);
    // The timer must be booked after setStatus. Booked before, it would capture the old generation
    // and never act.
    after(*route, m_timings.startDelay, &RouteEngine::comeUp);
}

void RouteEngine::comeUp(std::int64_t id)
{
    // No null check is needed in the timer steps: after calls a step only when it has just found
    // the route.
    SimRoute &route = *lookup(id);
    if (m_failNextStart) {
        // The exchange empties the request, so it fails one start only. It is not tied to an id:
        // the next route to come up takes it, while restarts and reconnects do not look at it.
        const std::string reason = std::exchange(m_failNextStart, std::nullopt).value();
        fail(route, reason.empty() ? "The route could not be built" : reason);
        return;
    }
    setStatus(route, "ROUTE_ACTIVE", RouteChange::connected);
}

void RouteEngine::stop(std::int64_t id)
{
    SimRoute *route = lookup(id);
    // Other statuses can be stopped, even a start or reconnect in progress: the new generation
    // voids the step already booked. A second stop returns here and so does not prolong the delay.
    if (!route || route->status == "ROUTE_INACTIVE" || route->status == "PENDING_STOP")
        return;
    setStatus(*route, "PENDING_STOP", RouteChange::stopping);
    after(*route, m_timings.stopDelay, &RouteEngine::finishStop);
}

void RouteEngine::finishStop(std::int64_t id)
{
    SimRoute &route = *lookup(id);
    setStatus(route, "ROUTE_INACTIVE", RouteChange::stopped);
    retire(route);
}

void RouteEngine::restart(std::int64_t id)
{
    SimRoute *route = lookup(id);
    if (!route)
        throw unknownRoute(id);
    if (route->status != "ROUTE_ACTIVE") {
        throw SimError::sdk(QuelvaneSDKError::internal_error,
                            "Route " + std::to_string(id) + " is not connected (" + route->status + ")");
    }
    setStatus(*route, "PENDING_RECONNECTION", RouteChange::refreshing);
    after(*route, m_timings.startDelay, &RouteEngine::finishRestart);
}

void RouteEngine::finishRestart(std::int64_t id)
{
    SimRoute &route = *lookup(id);
    // A rebuild that finds no nodes ends the route at once, even with autoRetry set; only drop
    // leads to retries.
    if (!repick(route)) {
        fail(route, "No nodes left to rebuild the route");
        return;
    }
    setStatus(route, "ROUTE_ACTIVE", RouteChange::connected, "refreshed");
}

void RouteEngine::drop(std::int64_t id, bool permanently)
{
    SimRoute *route = lookup(id);
    if (!route)
        throw unknownRoute(id);
    if (route->status != "ROUTE_ACTIVE") {
        throw SimError::sdk(QuelvaneSDKError::internal_error,
                            "Route " + std::to_string(id) + " is not connected (" + route->status + ")");
    }
    // Kept on the route because finishReconnect reads it much later. Each drop writes it again, so
    // false clears an earlier true.
    route->dropPermanently = permanently;
    if (!route->spec.autoRetry) {
        fail(*route, "Connection lost");
        return;
    }
    route->attempt = 1;
    waitToReconnect(*route);
}

void RouteEngine::waitToReconnect(SimRoute &route)
{
    // The delay doubles with each attempt and is then capped. With a reconnectDelay of 1000 ms and
    // a maximum of 5000 ms, attempts 1 to 4 wait 1000, 2000, 4000 and 5000 ms.
    std::int64_t delay = m_timings.reconnectDelay.count();
    for (int i = 1; i < route.attempt; ++i)
        delay *= 2;
    route.currentDelayMs = std::min<std::int64_t>(delay, m_timings.maxReconnectDelay.count());
    route.lastAttempt = QDateTime::currentDateTimeUtc();
    const char *status = route.spec.killSwitch ? "RECONNECTING_WITH_KILLSW" : "RECONNECTING";
    setStatus(route, status, RouteChange::reconnecting,
              "Connection lost, attempt " + std::to_string(route.attempt) + " of " +
                  std::to_string(m_maxAttempts()) + " in " + std::to_string(route.currentDelayMs) + " ms");
    after(route, std::chrono::milliseconds(route.currentDelayMs), &RouteEngine::attemptReconnect);
}

void RouteEngine::attemptReconnect(std::int64_t id)
{
    SimRoute &route = *lookup(id);
    setStatus(route, "PENDING_RECONNECTION", RouteChange::reconnectAttempt);
    after(route, m_timings.startDelay, &RouteEngine::finishReconnect);
}

void RouteEngine::finishReconnect(std::int64_t id)
{
    SimRoute &route = *lookup(id);
    // The flag is tested first, so a permanently dropped route draws no new nodes. With a limit of
    // 3, failed attempts 1 and 2 lead to another wait and the third ends the route. The limit is
    // asked for each time, not stored.
    if (route.dropPermanently || !repick(route)) {
        if (route.attempt >= m_maxAttempts()) {
            fail(route, "Gave up after " + std::to_string(route.attempt) + " reconnection attempts");
            return;
        }
        ++route.attempt;
        waitToReconnect(route);
        return;
    }
    // The retry fields are cleared before setStatus, so the observer already sees a route with no
    // retry under way.
    route.attempt = 0;
    route.currentDelayMs = 0;
    route.lastAttempt.reset();
    setStatus(route, "ROUTE_ACTIVE", RouteChange::connected, "reconnected");
}

void RouteEngine::fail(SimRoute &route, const std::string &reason)
{
    route.attempt = 0;
    route.currentDelayMs = 0;
    route.lastAttempt.reset();
    setStatus(route, "ROUTE_INACTIVE", RouteChange::failed, reason);
    retire(route);
}

void RouteEngine::retire(SimRoute &route)
{
    // This must follow the change to ROUTE_INACTIVE. No call moves a route out of that status, so
    // the generation still matches when forget is due, unless the route was erased earlier.
    after(route, m_timings.inactiveRetention, &RouteEngine::forget);
}

void RouteEngine::forget(std::int64_t id)
{
    m_routes.erase(id);
}

void RouteEngine::clearInactive()
{
    for (auto it = m_routes.begin(); it != m_routes.end();) {
        if (it->second.status == "ROUTE_INACTIVE")
            it = m_routes.erase(it);
        else
            ++it;
    }
}

void RouteEngine::endAll(const std::string &reason)
{
    // Live routes are announced as stopped while they are still in the map. Clearing it afterwards
    // leaves pending timers with nothing to find, so they do nothing.
    for (auto &[id, route] : m_routes) {
        if (route.status != "ROUTE_INACTIVE")
            setStatus(route, "ROUTE_INACTIVE", RouteChange::stopped, reason);
    }
    m_routes.clear();
}

bool RouteEngine::repick(SimRoute &route)
{
    try {
        // pick throws before the assignment takes place, so a failed repick leaves the old hops as
        // they were.
        route.hops = node_picker::pick(m_scenario, route.spec.constraint, hopsOf(route.spec), m_random);
        return true;
    } catch (const SimError &) {
        return false;
    }
}

void RouteEngine::setStatus(SimRoute &route, const char *status, RouteChange change,
                            const std::string &detail)
{
    route.status = status;
    // Raised even when the status text stays the same, as in launch. Callers go on using the route
    // after the observer returns, so the observer must not remove it.
    ++route.generation;
    if (m_observer)
        m_observer(route, change, detail);
}

void RouteEngine::after(const SimRoute &route, std::chrono::milliseconds delay, Step step)
{
    // The id and generation are copied because the route may be erased before the timer fires. If
    // launch makes the generation 1 and stop makes it 2, the start timer finds 2 instead of 1 and
    // does nothing.
    const auto id = route.id;
    const auto generation = route.generation;
    QTimer::singleShot(delay, &m_timerContext, [this, id, generation, step] {
        const SimRoute *current = lookup(id);
        if (current && current->generation == generation)
            (this->*step)(id);
    });
}

SimRoute *RouteEngine::lookup(std::int64_t id)
{
    const auto it = m_routes.find(id);
    return it == m_routes.end() ? nullptr : &it->second;
}

const SimRoute *RouteEngine::find(std::int64_t id) const
{
    const auto it = m_routes.find(id);
    return it == m_routes.end() ? nullptr : &it->second;
}

std::vector<const SimRoute *> RouteEngine::all() const
{
    // The pointers lead into the map, in order of id, and hold only until their route is erased.
    std::vector<const SimRoute *> list;
    for (const auto &[id, route] : m_routes)
        list.push_back(&route);
    return list;
}

Json RouteEngine::reconnectStatus(std::int64_t id) const
{
    const SimRoute *route = find(id);
    if (!route)
        throw unknownRoute(id);
    Json j = Json::object();
    j["max_attempts"] = m_maxAttempts();
    // Once a reconnect has succeeded or the route has failed, this reads 0, with a null time and a
    // delay of 0.
    j["current_attempt"] = route->attempt;
    j["time_of_last_attempt"] = route->lastAttempt
                                    ? Json(route->lastAttempt->toString(Qt::ISODateWithMs).toStdString())
                                    : Json(nullptr);
    j["current_delay_ms"] = route->currentDelayMs;
    return j;
}
