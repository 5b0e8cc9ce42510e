#pragma once

#include "quelvane_models/json_reader.h"

#include <QObject>
#include <QRandomGenerator>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct SimRoute;
struct SimState;
struct SimTimings;

// The traffic log: while a route is connected, one entry per slice of time with the bytes
// moved and the services visited; all entries of one connection share its route UUID.
class TrafficRecorder {
public:
    TrafficRecorder(SimState &state, const SimTimings &timings, std::function<void()> changed);
    // Draws the same choices on every run from here on.
    void seed(quint32 value) { m_random.seed(value); }

    void begin(const SimRoute &route);
    void end(std::int64_t routeId);
    void endAll();
    // {"timestamp_start", "timestamp_end", "route_entries"} for entries that overlap the
    // range, including the running slices of connected routes.
    Json query(std::int64_t startMs, std::int64_t endMs) const;

    // A plausible entry for one slice of a connection (also used to seed a fresh history).
    static Json makeEntry(const std::string &uuid, std::int64_t routeId, const std::string &holonode,
                          std::int64_t startMs, std::int64_t endMs,
                          const std::vector<std::string> &extraServices, QRandomGenerator &random);

private:
    struct Connection {
        std::string uuid;
        std::int64_t routeId = 0;
        std::string holonode;
        std::int64_t sliceStartMs = 0;
        std::vector<std::string> extraServices;
    };
    void closeSlice(Connection &connection, std::int64_t nowMs);
    void tick();

    SimState &m_state;
    const SimTimings &m_timings;
    std::function<void()> m_changed;
    std::map<std::int64_t, Connection> m_open;
    QRandomGenerator m_random{QRandomGenerator::securelySeeded()};
    QObject m_timerContext;
};
