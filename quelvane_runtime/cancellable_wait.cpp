#include "quelvane_runtime/cancellable_wait.h"

#include <QTimer>

CancellableWait::CancellableWait() : m_timer(std::make_unique<QTimer>())
{
    m_timer->setSingleShot(true);
    QObject::connect(m_timer.get(), &QTimer::timeout, [this] {
        if (auto waking = std::exchange(m_waking, std::nullopt))
            waking->complete(true);
    });
}

CancellableWait::~CancellableWait()
{
    cancel();
}

QCoro::Task<bool> CancellableWait::wait(std::chrono::milliseconds delay)
{
    cancel();
    Completer<bool> waking;
    m_waking = waking;
    m_timer->start(delay);
    // The answer is resumed through the event loop: by then this object may be gone, so only the
    // local completer is read after the await.
    const bool elapsed = co_await waking;
    co_return elapsed;
}

void CancellableWait::cancel()
{
    m_timer->stop();
    if (auto waking = std::exchange(m_waking, std::nullopt))
        waking->complete(false);
}
