/*
 * Times the parsing of two synthetic answers, built from an index alone so that every run sees the
 * same text. Each answer is timed twice, once through Json::parse and the response's fromJson and
 * once through Json::parse alone, so the gap between the two timings approximates the cost of
 * building the records.
 */
#include "quelvane_shared/procedures_logs.h"
#include "quelvane_shared/procedures_routes.h"

#include <benchmark/benchmark.h>
#include <string>

// The two largest answers the client reads: a full node list and a long action log, each
// measured from the answer's text (what the link hands over) to the finished records.

namespace {

std::string nodeListAnswer(int count)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        list.push_back(Json{{"_id", "node-" + std::to_string(i)},
                            {"address", "10." + std::to_string(i / 65536) + "." +
                                            std::to_string(i / 256 % 256) + "." + std::to_string(i % 256)},
                            {"masterCompatible", i % 3 == 0},
                            {"status", {{"active", true}, {"load", i % 100}}},
                            {"location",
                             {{"country", "FR"},
                              {"continent", "Europe"},
                              {"lat", 48.85 + i * 1e-4},
                              {"lng", 2.35 - i * 1e-4},
                              {"city", "Paris"}}},
                            {"version", "4.2.1"}});
    }
    return Json{{"list", std::move(list)}}.dump();
}

std::string actionLogAnswer(int count)
{
    // Parsed once, before the loop, and copied into each entry.
    const Json hops =
        Json::parse(R"({"pu1":{},"pu2":{},"ps1":{"country":"DE"},"ps2":{},"pr":{"ip":"9.9.9.9"}})");
    Json logs = Json::array();
    for (int i = 0; i < count; ++i) {
        Json entry{{"timestamp", "2024-05-01T10:00:00.000Z"},
                   {"level", i % 10 == 0 ? "ERROR" : "INFO"},
                   {"action", i % 2 ? "ROUTE_STARTED" : "ROUTE_EDITED"},
                   {"route",
                    {{"id", i},
                     {"name", "route " + std::to_string(i)},
                     {"data_source", "network_interface_eth0"},
                     {"route_constraint", hops},
                     {"refresh_period", "1h"}}},
                   {"user", "ann@example.org"},
                   {"status", "SUCCESS"},
                   {"connection_mode", i % 2 ? "access" : "services"}};
        // Even entries are edits and carry a change record, odd ones are starts without the key,
        // so 10,000 entries exercise both shapes 5,000 times each.
        if (i % 2 == 0)
            entry["changes"] = Json{{"refresh_period", {{"old", "Off"}, {"new", "1h"}}}};
        logs.push_back(std::move(entry));
    }
    return Json{{"actionLogs", std::move(logs)}}.dump();
}

// Callers name Response explicitly because it cannot be deduced from a lambda; once it is fixed, a
// lambda without captures converts to the function pointer.
template <typename Response>
void parseAnswer(benchmark::State &state, const std::string &text, std::size_t (*count)(const Response &))
{
    for (auto _ : state) {
        // The record is local to the iteration, so its destruction is timed along with the
        // parsing.
        const Response response = Response::fromJson(Json::parse(text));
        benchmark::DoNotOptimize(count(response));
    }
    // Counts the JSON text's bytes, not the size of the records in memory.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_NodeList5000(benchmark::State &state)
{
    // Static because the library may call this function several times while it settles on an
    // iteration count; the text is then built only on the first call.
    static const std::string text = nodeListAnswer(5000);
    parseAnswer<PGetNodeListResponse>(state, text,
                                      [](const PGetNodeListResponse &r) { return r.list.size(); });
}

void BM_ActionLog10000(benchmark::State &state)
{
    static const std::string text = actionLogAnswer(10000);
    parseAnswer<PGetActionLogResponse>(state, text,
                                       [](const PGetActionLogResponse &r) { return r.actionLogs.size(); });
}

// The JSON decoding alone, to tell it apart from building the records.
void BM_NodeList5000JsonOnly(benchmark::State &state)
{
    // A separate copy from the one in BM_NodeList5000, but equal to it, since the generator gets
    // the same count.
    static const std::string text = nodeListAnswer(5000);
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text).size());
}

void BM_ActionLog10000JsonOnly(benchmark::State &state)
{
    static const std::string text = actionLogAnswer(10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(Json::parse(text).size());
}

} // namespace

BENCHMARK(BM_NodeList5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NodeList5000JsonOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActionLog10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ActionLog10000JsonOnly)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
