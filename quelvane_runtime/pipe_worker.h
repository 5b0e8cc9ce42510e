#pragma once

#include "quelvane_runtime/worker_inbox.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>

// Messages between the user-interface thread and a pipe worker, each an event name with
// one payload: "args" (create flag, pipe name), "started" (the outcome of the open),
// "ready" (handle), "recv" (text chunk), "send" (one line), "error" and "stop" (none).
struct WorkerArgs {
    bool create = false;
    std::string pipeName;
    std::uint64_t link = 0; // host role: both pipes of one link are opened by one client
};

// What opening the pipe gave: the handle, or -1 with the reason.
struct PipeOpened {
    std::int64_t handle = -1;
    std::uint32_t errorNumber = 0;        // the pipe layer's error when the open failed
    std::optional<std::uint32_t> peerUid; // the user of a host that was refused, when known
};

struct WorkerMessage {
    std::string event;
    std::variant<std::monostate, WorkerArgs, std::int64_t, std::string, PipeOpened> payload;
    // Let go once the main side is done with the message: the read worker paces itself by
    // whether the user-interface thread has caught up with what it was handed.
    std::shared_ptr<void> receipt = {};

    std::int64_t handle() const
    {
        if (const auto *opened = std::get_if<PipeOpened>(&payload))
            return opened->handle;
        return std::get<std::int64_t>(payload);
    }
    const std::string &text() const { return std::get<std::string>(payload); }
};

// A worker thread with an inbox. The thread owns a share of the inbox, so the worker
// object may go away while the thread is still blocked in the pipe; the thread itself is kept
// by PipeWorkerThreads, which ends and joins it before the program's static objects go.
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
