#pragma once

#include "quelvane_models/json_reader.h"

#include <chrono>
#include <functional>
#include <deque>
#include <map>
#include <string>

class FaultInjector;
class ProcedureTable;
class SimLog;

// Turns one request line into exactly one response line, whatever the line holds.
class RequestDispatcher {
public:
    struct Outcome {
        Outcome(std::string line = {}) : line(std::move(line)) {}
        std::string line;
        std::chrono::milliseconds delay{0};
        std::function<void()> afterSend;
    };

    // `persist` runs after a handler and before its answer leaves, so that an answered
    // change is on disk.
    RequestDispatcher(const ProcedureTable &table, FaultInjector &faults, SimLog &log,
                      std::function<void()> persist);

    Outcome handle(const std::string &line);
    // How many requests of each known procedure arrived.
    const std::map<std::string, int> &handledCounts() const { return m_handled; }
    // The latest requests of known procedures, oldest first, each {"procedure", "data"} with
    // the secrets redacted, so a test can check what a client asked and in which order.
    Json recentCalls() const;

private:
    const ProcedureTable &m_table;
    FaultInjector &m_faults;
    SimLog &m_log;
    std::function<void()> m_persist;
    std::map<std::string, int> m_handled;
    std::deque<Json> m_recent;
};
