#include "quelvane_runtime/rpc_desktop_windows.h"

#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/pipe_worker_threads.h"
#include "quelvane_runtime/rpc_transport_errors.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>

namespace pp = pipe_platform;

namespace {

// Time one turn of the event loop may spend handing over lines before it lets the window breathe;
// a line whose handling takes longer still goes whole.
constexpr qint64 kTurnBudgetMs = 8;

// Set by tests for both sides; 0: each side's own limit.
std::atomic<std::size_t> overriddenLineLength{0};

std::size_t lineLimitFor(RPCTransportWindows::Role role)
{
    if (const std::size_t overridden = overriddenLineLength)
        return overridden;
    return role == RPCTransportWindows::Role::client ? kMaxAnswerLineLength : kMaxLineLength;
}

void closePipe(std::int64_t handle)
{
    pp::cancelIoEx(handle);
    pp::disconnectNamedPipe(handle);
    pp::closeHandle(handle);
}

// The application object that ends the pipe workers when it goes; the user-interface thread's.
QCoreApplication *workersEndWithApplication = nullptr;

// The workers end with the application object, before any static object of the program goes:
// a worker still at work after that would log into a logger whose date and time tables are
// being destroyed, or post to an application that is no more.
void endWorkersWithTheApplication()
{
    auto *application = QCoreApplication::instance();
    if (!application || application == workersEndWithApplication)
        return;
    workersEndWithApplication = application;
    qAddPostRoutine([] {
        workersEndWithApplication = nullptr;
        PipeWorkerThreads::stopAll();
    });
}

RPCTransportConnectError connectErrorFor(const PipeOpened &failure)
{
    using Reason = RPCTransportConnectError::Reason;
    switch (failure.errorNumber) {
    case pp::ERROR_FILE_NOT_FOUND:
        return RPCTransportConnectError(Reason::noService, failure.errorNumber);
    case pp::ERROR_ACCESS_DENIED:
        return RPCTransportConnectError(Reason::refusedPeer, failure.errorNumber, failure.peerUid);
    default:
        return RPCTransportConnectError(Reason::other, failure.errorNumber, failure.peerUid);
    }
}

} // namespace

std::shared_ptr<RPCTransport> getRPCTransportCurrentPlatform()
{
    return RPCTransportWindows::create();
}

std::shared_ptr<RPCTransportWindows> RPCTransportWindows::create(Role role, Poster poster)
{
    return std::shared_ptr<RPCTransportWindows>(new RPCTransportWindows(role, std::move(poster)));
}

void RPCTransportWindows::overrideMaxLineLengthForTests(std::size_t length)
{
    overriddenLineLength = length;
}

RPCTransportWindows::RPCTransportWindows(Role role, Poster poster)
    : m_role(role), m_poster(std::move(poster)), m_splitter(lineLimitFor(role))
{
}

RPCTransportWindows::~RPCTransportWindows()
{
    // Unblock and end the workers of a link that is dropped without a stop.
    if (!m_ended)
        failOpening();
}

void RPCTransportWindows::onReceive(std::function<void(const std::string &)> receiver)
{
    m_receivers.push_back(std::move(receiver));
}

void RPCTransportWindows::onDisconnectFromServer(std::function<void()> callback)
{
    m_disconnectCallback = std::move(callback);
}

PipeWorker::Outbox RPCTransportWindows::outboxFor(Side side)
{
    std::weak_ptr<RPCTransportWindows> weak = weak_from_this();
    return [weak, side, poster = m_poster](WorkerMessage message) {
        poster([weak, side, message = std::move(message)] {
            if (auto self = weak.lock()) {
                self->onWorkerMessage(side, message);
            } else if (message.event == "started" && message.handle() >= 1) {
                closePipe(message.handle()); // the transport is gone: nobody else will close it
            }
        });
    };
}

QCoro::Task<void> RPCTransportWindows::start()
{
    auto self = shared_from_this();
    if (m_startOutcome)
        throw std::logic_error("RPCTransportWindows is used for one link only");
    m_startOutcome.emplace();
    Completer<bool> outcome = *m_startOutcome;

    const bool create = m_role == Role::host;
    const auto tx = Config::txPipeName();
    const auto rx = Config::rxPipeName();
    const std::uint64_t link = create ? pp::newLink() : 0;
    endWorkersWithTheApplication();
    m_workers[read] = PipeWorker::spawnPipeThreadRead(outboxFor(read));
    m_workers[write] = PipeWorker::spawnPipeThreadWrite(outboxFor(write));
    m_workers[read]->post({"args", WorkerArgs{create, create ? rx : tx, link}});
    m_workers[write]->post({"args", WorkerArgs{create, create ? tx : rx, link}});

    co_await outcome; // throws the connect error of a failed start
}

void RPCTransportWindows::onWorkerMessage(Side side, const WorkerMessage &message)
{
    const auto &event = message.event;
    if (event == "started") {
        m_started[side] = std::get<PipeOpened>(message.payload);
        if (m_started[read] && m_started[write])
            onStarted();
    } else if (event == "error") {
        if (!m_stopRequested)
            notifyDisconnect();
        if (m_started[side] && m_started[side]->handle >= 1)
            failOpening(); // the host's wait for its client failed
    } else if (event == "ready") {
        m_ready[side] = message.handle();
        if (m_ready[read] && m_ready[write])
            onReady();
    } else if (event == "recv") {
        onChunk(message.text());
    } else if (event == "stop") {
        endLink();
    }
}

