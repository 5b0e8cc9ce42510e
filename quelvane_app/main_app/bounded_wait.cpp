/*
 * Runs a task under a watcher coroutine and waits for the watcher's signal or for the bound,
 * whichever comes first. Both sides share a TaskEnd, whose flag gives the answer.
 */
#include "quelvane_app/main_app/bounded_wait.h"

#include "quelvane_runtime/log_desktop.h"

#include <QCoro/QCoroSignal>
#include <QObject>
#include <memory>
#include <string>

namespace {
// Outlives the wait: the task may end long after the caller has stopped waiting for it.
class TaskEnd : public QObject {
    Q_OBJECT
public:
    bool ended = false;
    void end()
    {
        ended = true;
        emit done();
    }

signals:
    void done();
};

QCoro::Task<void> watch(QCoro::Task<void> task, std::shared_ptr<TaskEnd> end, std::string what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        logger().error(what + ": " + e.what());
    } catch (...) {
        logger().error(what + ": unknown failure");
    }
    end->end();
}
} // namespace

QCoro::Task<bool> waitAtMost(QCoro::Task<void> task, std::chrono::milliseconds bound, const char *what)
{
    auto end = std::make_shared<TaskEnd>();
    watch(std::move(task), end, what);
    // A task that finished without suspending has already emitted done(), so waiting for the
    // signal now would last the whole bound.
    if (end->ended) {
        co_return true;
    }
    // The result is read from the flag afterwards, so a timeout and an end need no separate paths.
    co_await qCoro(end.get(), &TaskEnd::done, bound);
    if (!end->ended) {
        logger().warning(std::string(what) + ": no answer within " + std::to_string(bound.count()) + " ms");
    }
    co_return end->ended;
}

#include "bounded_wait.moc"
