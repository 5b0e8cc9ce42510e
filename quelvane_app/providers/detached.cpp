/*
 * Runs a task with nobody awaiting it and logs what it throws.
 */
#include "quelvane_app/providers/detached.h"

#include <exception>
#include <string>

#include "quelvane_runtime/log_desktop.h"

void startDetached(QCoro::Task<void> task, const char *what)
{
    // Captures nothing: parameters live on in the coroutine frame, while captures would die with
    // this temporary lambda.
    [](QCoro::Task<void> t, std::string label) -> QCoro::Task<void> {
        try {
            co_await std::move(t);
        } catch (const std::exception &e) {
            logger().error(label + ": " + e.what());
        } catch (...) {
            logger().error(label + ": unknown failure");
        }
    }(std::move(task), what);
}
