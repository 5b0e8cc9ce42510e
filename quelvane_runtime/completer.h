#pragma once

// Qt first: moc reads the includes of every header that includes this one and cannot parse the
// standard coroutine header unless Qt's own have been read before it.
#include <QtGlobal>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "quelvane_runtime/main_thread.h"

// A one-shot result that a coroutine can co_await and that someone else completes later.
// The waiting coroutine is resumed through the event loop (never from inside complete()),
// so whoever completes it never finds its own state changed under its feet.
template<typename T>
class Completer {
public:
    struct State {
        bool done = false;
        std::optional<T> value;
        std::exception_ptr error;
        std::coroutine_handle<> waiter;
    };

    Completer() : m_state(std::make_shared<State>()) {}

    bool isCompleted() const { return m_state->done; }

    void complete(T value)
    {
        if (m_state->done)
            return;
        m_state->value.emplace(std::move(value));
        finish();
    }

    void fail(std::exception_ptr error)
    {
        if (m_state->done)
            return;
        m_state->error = std::move(error);
        finish();
    }

    template<typename E>
    void fail(E error)
    {
        fail(std::make_exception_ptr(std::move(error)));
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> handle) { state->waiter = handle; }
        T await_resume()
        {
            if (state->error)
                std::rethrow_exception(state->error);
            return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter{m_state}; }


private:
    void finish()
    {
        m_state->done = true;
        if (!m_state->waiter)
            return;
        auto handle = std::exchange(m_state->waiter, nullptr);
        postToMainThread([handle, keep = m_state] { handle.resume(); });
    }

    std::shared_ptr<State> m_state;
};
