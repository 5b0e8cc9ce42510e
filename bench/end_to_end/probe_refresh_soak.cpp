// Soak probe: the real client window on the Invisible Access screen against quelvaned-sim
// with a large generated network, refreshing on its own for a while. Every ten seconds it
// prints the fetches completed, the requests still waiting for an answer (the backlog), the
// resident memory and the longest event-loop stall of that interval. At the end it sets the
// resident memory after the first load beside its value at one minute and at the end, against
// the goal that it stays within 10 % of its value after the first load. Resident memory is read
// as the system sees it, never after a malloc_trim (which the client does not do); the trimmed
// figure is printed once, at the very end, for comparison only.
//
//   probe_refresh_soak [--nodes 5000] [--minutes 10] [--period 10s]
//
// --period takes the refresh menu's texts: Off, Auto (30 seconds), 10s, 30s, 1m, 5m, 10m, 20m.
#include "bench/end_to_end/event_loop_stall_monitor.h"
#include "bench/end_to_end/resident_memory.h"
#include "quelvane_app/main_app/main_app_on_desktop.h"
#include "quelvane_app/providers/page_refresh_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "tests/shell/end_to_end_session.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

constexpr double kGrowthAllowed = 0.10;
constexpr int kSampleMs = 10000;

int completedFetches(const EndToEnd &e)
{
    const auto *driver = e.window->findChild<PageRefreshDriver *>();
    return driver ? driver->completedFetches() : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"nodes", "size of the generated network", "N", "5000"});
    parser.addOption({"minutes", "how long to watch", "M", "10"});
    parser.addOption({"period", "refresh period text (Off, Auto, 10s, 30s, 1m, 5m, 10m, 20m)", "TEXT", "10s"});
    parser.process(app);
    const QString period = parser.value("period");
    if (!PageRefreshProvider::refreshPeriodTexts().contains(period)) {
        std::fprintf(stderr, "--period takes one of: %s\n",
                     qPrintable(PageRefreshProvider::refreshPeriodTexts().join(QStringLiteral(", "))));
        return 2;
    }

    prepareEndToEndRun(endToEndTimings());
    EndToEnd e;
    if (!e.startSim({"--nodes", parser.value("nodes")})) {
        std::fprintf(stderr, "quelvaned-sim did not start\n");
        return 1;
    }
    e.openWindow();
    if (!signInWithPassword(e, QStringLiteral("alice@quelvane.example"), 120000)) {
        std::fprintf(stderr, "sign-in did not reach Invisible Access\n");
        return 1;
    }
    PageRefreshProvider::instance().updateSelectedRefreshPeriod(period);
    if (!QTest::qWaitFor([&] { return completedFetches(e) >= 1; }, 120000)) {
        std::fprintf(stderr, "the first load of the node lists did not finish\n");
        return 1;
    }
    // What the first load left behind, once its answers were handed on and drawn.
    QTest::qWait(500);
    const double firstLoadMiB = residentMiB();
    std::printf("nodes %s, refresh period %s, resident memory after the first load %.1f MiB\n",
                qPrintable(parser.value("nodes")), qPrintable(period), firstLoadMiB);

    EventLoopStallMonitor stalls;
    QElapsedTimer clock;
    clock.start();
    const qint64 endMs = static_cast<qint64>(parser.value("minutes").toDouble() * 60000);
    double worstStall = 0;
    double lastMiB = firstLoadMiB;
    std::optional<double> oneMinuteMiB;
    std::printf("%8s %8s %8s %10s %12s\n", "seconds", "fetches", "waiting", "rss_mib", "stall_ms");
    while (clock.elapsed() < endMs) {
        stalls.restart();
        QTest::qWait(kSampleMs);
        const double stall = stalls.longestStallMs();
        worstStall = std::max(worstStall, stall);
        lastMiB = residentMiB();
        if (!oneMinuteMiB && clock.elapsed() >= 60000)
            oneMinuteMiB = lastMiB;
        std::printf("%8lld %8d %8zu %10.1f %12.1f\n", clock.elapsed() / 1000, completedFetches(e),
                    RPCClient::instance().waitingRequestCount(), lastMiB, stall);
        std::fflush(stdout);
    }
    const double endMinutes = static_cast<double>(clock.elapsed()) / 60000.0;
    const double growth = firstLoadMiB > 0 ? lastMiB / firstLoadMiB - 1.0 : 0;
    std::printf("\nrss after the first load   %8.1f MiB\n", firstLoadMiB);
    if (oneMinuteMiB)
        std::printf("rss at 1 minute            %8.1f MiB (%+.1f %%)\n", *oneMinuteMiB,
                    100.0 * (*oneMinuteMiB / firstLoadMiB - 1.0));
    std::printf("rss at %4.1f minutes        %8.1f MiB (%+.1f %%)\n", endMinutes, lastMiB, 100.0 * growth);
    std::printf("rss after malloc_trim      %8.1f MiB (for comparison only)\n", residentAfterTrimMiB());
    std::printf("longest stall              %8.1f ms\n", worstStall);
    std::printf("goal: resident memory within 10 %% of its value after the first load: %s\n",
                std::abs(growth) <= kGrowthAllowed ? "PASS" : "FAIL");
    return 0;
}
