#pragma once

#include "quelvane_runtime/completer.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <memory>
#include <optional>

class QTimer;

// A pause that belongs to its owner (a holder keeps one as a member): wait() answers true when the
// delay has passed, false when cancel(), a newer wait() or the owner's end came first. The timer is
// the owner's, so nothing is left sleeping after a reset. After a false answer the waiting coroutine
// must not touch its owner again: the owner may be gone.
class CancellableWait {
public:
    CancellableWait();
    ~CancellableWait();
    CancellableWait(const CancellableWait &) = delete;
    CancellableWait &operator=(const CancellableWait &) = delete;

    QCoro::Task<bool> wait(std::chrono::milliseconds delay);
    // Ends the pending wait, if any, with false.
    void cancel();
    bool isWaiting() const { return m_waking.has_value(); }

private:
    std::unique_ptr<QTimer> m_timer;
    std::optional<Completer<bool>> m_waking;
};
