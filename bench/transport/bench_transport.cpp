// Round trips over the real pipe transport (client and fake service in one process, each
// with its own worker threads), set against a raw Unix-socket ping-pong of the same bytes;
// throughput of one long line and of a burst of events; the line splitter on its own.
#include "bench/bench_main.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/line_splitter.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/pipe_platform.h"
#include "quelvane_runtime/rpc_desktop_windows.h"
#include "quelvane_runtime/utf16_codec.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include <stdexcept>
#include "tests/support/sync_await.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// An envelope line like the client's requests and like an answer carrying `padding` bytes.
std::string requestLine()
{
    return R"({"reqId":"6f0d3c1e-2b7a-4c1e-9d3f-0a1b2c3d4e5f","type":"procedure","procedure":"get_route","data":{"routeId":3}})";
}

std::string answerLine(std::size_t padding)
{
    return Json{{"reqId", "6f0d3c1e-2b7a-4c1e-9d3f-0a1b2c3d4e5f"},
                {"type", "procedure"},
                {"data", {{"routeId", 3}, {"padding", std::string(padding, 'x')}}}}
        .dump();
}

std::string eventLine(int n)
{
    return Json{{"reqId", "event"},
                {"type", "event"},
                {"data", {{"type", "UserRouteStatus"}, {"routeId", n}, {"status", "ROUTE_ACTIVE"}}}}
        .dump();
}

void runEventsUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool readExactly(int fd, std::vector<std::uint8_t> &buffer, std::size_t size)
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, buffer.data() + got, size - got);
        if (n <= 0)
            return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const std::vector<std::uint8_t> &bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + sent, bytes.size() - sent);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// The floor for a round trip: the same UTF-16 bytes over a bare socket pair, one thread
// answering, nothing else in the way.
class RawPingPong {
public:
    explicit RawPingPong(std::size_t padding)
        : m_request(utf16::encodeLineLE(requestLine())), m_answer(utf16::encodeLineLE(answerLine(padding)))
    {
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_fds);
        m_echo = std::thread([this] {
            std::vector<std::uint8_t> buffer(m_request.size());
            while (readExactly(m_fds[1], buffer, m_request.size()) && writeAll(m_fds[1], m_answer)) {
            }
        });
        m_buffer.resize(m_answer.size());
    }
    ~RawPingPong()
    {
        ::shutdown(m_fds[0], SHUT_RDWR);
        m_echo.join();
        ::close(m_fds[0]);
        ::close(m_fds[1]);
    }
    void roundTrip()
    {
        if (!writeAll(m_fds[0], m_request) || !readExactly(m_fds[0], m_buffer, m_answer.size()))
            throw std::runtime_error("the socket pair broke");
    }

private:
    std::vector<std::uint8_t> m_request;
    std::vector<std::uint8_t> m_answer;
    std::vector<std::uint8_t> m_buffer;
    int m_fds[2] = {-1, -1};
    std::thread m_echo;
};

// The service's end at the byte level: one thread reads each request off the pipe and
// writes the answer bytes back, as the raw ping-pong's echo does, so that what is measured
// against the floor is the client's transport alone.
class RawEchoHost {
public:
    RawEchoHost(std::size_t requestBytes, std::vector<std::uint8_t> answer) : m_answer(std::move(answer))
    {
        namespace pp = pipe_platform;
        const auto link = pp::newLink();
        m_tx = pp::createNamedPipe(Config::txPipeName(), link);
        m_rx = pp::createNamedPipe(Config::rxPipeName(), link);
        m_acceptTx = std::thread([this] { pp::connectNamedPipe(m_tx); });
        m_echo = std::thread([this, requestBytes] {
            if (!pp::connectNamedPipe(m_rx))
                return;
            m_acceptTx.join();
            std::vector<std::uint8_t> buffer(requestBytes);
            for (;;) {
                for (std::uint32_t got = 0, n = 0; got < requestBytes; got += n) {
                    if (!pp::readFile(m_rx, buffer.data() + got,
                                      static_cast<std::uint32_t>(requestBytes - got), &n))
                        return;
                }
                std::uint32_t written = 0;
                pp::writeFile(m_tx, m_answer.data(), static_cast<std::uint32_t>(m_answer.size()), &written);
            }
        });
    }
    ~RawEchoHost()
    {
        for (auto handle : {m_tx, m_rx}) {
            pipe_platform::cancelIoEx(handle);
            pipe_platform::closeHandle(handle);
        }
        m_echo.join();
        if (m_acceptTx.joinable())
            m_acceptTx.join();
    }

private:
    std::vector<std::uint8_t> m_answer;
    std::int64_t m_tx = -1;
    std::int64_t m_rx = -1;
    std::thread m_acceptTx;
    std::thread m_echo;
};

