#pragma once

#include "quelvane_runtime/cancellable_wait.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <functional>
#include <memory>

// One run of a piece of work at a time. A call while a run is in flight waits for that run's
// outcome instead of starting another one. cancel() lets the running one go on to its end, but
// its ticket is no longer current: what it fetched belongs to a past state and must not be applied.
// A run that pauses (pause()) is woken by cancel() at once.
class SingleFlight {
public:
    using Ticket = std::shared_ptr<const void>;
    using Work = std::function<QCoro::Task<void>(Ticket ticket)>;

    QCoro::Task<void> run(Work work);
    bool isRunning() const { return m_current != nullptr; }
    bool isCurrent(const Ticket &ticket) const { return ticket && ticket.get() == m_current.get(); }
    void cancel();

    // Waits `delay` within the run of `ticket`: true when the delay passed and the run is still
    // current, false when cancel() (or the owner's end) came first. After false the run must end
    // without touching its owner.
    QCoro::Task<bool> pause(Ticket ticket, std::chrono::milliseconds delay);

private:
    struct Flight;
    std::shared_ptr<Flight> m_current;
    CancellableWait m_pause;
};
