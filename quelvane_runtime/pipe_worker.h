#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "quelvane_runtime/worker_inbox.h"

// Messages between the user-interface thread and a pipe worker, each an event name with
// one payload: "args" (create flag, pipe name), "started"/"ready" (handle), "recv" (text
// chunk), "send" (one line), "error" and "stop" (none).
struct WorkerArgs {
    bool create = false;
    std::string pipeName;
};

struct WorkerMessage {
    std::string event;
    std::variant<std::monostate, WorkerArgs, std::int64_t, std::string> payload;

    std::int64_t handle() const { return std::get<std::int64_t>(payload); }
    const std::string &text() const { return std::get<std::string>(payload); }
};

// A worker thread with an inbox. The thread owns a share of the inbox, so the worker
// object may go away while the thread is still blocked in the pipe.
class PipeWorker {
public:
    // Called on the worker thread; it must hand the message over to the main side.
    using Outbox = std::function<void(WorkerMessage)>;

    static std::unique_ptr<PipeWorker> spawnPipeThreadRead(Outbox outbox);
    static std::unique_ptr<PipeWorker> spawnPipeThreadWrite(Outbox outbox);

    ~PipeWorker();
    void post(WorkerMessage message);
    // Ends the worker once it is no longer blocked in the pipe; nothing more is taken.
    void stop();

private:
    explicit PipeWorker(std::shared_ptr<WorkerInbox<WorkerMessage>> inbox) : m_inbox(std::move(inbox)) {}
    std::shared_ptr<WorkerInbox<WorkerMessage>> m_inbox;
};
