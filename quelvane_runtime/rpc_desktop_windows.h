#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "quelvane_runtime/completer.h"
#include "quelvane_runtime/line_splitter.h"
#include "quelvane_runtime/pipe_worker.h"
#include "quelvane_runtime/rpc_desktop.h"

// The two-pipe transport: blocking reads and writes on two worker threads, lines handed to
// the receivers on the user-interface thread. The client opens existing pipes; a host
// (the service, or a test's fake service) creates them and waits for its client.
class RPCTransportWindows : public RPCTransport, public std::enable_shared_from_this<RPCTransportWindows> {
public:
    enum class Role { client, host };
    using Poster = std::function<void(std::function<void()>)>;

    static std::shared_ptr<RPCTransportWindows> create(Role role = Role::client, Poster poster = postToMainThread);
    ~RPCTransportWindows() override;

    void onReceive(std::function<void(const std::string &)> receiver) override;
    void onDisconnectFromServer(std::function<void()> callback) override;
    QCoro::Task<void> start() override;
    void send(const std::string &line) override;
    QCoro::Task<void> stop() override;

    bool isReady() const { return m_sendingWorker != nullptr; }

private:
    enum Side { read = 0, write = 1 };

    RPCTransportWindows(Role role, Poster poster) : m_role(role), m_poster(std::move(poster)) {}
    PipeWorker::Outbox outboxFor(Side side);
    void onWorkerMessage(Side side, const WorkerMessage &message);
    void onStarted();
    void onReady();
    void onChunk(const std::string &chunk);
    void failOpening();
    void endLink();
    void cancelAllBlockingIo();
    void stopWorkers();
    void notifyDisconnect();

    const Role m_role;
    Poster m_poster;
    std::vector<std::function<void(const std::string &)>> m_receivers;
    std::function<void()> m_disconnectCallback;
    LineSplitter m_splitter;
    std::vector<std::int64_t> m_handles;  // read first, then write; empty until ready
    std::array<std::unique_ptr<PipeWorker>, 2> m_workers;
    std::array<std::optional<std::int64_t>, 2> m_started;
    std::array<std::optional<std::int64_t>, 2> m_ready;
    PipeWorker *m_sendingWorker = nullptr;
    std::optional<Completer<bool>> m_startOutcome;
    bool m_stopRequested = false;
    bool m_ended = false;
};
