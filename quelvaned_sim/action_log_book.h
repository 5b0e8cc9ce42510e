#pragma once

#include "quelvane_models/json_reader.h"

#include <functional>
#include <string>

struct SimState;

// The action log: one entry per created, edited or deleted route definition and per
// route that starts, connects, stops, fails, reconnects or is refreshed.
class ActionLogBook {
public:
    struct Outcome {
        std::string level = "INFO";     // INFO, WARNING, ERROR
        std::string status = "SUCCESS"; // SUCCESS, FAILED, PARTIAL
        Json details = nullptr;
        std::string error;
    };

    // `actor` names who is signed in (e-mail or device name, "" when nobody).
    ActionLogBook(SimState &state, std::function<std::string()> actor, std::function<void()> changed);

    void add(const std::string &action, const Json &snapshot, const std::string &connectionMode,
             const Outcome &outcome, const Json &changes = nullptr);
    // Logs the change of one stored definition: created (no old), deleted (no new), or
    // edited with the settings that changed. Changes of the running route alone are not
    // edits and log nothing.
    void definitionChanged(const Json &oldSnapshot, const Json &newSnapshot,
                           const std::string &connectionMode);

    // {setting: {"old", "new"}} between two snapshots, the running route left out.
    static Json diff(const Json &oldSnapshot, const Json &newSnapshot);

private:
    void appendToFile(const Json &entry) const;

    SimState &m_state;
    std::function<std::string()> m_actor;
    std::function<void()> m_changed;
};
