// The three node lists of Invisible Access fetched together from quelvaned-sim, end to end:
// request, service, both pipes, envelope, parsing into node records. Also notes the longest
// time the user-interface thread's event loop could not turn while the answers came in.
#include "bench/bench_main.h"
#include "bench/end_to_end/event_loop_stall_monitor.h"
#include "bench/end_to_end/sim_session.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "tests/support/sync_await.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// A slow link takes minutes for the largest network; the benchmark waits for it.
constexpr int kPatienceMs = 600000;

QCoro::Task<std::size_t> fetchThreeLists()
{
    auto &client = RPCClient::instance();
    auto puTask = client.getListSnodes();
    auto masterTask = client.getListMaster();
    auto holoTask = client.getListHolo();
    const auto pu = co_await std::move(puTask);
    const auto master = co_await std::move(masterTask);
    const auto holo = co_await std::move(holoTask);
    co_return pu.size() + master.size() + holo.size();
}

void BM_NodeListsEndToEnd(benchmark::State &state)
{
    SimSession session(static_cast<int>(state.range(0)));
    if (!session.ok()) {
        state.SkipWithError("quelvaned-sim did not start");
        return;
    }
    syncAwait(fetchThreeLists(), kPatienceMs); // warm: the service builds its lists once
    EventLoopStallMonitor stalls;
    double longest = 0;
    std::size_t nodes = 0;
    for (auto _ : state) {
        stalls.restart();
        nodes = syncAwait(fetchThreeLists(), kPatienceMs);
        longest = std::max(longest, stalls.longestStallMs());
    }
    state.counters["records"] = static_cast<double>(nodes);
    state.counters["longest_stall_ms"] = longest;
}
BENCHMARK(BM_NodeListsEndToEnd)->Arg(64)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
