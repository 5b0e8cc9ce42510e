/*
 * Lets a plain test function wait for a coroutine by running a nested event loop, with the result
 * or error passed through a state that the function and a wrapper coroutine share.
 */
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include <QCoro/QCoroTask>
#include <QEventLoop>
#include <QTimer>

// Runs the event loop until `task` finishes and gives its result, rethrowing its error.
// (QCoro::waitFor never returns when the task throws: use this in tests instead.)
template<typename T>
T syncAwait(QCoro::Task<T> task, int timeoutMs = 10000)
{
    struct Outcome {
        bool done = false;
        QEventLoop *loop = nullptr;
        std::exception_ptr error;
        std::conditional_t<std::is_void_v<T>, bool, std::optional<T>> value{};
    };
    // Shared because the runner may still be suspended when a timeout makes this function throw;
    // it can then write its outcome later into a live object.
    auto outcome = std::make_shared<Outcome>();
    auto runner = [](QCoro::Task<T> t, std::shared_ptr<Outcome> out) -> QCoro::Task<void> {
        try {
            if constexpr (std::is_void_v<T>)
                co_await std::move(t);
            else
                out->value.emplace(co_await std::move(t));
        } catch (...) {
            out->error = std::current_exception();
        }
        out->done = true;
        if (out->loop)
            out->loop->quit();
    };
    runner(std::move(task), outcome);
    // A task that never suspends is done by now. The loop is skipped, as no later quit() would
    // come from the runner.
    if (!outcome->done) {
        QEventLoop loop;
        outcome->loop = &loop;
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
        // The loop dies with this block, so a task that finishes later must find null here.
        outcome->loop = nullptr;
    }
    if (!outcome->done)
        throw std::runtime_error("syncAwait: the task did not finish in time");
    if (outcome->error)
        std::rethrow_exception(outcome->error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->value);
}
