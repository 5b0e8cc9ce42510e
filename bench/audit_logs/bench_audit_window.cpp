// The audit-log window with a service that keeps a long action log: quelvaned-sim starts with
// N entries in its state, and the real window opens, loads and paints the action-log table, is
// sorted twice and is closed. Figures per size:
//   answer_to_paint_ms  from the page holding the answer to the table painted (goal < 300 ms at 50k)
//   open_to_paint_ms    from the window created (request sent) to the table painted
//   sort_ms             the slower of two header sorts, each until repainted (goal < 150 ms)
//   stall_ms            the longest event-loop stall from open to close (goal < 100 ms)
//   added_mib           resident memory added while open (goal < 40 MiB), without malloc_trim,
//                       and added_trimmed_mib: what the open window itself holds
//   closed_mib          resident memory still added after closing, without and with malloc_trim
//
//   bench_audit_window [--benchmark_filter=BM_AuditWindow/50000]
#include "bench/bench_main.h"
#include "bench/end_to_end/event_loop_stall_monitor.h"
#include "bench/end_to_end/paint_watch.h"
#include "bench/end_to_end/resident_memory.h"
#include "quelvane_app/components/qv_table_view.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/screens/audit_logs/action_logs_screen.h"
#include "quelvane_app/screens/audit_logs/audit_logs_screen.h"
#include "quelvane_app/screens/audit_logs/sort_header.h"
#include "quelvane_runtime/log_desktop.h"
#include "tests/sim/sim_launcher.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <malloc.h>

