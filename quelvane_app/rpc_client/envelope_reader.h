#pragma once

#include "quelvane_shared/rpc_common.h"

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// Reads the envelopes of the lines the service sends and hands them on in the order the lines
// came. A large line (a network's node list runs to megabytes) is read on the readers' worker
// thread, so that building its JSON does not hold up the window; the lines behind it wait their
// turn. The worker is one long-lived thread shared by all readers: it starts with the first
// large line and ends, joined, when the last reader that used it goes. One thread rather than
// one per line also keeps the memory allocator to one arena of its own for all of them; and
// once no large line has come for a moment, the worker hands the memory that reading and
// handling them left free back to the system, so that the client does not keep the peak of
// every refresh.
class EnvelopeReader : public std::enable_shared_from_this<EnvelopeReader> {
public:
    // Lines from this size on are read away from the calling thread.
    static constexpr std::size_t kOffThreadBytes = 256 * 1024;

    struct Read {
        RPCLineReading reading;
        std::size_t lineLength = 0;
        std::string logPrefix; // the line's start, for the log of an unreadable line
        std::thread::id readOn; // the thread that read the line
    };
    using Handler = std::function<void(Read &&)>;

    static std::shared_ptr<EnvelopeReader> create(Handler handler);
    // Lines still waiting to be read are dropped; a line being read is read to its end and its
    // envelope dropped. The last reader to go waits for that and ends the worker thread.
    ~EnvelopeReader();
    EnvelopeReader(const EnvelopeReader &) = delete;
    EnvelopeReader &operator=(const EnvelopeReader &) = delete;

    // Runs on the thread that owns the reader (the user-interface thread).
    void feed(const std::string &line);
    std::size_t waitingCount() const { return m_queue.size(); }

    // Whether the worker thread runs now.
    static bool workerRunning();

private:
    class Worker;
    struct Entry {
        Read read;
        std::atomic<bool> ready{false};
    };

    explicit EnvelopeReader(Handler handler) : m_handler(std::move(handler)) {}
    void handOnReady();

    Handler m_handler;
    std::deque<std::shared_ptr<Entry>> m_queue;
    bool m_handingOn = false;
    // Taken at the first large line.
    std::shared_ptr<Worker> m_worker;
};
