// A service that floods the link with 10,000 route-status events (of one running route):
// how many requests the client sends in answer, how long it takes to drain, and whether its
// memory comes back afterwards: resident memory as the system sees it before and after, and
// after the allocator handed its free memory back (malloc_trim) for comparison.
#include "bench/bench_main.h"
#include "bench/end_to_end/resident_memory.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/notification_desktop.h"
#include "tests/shell/holder_states.h"
#include "tests/shell/linked_service.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

void BM_RouteEventFlood(benchmark::State &state)
{
    logger().setStandardOutputEnabled(false);
    PushNotification().setSinkForTests([](const QString &) {});
    const int events = static_cast<int>(state.range(0));
    double requests = 0;
    double before = 0;
    double after = 0;
    double afterTrim = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetHolders();
        LinkedService link;
        const Json route = testRoute(7, UserRouteStatus::ROUTE_ACTIVE).toJson();
        link.service.onSuccess("get_all_routes", {{"routes", Json::array({route})}});
        link.service.onSuccess("get_application_mode", {{"applicationMode", "invisibleAccess"}});
        link.service.onSuccess("get_route", {{"route", route}});
        ServiceInfo info;
        info.ciCommitSHA = Config::CI_COMMIT_SHA();
        syncAwait(GlobalProvider::instance().init(info));
        int delivered = 0;
        RPCClient::instance().routeStatusEvent.subscribe([&](const UserRouteEventArgs *) { ++delivered; });
        const std::size_t asked = link.service.requests().size();
        before = residentMiB();
        state.ResumeTiming();

        for (int i = 0; i < events; ++i)
            link.service.pushEvent({{"type", "UserRouteStatus"}, {"routeId", 7}, {"status", "ROUTE_ACTIVE"}});
        // Drained: every event arrived, then no answer is waited for during a quiet moment.
        const bool drained = QTest::qWaitFor([&] { return delivered == events; }, 600000) &&
                             QTest::qWaitFor(
                                 [&] {
                                     QTest::qWait(50);
                                     return RPCClient::instance().waitingRequestCount() == 0;
                                 },
                                 600000);
        if (!drained)
            state.SkipWithError("the events did not drain");

        state.PauseTiming();
        requests = static_cast<double>(link.service.requests().size() - asked);
        after = residentMiB();
        afterTrim = residentAfterTrimMiB();
        state.ResumeTiming();
    }
    state.counters["requests"] = requests;
    state.counters["rss_before_mib"] = before;
    state.counters["rss_after_mib"] = after;
    state.counters["rss_after_malloc_trim_mib"] = afterTrim;
}
BENCHMARK(BM_RouteEventFlood)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
