#pragma once

#include "quelvane_shared/rpc_common.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// Reads the envelopes of the lines the service sends and hands them on in the order the lines
// came. A large line (a network's node list runs to megabytes) is read on a thread of its own,
// so that building its JSON does not hold up the window; the lines behind it wait their turn.
class EnvelopeReader : public std::enable_shared_from_this<EnvelopeReader> {
public:
    // Lines from this size on are read away from the calling thread.
    static constexpr std::size_t kOffThreadBytes = 256 * 1024;

    struct Read {
        RPCLineReading reading;
        std::size_t lineLength = 0;
        std::string logPrefix; // the line's start, for the log of an unreadable line
    };
    using Handler = std::function<void(Read &&)>;

    static std::shared_ptr<EnvelopeReader> create(Handler handler);

    // Runs on the thread that owns the reader (the user-interface thread).
    void feed(const std::string &line);
    std::size_t waitingCount() const { return m_queue.size(); }

private:
    struct Entry {
        Read read;
        std::atomic<bool> ready{false};
    };

    explicit EnvelopeReader(Handler handler) : m_handler(std::move(handler)) {}
    void handOnReady();

    Handler m_handler;
    std::deque<std::shared_ptr<Entry>> m_queue;
    bool m_handingOn = false;
};