namespace {

constexpr const char *kCountries[] = {"DE", "FR", "NL", "SE", "CH", "US", "CA", "JP", "SG", "BR"};
constexpr const char *kActions[] = {"ROUTE_CREATED", "ROUTE_STARTED",   "ROUTE_CONNECTED", "ROUTE_STOPPED",
                                    "ROUTE_EDITED",  "ROUTE_REFRESHING", "ROUTE_FAILED",   "ROUTE_DELETED"};
constexpr const char *kUsers[] = {"alice@quelvane.example", "bob@quelvane.example", "carol@quelvane.example"};

// An entry shaped as the service writes them: a route snapshot with its hops, changes and the
// features they touched on edits, the error on failures.
Json actionEntry(int i, qint64 startMs)
{
    const char *action = kActions[i % std::size(kActions)];
    Json hops = Json::object();
    int hop = 0;
    for (const char *role : {"pu1", "pu2", "ps1", "ps2", "pr"})
        hops[role] = Json{{"country", kCountries[(i + hop++) % std::size(kCountries)]}};
    Json route{{"id", std::to_string(100 + i % 40)},
               {"name", "Route " + std::to_string(i % 40) + " office link"},
               {"data_source", i % 3 == 0 ? "eth0" : ""},
               {"data_source_filter", i % 5 == 0 ? "10.0.0.0/8, 192.168.0.0/16" : ""},
               {"route_constraint", hops},
               {"refresh_period", "Off"},
               {"start_on_boot", i % 2 == 0}};
    Json entry{{"timestamp", QDateTime::fromMSecsSinceEpoch(startMs + qint64(i) * 37000, Qt::UTC)
                                 .toString(Qt::ISODateWithMs)
                                 .toStdString()},
               {"level", std::string(action) == "ROUTE_FAILED" ? "ERROR" : "INFO"},
               {"action", action},
               {"route", route},
               {"user", kUsers[i % std::size(kUsers)]},
               {"status", std::string(action) == "ROUTE_FAILED" ? "FAILED" : "SUCCESS"},
               {"connection_mode", i % 4 == 0 ? "services" : "access"}};
    if (std::string(action) == "ROUTE_EDITED") {
        entry["changes"] = Json{{"name", {{"old", "Route"}, {"new", "Route " + std::to_string(i % 40)}}},
                                {"pu1", {{"old", "Automatic"}, {"new", kCountries[i % std::size(kCountries)]}}}};
        entry["impacted_features"] = Json::array({"Name", "Route constraint"});
    }
    if (std::string(action) == "ROUTE_FAILED")
        entry["error"] = "No node answered in the chosen country";
    return entry;
}

// quelvaned-sim on a private pipe directory whose state holds `entries` action-log entries, and
// the client linked to it and signed in.
class LongLogService {
public:
    explicit LongLogService(int entries)
    {
        logger().setStandardOutputEnabled(false);
        // A first start writes a complete state; the log is put into it before the second.
        if (!m_sim.start(m_state.path(), {"--quiet"}))
            return;
        m_sim.stop();
        QFile file(m_state.filePath(QStringLiteral("quelvaned-sim-state.json")));
        if (!file.open(QIODevice::ReadOnly))
            return;
        Json state = Json::parse(file.readAll().toStdString(), nullptr, false);
        file.close();
        if (!state.is_object())
            return;
        Json log = Json::array();
        const qint64 start = QDateTime::currentMSecsSinceEpoch() - qint64(entries) * 37000;
        for (int i = 0; i < entries; ++i)
            log.push_back(actionEntry(i, start));
        state["actionLogs"] = std::move(log);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        file.write(QByteArray::fromStdString(state.dump()));
        file.close();
        state = Json();
        ::malloc_trim(0);
        if (!m_sim.start(m_state.path(), {"--quiet"}, 60000))
            return;
        try {
            auto &client = RPCClient::instance();
            syncAwait(client.start(getRPCTransportCurrentPlatform()));
            syncAwait(client.setToken("qvu-demo-alice-4f1c2a7e"));
            m_ok = true;
        } catch (const std::exception &e) {
            std::fprintf(stderr, "cannot link to quelvaned-sim: %s\n", e.what());
        }
    }
    ~LongLogService()
    {
        RPCClient::instance().reset();
        m_sim.stop();
    }
    bool ok() const { return m_ok; }

private:
    PrivatePipeDir m_pipes;
    QTemporaryDir m_state;
    SimLauncher m_sim;
    bool m_ok = false;
};

double msSince(const QElapsedTimer &clock, qint64 fromNs)
{
    return static_cast<double>(clock.nsecsElapsed() - fromNs) / 1e6;
}

void BM_AuditWindow(benchmark::State &state)
{
    const int entries = static_cast<int>(state.range(0));
    LongLogService service(entries);
    if (!service.ok()) {
        state.SkipWithError("quelvaned-sim did not start with the log");
        return;
    }
    QWidget host;
    host.resize(1400, 900);
    host.show();
    QTest::qWait(50);
    ::malloc_trim(0);
    double addedTrimmed = 0, answerToPaint = 0, openToPaint = 0, sortMs = 0, stall = 0, added = 0, closed = 0, closedTrimmed = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        EventLoopStallMonitor stalls;
        QElapsedTimer clock;
        clock.start();
        QPointer<AuditLogsScreen> window = showAuditLogDialog(&host);
        window->resize(1400, 900);
        ActionLogsScreen *page = window->actionLogs();
        QSignalSpy loaded(page, &ActionLogsScreen::loadFinished);
        if (!loaded.wait(600000)) {
            state.SkipWithError("the action log did not load");
            return;
        }
        const qint64 answered = clock.nsecsElapsed();
        PaintWatch watch(page->table()->viewport());
        if (!watch.wait(60000)) {
            state.SkipWithError("the table was not painted");
            return;
        }
        answerToPaint = msSince(clock, answered);
        openToPaint = msSince(clock, 0);
        if (page->table()->rowCount() != entries)
            state.SkipWithError("the table does not show every entry");

        sortMs = 0;
        for (SortColumn column : {SortColumn::user, SortColumn::route}) {
            watch.painted = false;
            const qint64 tapped = clock.nsecsElapsed();
            QTest::mouseClick(page->header(column), Qt::LeftButton);
            if (!watch.wait(60000))
                state.SkipWithError("the sorted table was not painted");
            sortMs = std::max(sortMs, msSince(clock, tapped));
        }
        added = residentMiB() - before;
        ::malloc_trim(0);
        addedTrimmed = residentMiB() - before;
        window->close();
        if (!QTest::qWaitFor([&] { return window.isNull(); }, 10000))
            state.SkipWithError("the window did not close");
        QTest::qWait(100);
        stall = stalls.longestStallMs();
        closed = residentMiB() - before;
        ::malloc_trim(0);
        closedTrimmed = residentMiB() - before;
    }
    state.counters["answer_to_paint_ms"] = answerToPaint;
    state.counters["open_to_paint_ms"] = openToPaint;
    state.counters["sort_ms"] = sortMs;
    state.counters["stall_ms"] = stall;
    state.counters["added_mib"] = added;
    state.counters["added_trimmed_mib"] = addedTrimmed;
    state.counters["closed_mib"] = closed;
    state.counters["closed_trimmed_mib"] = closedTrimmed;
    if (entries == 50000) {
        std::printf("goals at 50,000 entries: answer_to_paint < 300 ms (%.0f), sort < 150 ms (%.0f), "
                    "stall < 100 ms (%.0f), added < 40 MiB (%.1f), released on close (%.1f)\n",
                    answerToPaint, sortMs, stall, added, closed);
    }
}
BENCHMARK(BM_AuditWindow)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
