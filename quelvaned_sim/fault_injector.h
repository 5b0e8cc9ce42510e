#pragma once

#include "quelvaned_sim/sim_error.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>

// Faults and identities that tests and demos switch on through the control socket: answer
// latency, chosen error answers, another build revision, a start-up failure.
class FaultInjector {
public:
    // `procedure` empty: every procedure.
    void setLatency(std::chrono::milliseconds latency, const std::string &procedure = {});
    std::chrono::milliseconds latencyFor(const std::string &procedure) const;

    // The next `times` requests of the procedure fail with the error (times < 0: all).
    void failProcedure(const std::string &procedure, SimError error, int times);
    // The error to answer with now, if any; consumes one of its remaining uses.
    std::optional<SimError> takeFailure(const std::string &procedure);
    void clear();

    std::optional<std::string> commitShaOverride;
    std::optional<std::string> preBootError;

private:
    struct Failure {
        SimError error;
        int remaining;
    };
    std::chrono::milliseconds m_latency{0};
    std::map<std::string, std::chrono::milliseconds> m_latencyByProcedure;
    std::map<std::string, Failure> m_failures;
};