// The pipes hosted in a private directory for the lifetime of the object.
class HostedPipes {
public:
    HostedPipes()
    {
        logger().setStandardOutputEnabled(false);
        pipe_platform::prepareNamedPipe(Config::txPipeName());
        pipe_platform::prepareNamedPipe(Config::rxPipeName());
    }
    ~HostedPipes()
    {
        pipe_platform::releaseNamedPipe(Config::txPipeName());
        pipe_platform::releaseNamedPipe(Config::rxPipeName());
    }

private:
    PrivatePipeDir m_dir;
};

std::shared_ptr<RPCTransportWindows> startedClient()
{
    auto client = RPCTransportWindows::create();
    client->onDisconnectFromServer([] {});
    syncAwait(client->start());
    return client;
}

// A host and a client transport linked in this process, each with its own workers.
class LinkedTransports {
public:
    LinkedTransports()
    {
        host->onDisconnectFromServer([] {});
        [](std::shared_ptr<RPCTransportWindows> t) -> QCoro::Task<void> { co_await t->start(); }(host);
        client = startedClient();
        runEventsUntil([this] { return host->isReady(); });
    }
    ~LinkedTransports()
    {
        syncAwait(client->stop());
        syncAwait(host->stop());
    }

    HostedPipes pipes;
    std::shared_ptr<RPCTransportWindows> host = RPCTransportWindows::create(RPCTransportWindows::Role::host);
    std::shared_ptr<RPCTransportWindows> client;
};

