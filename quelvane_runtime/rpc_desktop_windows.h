#pragma once

#include "quelvane_runtime/completer.h"
#include "quelvane_runtime/line_splitter.h"
#include "quelvane_runtime/pipe_worker.h"
#include "quelvane_runtime/rpc_desktop.h"

#include <array>
#include <deque>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

// The two-pipe transport: blocking reads and writes on two worker threads, lines handed to
// the receivers on the user-interface thread. The client opens existing pipes; a host
// (the service, or a test's fake service) creates them and waits for its client.
class RPCTransportWindows : public RPCTransport, public std::enable_shared_from_this<RPCTransportWindows> {
public:
    enum class Role { client, host };
    using Poster = std::function<void(std::function<void()>)>;

    static std::shared_ptr<RPCTransportWindows> create(Role role = Role::client,
                                                       Poster poster = postToMainThread);
    ~RPCTransportWindows() override;

    void onReceive(std::function<void(const std::string &)> receiver) override;
    void onDisconnectFromServer(std::function<void()> callback) override;
    QCoro::Task<void> start() override;
    void send(const std::string &line) override;
    QCoro::Task<void> stop() override;

    bool isReady() const { return m_sendingWorker != nullptr; }
    // Called the moment both pipes are connected, before any received line is handed to
    // the receivers: a host marks itself linked here, so that its answer to a request that
    // came with the link is not dropped.
    void onReady(std::function<void()> callback) { m_readyCallback = std::move(callback); }

    // Lets tests lower the line-length limit of transports created from now on, on both sides;
    // 0 gives each side its own limit again.
    static void overrideMaxLineLengthForTests(std::size_t maxLineLength);

private:
    enum Side { read = 0, write = 1 };

    RPCTransportWindows(Role role, Poster poster);
    PipeWorker::Outbox outboxFor(Side side);
    void onWorkerMessage(Side side, const WorkerMessage &message);
    void onStarted();
    void onReady();
    void onChunk(const std::string &chunk);
    void deliverPendingLines();
    void failOpening(std::exception_ptr error = nullptr);
    void endLink();
    void cancelAllBlockingIo();
    void stopWorkers();
    void notifyDisconnect();

    const Role m_role;
    Poster m_poster;
    std::vector<std::function<void(const std::string &)>> m_receivers;
    std::function<void()> m_disconnectCallback;
    std::function<void()> m_readyCallback;
    LineSplitter m_splitter;
    // Lines split off but not yet handed over: a turn of the event loop hands over lines until
    // its time is up and leaves the rest to the next turn, so a burst of large answers cannot
    // freeze the window for the sum of their handling.
    std::deque<std::string> m_pendingLines;
    bool m_drainPosted = false;
    std::vector<std::string> m_earlyChunks; // received before both pipes were ready
    std::vector<std::int64_t> m_handles;    // read first, then write; empty until ready
    std::array<std::unique_ptr<PipeWorker>, 2> m_workers;
    std::array<std::optional<PipeOpened>, 2> m_started;
    std::array<std::optional<std::int64_t>, 2> m_ready;
    PipeWorker *m_sendingWorker = nullptr;
    std::optional<Completer<bool>> m_startOutcome; // false never: a failed start carries its error
    bool m_stopRequested = false;
    bool m_ended = false;
};
