#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

// A message queue read by one thread: messages come out in the order they went in.
template <typename T> class WorkerInbox {
public:
    void post(T message)
    {
        {
            std::lock_guard lock(m_mutex);
            if (m_closed)
                return;
            m_queue.push_back(std::move(message));
        }
        m_ready.notify_one();
    }

    // Blocks until a message arrives; empty once the inbox is closed and drained.
    std::optional<T> take()
    {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [this] { return !m_queue.empty() || m_closed; });
        if (m_queue.empty())
            return std::nullopt;
        T message = std::move(m_queue.front());
        m_queue.pop_front();
        return message;
    }

    // The next message if one is there, without waiting.
    std::optional<T> tryTake()
    {
        std::lock_guard lock(m_mutex);
        if (m_queue.empty())
            return std::nullopt;
        T message = std::move(m_queue.front());
        m_queue.pop_front();
        return message;
    }

    // True once close() ran: the owner has let the worker go.
    bool closed()
    {
        std::lock_guard lock(m_mutex);
        return m_closed;
    }

    void close()
    {
        {
            std::lock_guard lock(m_mutex);
            m_closed = true;
            m_queue.clear();
        }
        m_ready.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ready;
    std::deque<T> m_queue;
    bool m_closed = false;
};