void RPCTransportWindows::onStarted()
{
    logger().debug("RPCTransportWindows: Started");
    for (int side : {read, write}) {
        if (m_started[side]->handle < 1) {
            failOpening(std::make_exception_ptr(connectErrorFor(*m_started[side])));
            return;
        }
    }
}

void RPCTransportWindows::failOpening(std::exception_ptr error)
{
    if (m_ended)
        return;
    m_ended = true;
    stopWorkers();
    for (int side : {read, write}) {
        if (m_started[side] && m_started[side]->handle >= 1)
            closePipe(m_started[side]->handle);
    }
    m_handles.clear();
    m_earlyChunks.clear();
    if (m_startOutcome && !m_startOutcome->isCompleted()) {
        if (!error)
            error = std::make_exception_ptr(RPCTransportConnectError(RPCTransportConnectError::Reason::other,
                                                                     pp::ERROR_OPERATION_ABORTED));
        m_startOutcome->fail(error);
    }
}

void RPCTransportWindows::onReady()
{
    if (m_ended)
        return;
    m_handles = {*m_ready[read], *m_ready[write]};
    logger().debug("RPCTransportWindows: Ready");
    if (m_stopRequested) {
        // stop() came while the pipes were still opening: the link never goes live.
        failOpening();
        return;
    }
    m_sendingWorker = m_workers[write].get();
    if (m_readyCallback)
        m_readyCallback();
    m_startOutcome->complete(true);
    // What the peer wrote the moment the link came up is delivered now, in order, after
    // everyone has learned that the link is up.
    for (const auto &chunk : std::exchange(m_earlyChunks, {}))
        onChunk(chunk);
}

void RPCTransportWindows::onChunk(const std::string &chunk)
{
    if (m_ended)
        return;
    if (!m_sendingWorker) {
        m_earlyChunks.push_back(chunk);
        return;
    }
    const std::size_t droppedBefore = m_splitter.droppedLines();
    auto lines = m_splitter.feed(chunk);
    if (m_splitter.droppedLines() != droppedBefore)
        logger().warning("RPCTransportWindows: a line longer than " + std::to_string(lineLimitFor(m_role)) +
                         " bytes was dropped");
    for (auto &line : lines)
        m_pendingLines.push_back(std::move(line));
    deliverPendingLines();
}

void RPCTransportWindows::deliverPendingLines()
{
    QElapsedTimer turn;
    turn.start();
    while (!m_pendingLines.empty()) {
        if (m_ended || m_stopRequested) {
            m_pendingLines.clear();
            return;
        }
        if (turn.elapsed() >= kTurnBudgetMs) {
            if (!m_drainPosted) {
                m_drainPosted = true;
                std::weak_ptr<RPCTransportWindows> weak = weak_from_this();
                m_poster([weak] {
                    if (auto self = weak.lock()) {
                        self->m_drainPosted = false;
                        self->deliverPendingLines();
                    }
                });
            }
            return;
        }
        const std::string line = std::move(m_pendingLines.front());
        m_pendingLines.pop_front();
        if (m_receivers.empty()) {
            logger().error("RPCTransportWindows: onReceive is not yet called");
            continue;
        }
        const auto receivers = m_receivers; // a receiver may stop the link
        for (const auto &receiver : receivers)
            receiver(line);
    }
}

void RPCTransportWindows::endLink()
{
    if (m_ended)
        return;
    m_ended = true;
    logger().debug("RPCTransportWindows: Stopping...");
    // Workers first: a read that the cancel then breaks knows it was let go.
    stopWorkers();
    cancelAllBlockingIo();
    logger().debug("RPCTransportWindows: Stopped I/O threads");
    if (!m_stopRequested)
        notifyDisconnect();
}

void RPCTransportWindows::cancelAllBlockingIo()
{
    for (auto handle : m_handles) {
        logger().debug("RPCTransportWindows: CancelIoEx " + std::to_string(handle));
        closePipe(handle);
    }
    m_handles.clear();
}

void RPCTransportWindows::stopWorkers()
{
    for (auto &worker : m_workers) {
        if (worker)
            worker->stop();
    }
    m_sendingWorker = nullptr;
}

void RPCTransportWindows::notifyDisconnect()
{
    if (!m_disconnectCallback) {
        logger().error("RPCTransportWindows: onDisconnectFromServer is not yet called");
        return;
    }
    m_disconnectCallback();
}

void RPCTransportWindows::send(const std::string &line)
{
    if (!m_sendingWorker) {
        logger().debug("RPCTransportWindows: no sendingThread, ignoring send");
        return;
    }
    m_sendingWorker->post({"send", line});
}

QCoro::Task<void> RPCTransportWindows::stop()
{
    m_stopRequested = true;
    m_receivers.clear();
    // Let the workers go before their I/O is broken, so the read that fails knows it was us.
    stopWorkers();
    cancelAllBlockingIo();
    if (m_startOutcome && !m_startOutcome->isCompleted()) {
        // Still opening: wake a host blocked waiting for its client.
        for (int side : {read, write}) {
            if (m_started[side] && m_started[side]->handle >= 1 && !m_ready[side])
                pp::cancelIoEx(m_started[side]->handle);
        }
    }
    co_return;
}
