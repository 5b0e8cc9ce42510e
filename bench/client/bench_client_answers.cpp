// What a big answer costs the user-interface thread: from the line the transport hands over,
// through the envelope reader, the method channel, the link-traffic log and the response
// parser, to the finished node records. The pipes are left out (an in-process transport hands
// the line over), so the numbers are the client's own.
#include "bench/bench_main.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_runtime/log_desktop.h"
#include "tests/support/fake_service.h"
#include "tests/support/sync_await.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

// A node as the service lists it, with the members the client does not read.
Json node(int i)
{
    const std::string address = "10." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) +
                                "." + std::to_string(i % 256);
    return Json{{"_id", "65f1c0de" + std::to_string(1000000 + i)},
                {"address", address},
                {"masterCompatible", i % 3 == 0},
                {"status", {{"active", true}, {"load", i % 100}, {"lastSeen", "2025-03-07T10:00:00.000Z"}}},
                {"location",
                 {{"country", i % 2 ? "Germany" : "United States"},
                  {"continent", i % 2 ? "Europe" : "North America"},
                  {"city", i % 2 ? "Frankfurt" : "Ashburn"},
                  {"lat", 50.1109 + i * 1e-4},
                  {"lng", 8.6821 - i * 1e-4}}},
                {"version", "4.2.1"}};
}

// The answer line without its identifier, split where the identifier goes.
struct AnswerLine {
    std::string head = R"({"reqId":")";
    std::string tail;
};

AnswerLine nodeListLine(int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(node(i));
    AnswerLine line;
    line.tail = R"(","type":"procedure","data":)" + Json{{"list", std::move(list)}}.dump() + "}";
    return line;
}

void BM_NodeListAnswerOnTheUserInterfaceThread(benchmark::State &state)
{
    // The log is formatted as in the client; only the terminal is spared the lines.
    logger().setStandardOutputEnabled(false);
    const int count = static_cast<int>(state.range(0));
    const AnswerLine answer = nodeListLine(count);
    auto transport = std::make_shared<InProcessTransport>();
    auto &client = RPCClient::instance();
    syncAwait(client.start(transport));
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto task = client.getListSnodes();
        const std::string reqId = Json::parse(transport->sent().back())["reqId"];
        const std::string line = answer.head + reqId + answer.tail;
        bytes = line.size();
        state.ResumeTiming();
        transport->deliver(line);
        const std::vector<QuelvaneNode> nodes = syncAwait(std::move(task));
        if (nodes.size() != static_cast<std::size_t>(count))
            state.SkipWithError("the answer lost nodes");
    }
    client.reset();
    state.SetLabel(std::to_string(count) + " nodes, " + std::to_string(bytes / 1024) + " KiB line");
}
BENCHMARK(BM_NodeListAnswerOnTheUserInterfaceThread)->Arg(100)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
