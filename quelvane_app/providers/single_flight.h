#pragma once

#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

// One run of a piece of work at a time. A call while a run is in flight waits for that run's
// outcome instead of starting another one. cancel() lets the running one go on to its end, but
// its ticket is no longer current: what it fetched belongs to a past state and must not be applied.
class SingleFlight {
public:
    using Ticket = std::shared_ptr<const void>;
    using Work = std::function<QCoro::Task<void>(Ticket ticket)>;

    QCoro::Task<void> run(Work work);
    bool isRunning() const { return m_current != nullptr; }
    bool isCurrent(const Ticket &ticket) const { return ticket && ticket.get() == m_current.get(); }
    void cancel() { m_current.reset(); }

private:
    struct Flight;
    std::shared_ptr<Flight> m_current;
};
