#include "quelvane_runtime/pipe_worker.h"

#include <chrono>
#include <thread>

#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/utf16_codec.h"

using namespace std::chrono_literals;
namespace pp = pipe_platform;

namespace {

using Inbox = WorkerInbox<WorkerMessage>;

// Steps shared by both workers: wait for "args", open or create the pipe, report
// "started", wait for the peer, report "ready". Returns the handle, or -1 when the worker
// has to end.
pp::Handle openPipe(Inbox &inbox, const PipeWorker::Outbox &outbox, const char *tag)
{
    std::optional<WorkerMessage> first;
    do {
        first = inbox.take();
        if (!first)
            return -1;
    } while (first->event != "args");
    const auto args = std::get<WorkerArgs>(first->payload);

    const pp::Handle handle = args.create ? pp::createNamedPipe(args.pipeName) : pp::createFile(args.pipeName);
    if (handle == pp::INVALID_HANDLE_VALUE)
        logger().error(std::string(args.create ? "Failed to create pipe instance, result = "
                                               : "Failed to CreateFile, result = ") +
                       std::to_string(handle));
    logger().debug(std::string(tag) + " = " + std::to_string(handle) + ", name = " + args.pipeName);
    outbox({"started", std::int64_t{handle}});
    if (handle == pp::INVALID_HANDLE_VALUE) {
        outbox({"error", {}});
        return -1;
    }
    if (args.create) {
        if (!pp::connectNamedPipe(handle)) {
            logger().error(std::string(tag) + " Failed to ConnectNamedPipe, result = 0");
            outbox({"error", {}});
            return -1;
        }
    } else {
        std::this_thread::sleep_for(50ms);
    }
    outbox({"ready", std::int64_t{handle}});
    return handle;
}

void readLoop(std::shared_ptr<Inbox> inbox, PipeWorker::Outbox outbox)
{
    const pp::Handle handle = openPipe(*inbox, outbox, "pipeRX");
    if (handle < 0)
        return;
    utf16::StreamDecoder decoder;
    std::uint8_t buffer[2048];
    for (;;) {
        std::uint32_t read = 0;
        if (!pp::readFile(handle, buffer, 1024, &read)) {
            logger().error("pipeRX Read error, result = 0, lastError = " + std::to_string(pp::getLastError()));
            outbox({"stop", {}});
            return;
        }
        std::string chunk = decoder.decode(buffer, read);
        if (!chunk.empty())
            outbox({"recv", std::move(chunk)});
        std::this_thread::sleep_for(10ms);
    }
}

void writeLoop(std::shared_ptr<Inbox> inbox, PipeWorker::Outbox outbox)
{
    const pp::Handle handle = openPipe(*inbox, outbox, "pipeTX");
    if (handle < 0)
        return;
    bool failed = false;
    while (auto message = inbox->take()) {
        if (message->event != "send" || failed)
            continue;
        const auto bytes = utf16::encodeLE(message->text() + "\r\n");
        std::uint32_t written = 0;
        if (!pp::writeFile(handle, bytes.data(), static_cast<std::uint32_t>(bytes.size()), &written)) {
            logger().error("pipeTX Failed to send data, result = 0");
            outbox({"stop", {}});
            failed = true;  // lines still queued are dropped
        }
    }
}

}  // namespace

std::unique_ptr<PipeWorker> PipeWorker::spawnPipeThreadRead(Outbox outbox)
{
    auto inbox = std::make_shared<Inbox>();
    std::thread(readLoop, inbox, std::move(outbox)).detach();
    return std::unique_ptr<PipeWorker>(new PipeWorker(inbox));
}

std::unique_ptr<PipeWorker> PipeWorker::spawnPipeThreadWrite(Outbox outbox)
{
    auto inbox = std::make_shared<Inbox>();
    std::thread(writeLoop, inbox, std::move(outbox)).detach();
    return std::unique_ptr<PipeWorker>(new PipeWorker(inbox));
}

PipeWorker::~PipeWorker() { stop(); }

void PipeWorker::post(WorkerMessage message) { m_inbox->post(std::move(message)); }

void PipeWorker::stop() { m_inbox->close(); }
