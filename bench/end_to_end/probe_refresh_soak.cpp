// Soak probe: the real client window on the Invisible Access screen against quelvaned-sim
// with a large generated network, refreshing on its own for a while. Every ten seconds it
// prints the fetches completed, the requests still waiting for an answer (the backlog), the
// resident memory and the longest event-loop stall of that interval.
//
//   probe_refresh_soak [--nodes 5000] [--minutes 5] [--period Auto]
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
#include <QFile>
#include <QTest>
#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({"nodes", "size of the generated network", "N", "5000"});
    parser.addOption({"minutes", "how long to watch", "M", "5"});
    parser.addOption({"period", "refresh period text (Auto, 10s, 30s, 1m ...)", "TEXT", "Auto"});
    parser.process(app);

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
    PageRefreshProvider::instance().updateSelectedRefreshPeriod(parser.value("period"));

    EventLoopStallMonitor stalls;
    QElapsedTimer clock;
    clock.start();
    const qint64 endMs = static_cast<qint64>(parser.value("minutes").toDouble() * 60000);
    double worstStall = 0;
    const double startMiB = residentMiB();
    std::printf("%8s %8s %8s %10s %12s\n", "seconds", "fetches", "waiting", "rss_mib", "stall_ms");
    while (clock.elapsed() < endMs) {
        stalls.restart();
        QTest::qWait(10000);
        auto *driver = e.window->findChild<PageRefreshDriver *>();
        const double stall = stalls.longestStallMs();
        worstStall = std::max(worstStall, stall);
        std::printf("%8lld %8d %8zu %10.1f %12.1f\n", clock.elapsed() / 1000,
                    driver ? driver->completedFetches() : -1, RPCClient::instance().waitingRequestCount(),
                    residentMiB(), stall);
        std::fflush(stdout);
    }
    std::printf("memory %.1f -> %.1f MiB, longest stall %.1f ms\n", startMiB, residentMiB(), worstStall);
    return 0;
}
