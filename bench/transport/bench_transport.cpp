// Round trips over the real pipe transport (client and fake service in one process, each
// with its own worker threads) and the line splitter on its own.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_runtime/line_splitter.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/utf16_codec.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"

namespace {

// Back-to-back requests: bounded by the read worker's 10 ms pause after each chunk.
void BM_RequestRoundTrip(benchmark::State &state)
{
    logger().setStandardOutputEnabled(false);
    PrivatePipeDir dir;
    FakeService service;
    service.listen();
    auto &client = RPCClient::instance();
    syncAwait(client.start(getRPCTransportCurrentPlatform()));
    service.waitForClient();
    const Json payload = {{"routeId", 3}, {"padding", std::string(static_cast<std::size_t>(state.range(0)), 'x')}};
    service.onSuccess("get_route", payload);
    for (auto _ : state) {
        Json answer = syncAwait(client._makeRPCRequest(TestRequest(RPCProcedureName::get_route, {{"routeId", 3}})));
        benchmark::DoNotOptimize(answer);
    }
    client.reset();
    state.SetLabel(std::to_string(state.range(0)) + " byte answer");
}
BENCHMARK(BM_RequestRoundTrip)->Arg(16)->Arg(4096)->Unit(benchmark::kMillisecond);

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

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
