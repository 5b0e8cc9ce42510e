/*
 * Holds the switched-on faults: latency is looked up per procedure with a shared fallback, and
 * error answers are counted down as they are taken.
 */
#include "quelvaned_sim/fault_injector.h"

void FaultInjector::setLatency(std::chrono::milliseconds latency, const std::string &procedure)
{
    if (procedure.empty())
        m_latency = latency;
    else
        m_latencyByProcedure[procedure] = latency;
}

std::chrono::milliseconds FaultInjector::latencyFor(const std::string &procedure) const
{
    const auto it = m_latencyByProcedure.find(procedure);
    return it != m_latencyByProcedure.end() ? it->second : m_latency;
}

void FaultInjector::failProcedure(const std::string &procedure, SimError error, int times)
{
    // emplace keeps an existing entry, so the old one must go first; with times 0 this just
    // cancels the failure.
    m_failures.erase(procedure);
    if (times != 0)
        m_failures.emplace(procedure, Failure{std::move(error), times});
}

std::optional<SimError> FaultInjector::takeFailure(const std::string &procedure)
{
    const auto it = m_failures.find(procedure);
    if (it == m_failures.end())
        return std::nullopt;
    SimError error = it->second.error;
    // From 2 the count goes to 1, then to 0 and the entry is erased; a negative count never
    // changes.
    if (it->second.remaining > 0 && --it->second.remaining == 0)
        m_failures.erase(it);
    return error;
}

void FaultInjector::clear()
{
    m_latency = std::chrono::milliseconds(0);
    m_latencyByProcedure.clear();
    m_failures.clear();
    commitShaOverride.reset();
    preBootError.reset();
}
