#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

// Every pipe worker thread of the process, so that none outlives what it uses. A worker still at
// work when the program ends (its link never stopped, or still logging its end) would otherwise
// run on while the program's static objects are destroyed, the logger's date and time tables
// among them. stopAll() ends the workers first: each worker's inbox is closed and the blocking
// I/O on its pipe cancelled, and each thread is joined.
class PipeWorkerThreads {
public:
    // One worker thread, as the list knows it.
    struct Entry;

    // A worker that has not ended this long after stopAll() asked it to is stuck in a call that
    // nothing cancels: it is left to the end of the process.
    static constexpr std::chrono::milliseconds kStopLimit{2000};

    // Runs `body` on a thread of its own, kept in the list until it has ended and been joined.
    // `closeInbox` ends the worker's wait for its next message.
    static void start(std::function<void(Entry &)> body, std::function<void()> closeInbox);
    // Called by the worker on its own thread once it has opened its pipe: stopAll() cancels the
    // pipe's blocking I/O. While the workers are being stopped it is cancelled at once.
    static void holdPipe(Entry &entry, std::int64_t handle);
    // Ends every worker and joins it. Workers started afterwards are kept as before.
    static void stopAll(std::chrono::milliseconds limit = kStopLimit);
    // Worker threads started and not yet joined.
    static std::size_t count();
};
