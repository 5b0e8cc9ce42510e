// Soak probe: the real client window on the Invisible Access screen against quelvaned-sim
// with a large generated network, refreshing on its own for a while. Every ten seconds it
// prints the fetches completed, the requests still waiting for an answer (the backlog), the
// resident memory (now, and the lowest and highest of the ten seconds, read four times a
// second) and the longest event-loop stall of that interval. At the end it sets the resident
// memory after the first load beside its values at one minute and at the end, against the goal
// that it stays within 10 % of its value after the first load. A refresh holds the old lists and
// the new ones side by side for a moment: the goal takes the memory between refreshes, the
// highest reading is shown beside it. Resident memory is read as the system sees it, never
// after a malloc_trim of the probe's own; the trimmed figure is printed once, at the very end,
// for comparison only.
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
#include <limits>
#include <optional>

namespace {

constexpr double kGrowthAllowed = 0.10;
// One row of the table.
constexpr int kSampleMs = 10000;
// How often the resident memory is read within a row.
constexpr int kPollMs = 250;
// After the first load, the wait before its memory is read.
constexpr int kSettleMs = 5000;

// The resident memory over one row: its lowest reading (between two refreshes), its highest
// (while a refresh's old and new lists are both held) and its last.
struct Range {
    double low = std::numeric_limits<double>::max();
    double high = 0;
    double now = 0;
    void add(double mib)
    {
        low = std::min(low, mib);
        high = std::max(high, mib);
        now = mib;
    }
};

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
    // What the first load left behind, right after it was drawn and once the client had a quiet
    // moment (the refreshes come every period; the first of them is still ahead).
    QTest::qWait(500);
    const double firstLoadPeakMiB = residentMiB();
    QTest::qWait(kSettleMs - 500);
    const double firstLoadMiB = residentMiB();
    std::printf("nodes %s, refresh period %s, resident memory after the first load %.1f MiB "
                "(%.1f MiB right after it)\n",
                qPrintable(parser.value("nodes")), qPrintable(period), firstLoadMiB, firstLoadPeakMiB);

    EventLoopStallMonitor stalls;
    QElapsedTimer clock;
    clock.start();
    const qint64 endMs = static_cast<qint64>(parser.value("minutes").toDouble() * 60000);
    double worstStall = 0;
    Range last;
    std::optional<Range> oneMinute;
    std::printf("%8s %8s %8s %10s %10s %10s %10s\n", "seconds", "fetches", "waiting", "rss_mib", "low_mib",
                "high_mib", "stall_ms");
    while (clock.elapsed() < endMs) {
        stalls.restart();
        Range range;
        const qint64 rowEnd = clock.elapsed() + kSampleMs;
        while (clock.elapsed() < rowEnd) {
            QTest::qWait(kPollMs);
            range.add(residentMiB());
        }
        const double stall = stalls.longestStallMs();
        worstStall = std::max(worstStall, stall);
        last = range;
        if (!oneMinute && clock.elapsed() >= 60000)
            oneMinute = range;
        std::printf("%8lld %8d %8zu %10.1f %10.1f %10.1f %10.1f\n", clock.elapsed() / 1000, completedFetches(e),
                    RPCClient::instance().waitingRequestCount(), range.now, range.low, range.high, stall);
        std::fflush(stdout);
    }
    const auto change = [firstLoadMiB](double mib) { return 100.0 * (mib / firstLoadMiB - 1.0); };
    const auto report = [&](const char *when, const Range &range) {
        std::printf("rss %-22s %8.1f MiB (%+.1f %%) between refreshes, %.1f MiB (%+.1f %%) at most\n", when,
                    range.low, change(range.low), range.high, change(range.high));
    };
    std::printf("\nrss after the first load   %8.1f MiB (%.1f MiB right after it)\n", firstLoadMiB, firstLoadPeakMiB);
    if (oneMinute)
        report("at 1 minute", *oneMinute);
    const QByteArray atEnd = QStringLiteral("at %1 minutes").arg(static_cast<double>(clock.elapsed()) / 60000.0, 0, 'f', 1).toLatin1();
    report(atEnd.constData(), last);
    std::printf("rss after malloc_trim      %8.1f MiB (for comparison only)\n", residentAfterTrimMiB());
    std::printf("longest stall              %8.1f ms\n", worstStall);
    std::printf("goal: resident memory within 10 %% of its value after the first load: %s "
                "(between refreshes at the end: %+.1f %%)\n",
                std::abs(change(last.low)) <= 100.0 * kGrowthAllowed ? "PASS" : "FAIL", change(last.low));
    return 0;
}
