#include "quelvane_runtime/pipe_worker.h"

#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/pipe_worker_pacer.h"
#include "quelvane_runtime/pipe_worker_threads.h"
#include "quelvane_runtime/utf16_codec.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

using namespace std::chrono_literals;
namespace pp = pipe_platform;

namespace {

using Inbox = WorkerInbox<WorkerMessage>;

// A read takes whatever has arrived, up to this much.
constexpr std::uint32_t kReadBytes = 1u << 20;
// Text merged into one chunk while paced; past it the worker stops reading and lets the
// pipe hold the rest, so that a fast writer cannot grow the worker's memory without end.
constexpr std::size_t kMaxMergedText = 8u << 20;
// Bytes of queued lines gathered into one write.
constexpr std::size_t kMaxBatchedWrite = 1u << 20;

PipeOpened openFor(const WorkerArgs &args)
{
    PipeOpened opened;
    opened.handle =
        args.create ? pp::createNamedPipe(args.pipeName, args.link) : pp::createFile(args.pipeName);
    if (opened.handle == pp::INVALID_HANDLE_VALUE) {
        opened.errorNumber = pp::getLastError();
        opened.peerUid = args.create ? std::nullopt : pp::getLastPeerUid();
        std::string details = ", lastError = " + std::to_string(opened.errorNumber);
        if (opened.peerUid)
            details += ", peer uid = " + std::to_string(*opened.peerUid);
        logger().error(std::string(args.create ? "Failed to create pipe instance, result = "
                                               : "Failed to CreateFile, result = ") +
                       std::to_string(opened.handle) + details);
    }
    return opened;
}

// Steps shared by both workers: wait for "args", open or create the pipe, report
// "started", wait for the peer, report "ready". Returns the handle, or -1 when the worker
// has to end.
pp::Handle openPipe(Inbox &inbox, const PipeWorker::Outbox &outbox, PipeWorkerThreads::Entry &self,
                    const char *tag)
{
    std::optional<WorkerMessage> first;
    do {
        first = inbox.take();
        if (!first)
            return -1;
    } while (first->event != "args");
    const auto args = std::get<WorkerArgs>(first->payload);

    const PipeOpened opened = openFor(args);
    const pp::Handle handle = opened.handle;
    if (handle != pp::INVALID_HANDLE_VALUE)
        PipeWorkerThreads::holdPipe(self, handle);
    logger().debug(std::string(tag) + " = " + std::to_string(handle) + ", name = " + args.pipeName);
    outbox({"started", opened});
    if (handle == pp::INVALID_HANDLE_VALUE) {
        outbox({"error", {}});
        return -1;
    }
    if (args.create) {
        if (!pp::connectNamedPipe(handle)) {
            // A wait that ends after the worker was let go is our own cancel, not a fault.
            const std::string line =
                std::string(tag) +
                " Failed to ConnectNamedPipe, result = 0, lastError = " + std::to_string(pp::getLastError());
            if (inbox.closed())
                logger().debug(line);
            else
                logger().error(line);
            outbox({"error", {}});
            return -1;
        }
    } else {
        std::this_thread::sleep_for(50ms);
    }
    outbox({"ready", std::int64_t{handle}});
    return handle;
}

void readLoop(const std::shared_ptr<Inbox> &inbox, const PipeWorker::Outbox &outbox,
              PipeWorkerThreads::Entry &self)
{
    const pp::Handle handle = openPipe(*inbox, outbox, self, "pipeRX");
    if (handle < 0)
        return;
    utf16::StreamDecoder decoder;
    std::vector<std::uint8_t> buffer(kReadBytes);
    std::string text; // decoded, not yet handed over
    auto readSome = [&](std::uint32_t atMost) {
        std::uint32_t read = 0;
        if (!pp::readFile(handle, buffer.data(), atMost, &read))
            return false;
        decoder.decodeAppend(buffer.data(), read, text);
        return true;
    };
    ReadPacer pacer;
    for (;;) {
        bool open = readSome(kReadBytes);
        while (open && !pacer.mayPost(ReadPacer::Clock::now())) {
            std::uint32_t available = 0;
            if (text.size() < kMaxMergedText && pp::peekNamedPipe(handle, &available) && available > 0)
                open = readSome(std::min(available, kReadBytes));
            else
                std::this_thread::sleep_for(
                    std::min<ReadPacer::Clock::duration>(pacer.untilNextToken(ReadPacer::Clock::now()), 1ms));
        }
        if (!text.empty()) {
            auto receipt = pacer.posted(ReadPacer::Clock::now());
            outbox({"recv", std::exchange(text, {}), std::move(receipt)});
        }
        if (!open) {
            // The transport lets its workers go before it cancels their I/O, so a read that
            // fails after that is our own close, not a fault.
            const std::string line =
                "pipeRX Read error, result = 0, lastError = " + std::to_string(pp::getLastError());
            if (inbox->closed())
                logger().debug(line);
            else
                logger().error(line);
            outbox({"stop", {}});
            return;
        }
    }
}

void writeLoop(const std::shared_ptr<Inbox> &inbox, const PipeWorker::Outbox &outbox,
               PipeWorkerThreads::Entry &self)
{
    const pp::Handle handle = openPipe(*inbox, outbox, self, "pipeTX");
    if (handle < 0)
        return;
    // Lines queued behind one another go out in one write: whole lines, in order, without
    // a system call per line when the service floods the client with events.
    std::vector<std::uint8_t> bytes;
    while (auto message = inbox->take()) {
        if (message->event != "send")
            continue;
        bytes = utf16::encodeLineLE(message->text());
        while (bytes.size() < kMaxBatchedWrite) {
            auto next = inbox->tryTake();
            if (!next)
                break;
            if (next->event != "send")
                continue;
            const auto more = utf16::encodeLineLE(next->text());
            bytes.insert(bytes.end(), more.begin(), more.end());
        }
        std::uint32_t written = 0;
        if (!pp::writeFile(handle, bytes.data(), static_cast<std::uint32_t>(bytes.size()), &written)) {
            logger().error("pipeTX Failed to send data, result = 0, lastError = " +
                           std::to_string(pp::getLastError()));
            outbox({"stop", {}});
            return; // lines still queued are dropped with the inbox
        }
    }
}

} // namespace

namespace {

using PipeLoop = void (*)(const std::shared_ptr<Inbox> &, const PipeWorker::Outbox &,
                          PipeWorkerThreads::Entry &);

std::shared_ptr<Inbox> spawnPipeThread(PipeLoop loop, PipeWorker::Outbox outbox)
{
    auto inbox = std::make_shared<Inbox>();
    PipeWorkerThreads::start([loop, inbox, outbox = std::move(outbox)](
                                 PipeWorkerThreads::Entry &self) { loop(inbox, outbox, self); },
                             [inbox] { inbox->close(); });
    return inbox;
}

} // namespace

std::unique_ptr<PipeWorker> PipeWorker::spawnPipeThreadRead(Outbox outbox)
{
    return std::unique_ptr<PipeWorker>(new PipeWorker(spawnPipeThread(readLoop, std::move(outbox))));
}

std::unique_ptr<PipeWorker> PipeWorker::spawnPipeThreadWrite(Outbox outbox)
{
    return std::unique_ptr<PipeWorker>(new PipeWorker(spawnPipeThread(writeLoop, std::move(outbox))));
}

PipeWorker::~PipeWorker()
{
    stop();
}

void PipeWorker::post(WorkerMessage message)
{
    m_inbox->post(std::move(message));
}

void PipeWorker::stop()
{
    m_inbox->close();
}