// Round trips through `client`, each right after one raw ping-pong of the same bytes, so
// that both see the same machine at the same moment. Times the transport's trips only;
// "raw_us" is the mean raw trip and "x_raw" the transport's time against it.
void timeAgainstRaw(benchmark::State &state, RPCTransportWindows &client, std::size_t padding)
{
    using Clock = std::chrono::steady_clock;
    RawPingPong raw(padding);
    std::size_t received = 0;
    client.onReceive([&](const std::string &) { ++received; });
    Clock::duration rawTotal{};
    Clock::duration transportTotal{};
    for (auto _ : state) {
        const auto rawStart = Clock::now();
        raw.roundTrip();
        const auto start = Clock::now();
        const std::size_t target = received + 1;
        client.send(requestLine());
        runEventsUntil([&] { return received >= target; });
        const auto end = Clock::now();
        rawTotal += start - rawStart;
        transportTotal += end - start;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    const double rawEach = std::chrono::duration<double>(rawTotal).count() / state.iterations();
    state.counters["raw_us"] = rawEach * 1e6;
    state.counters["x_raw"] =
        std::chrono::duration<double>(transportTotal).count() / state.iterations() / rawEach;
    state.SetLabel(std::to_string(padding) + " byte answer");
}

void BM_RawSocketRoundTrip(benchmark::State &state)
{
    RawPingPong raw(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        raw.roundTrip();
    state.SetLabel(std::to_string(state.range(0)) + " byte answer");
}
BENCHMARK(BM_RawSocketRoundTrip)->Arg(16)->Arg(4096)->Unit(benchmark::kMicrosecond);

// The client's transport against a service that answers at the byte level.
void BM_TransportRoundTrip(benchmark::State &state)
{
    const auto padding = static_cast<std::size_t>(state.range(0));
    HostedPipes pipes;
    RawEchoHost echo(utf16::encodeLineLE(requestLine()).size(), utf16::encodeLineLE(answerLine(padding)));
    auto client = startedClient();
    timeAgainstRaw(state, *client, padding);
    syncAwait(client->stop());
}
BENCHMARK(BM_TransportRoundTrip)->Arg(16)->Arg(4096)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Both ends through the transport (the stand-in service's host and the client), both in
// this process and on its one event loop.
void BM_LinkedTransportsRoundTrip(benchmark::State &state)
{
    const auto padding = static_cast<std::size_t>(state.range(0));
    LinkedTransports link;
    const std::string answer = answerLine(padding);
    link.host->onReceive([&](const std::string &) { link.host->send(answer); });
    timeAgainstRaw(state, *link.client, padding);
}
BENCHMARK(BM_LinkedTransportsRoundTrip)->Arg(16)->Arg(4096)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One 5 MB line from the service to the client.
void BM_TransportLongLine(benchmark::State &state)
{
    LinkedTransports link;
    const std::string line = answerLine(5u << 20);
    std::size_t received = 0;
    link.client->onReceive([&](const std::string &) { ++received; });
    for (auto _ : state) {
        const std::size_t target = received + 1;
        link.host->send(line);
        runEventsUntil([&] { return received >= target; });
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}
BENCHMARK(BM_TransportLongLine)->Unit(benchmark::kMillisecond)->UseRealTime();

// 10,000 event lines sent at once by the service, until the client has them all.
void BM_TransportEventBurst(benchmark::State &state)
{
    LinkedTransports link;
    std::vector<std::string> events;
    for (int i = 0; i < 10000; ++i)
        events.push_back(eventLine(i));
    std::size_t received = 0;
    link.client->onReceive([&](const std::string &) { ++received; });
    for (auto _ : state) {
        const std::size_t target = received + events.size();
        for (const auto &event : events)
            link.host->send(event);
        runEventsUntil([&] { return received >= target; });
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * events.size()));
}
BENCHMARK(BM_TransportEventBurst)->Unit(benchmark::kMillisecond)->UseRealTime();

// Back-to-back requests through the client object and a fake service.
void BM_RequestRoundTrip(benchmark::State &state)
{
    logger().setStandardOutputEnabled(false);
    PrivatePipeDir dir;
    FakeService service;
    service.listen();
    auto &client = RPCClient::instance();
    syncAwait(client.start(getRPCTransportCurrentPlatform()));
    service.waitForClient();
    const Json payload = {{"routeId", 3},
                          {"padding", std::string(static_cast<std::size_t>(state.range(0)), 'x')}};
    service.onSuccess("get_route", payload);
    for (auto _ : state) {
        Json answer =
            syncAwait(client._makeRPCRequest(TestRequest(RPCProcedureName::get_route, {{"routeId", 3}})));
        benchmark::DoNotOptimize(answer);
    }
    client.reset();
    state.SetLabel(std::to_string(state.range(0)) + " byte answer");
}
BENCHMARK(BM_RequestRoundTrip)->Arg(16)->Arg(4096)->Unit(benchmark::kMicrosecond);

// One request on an idle link (the workers' pauses have passed): the latency a user sees.
void BM_RequestLatencyOnIdleLink(benchmark::State &state)
{
    logger().setStandardOutputEnabled(false);
    PrivatePipeDir dir;
    FakeService service;
    service.listen();
    auto &client = RPCClient::instance();
    syncAwait(client.start(getRPCTransportCurrentPlatform()));
    service.waitForClient();
    service.onSuccess("get_token", {{"token", nullptr}});
    for (auto _ : state) {
        state.PauseTiming();
        QEventLoop idle;
        QTimer::singleShot(15, &idle, &QEventLoop::quit);
        idle.exec();
        state.ResumeTiming();
        Json answer = syncAwait(client._makeRPCRequest(TestRequest(RPCProcedureName::get_token)));
        benchmark::DoNotOptimize(answer);
    }
    client.reset();
}
BENCHMARK(BM_RequestLatencyOnIdleLink)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_LineSplitter(benchmark::State &state)
{
    // 1 MB of 200-character lines cut into 512-character chunks, as the read worker hands them over.
    std::string text;
    while (text.size() < (1u << 20))
        text += std::string(198, 'a') + "\r\n";
    std::vector<std::string> chunks;
    for (std::size_t i = 0; i < text.size(); i += 512)
        chunks.push_back(text.substr(i, 512));
    for (auto _ : state) {
        LineSplitter splitter;
        std::size_t lines = 0;
        for (const auto &chunk : chunks)
            lines += splitter.feed(chunk).size();
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LineSplitter)->Unit(benchmark::kMillisecond);

void BM_Utf16Decode(benchmark::State &state)
{
    const auto bytes = utf16::encodeLE(std::string(1 << 20, 'a') + "zażółć");
    for (auto _ : state) {
        utf16::StreamDecoder decoder;
        std::size_t total = 0;
        for (std::size_t i = 0; i < bytes.size(); i += 1024)
            total += decoder.decode(bytes.data() + i, std::min<std::size_t>(1024, bytes.size() - i)).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Utf16Decode)->Unit(benchmark::kMillisecond);

void BM_Utf16Encode(benchmark::State &state)
{
    const std::string text = std::string(1 << 20, 'a') + "zażółć";
    for (auto _ : state) {
        auto bytes = utf16::encodeLE(text);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Utf16Encode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
