// The "By node IP" select dialog over a large node pool: the time to open it (built, shown and
// its list drawn once), the time of one keystroke of a filter, and the memory the dialog holds
// while open and what stays after it closed. Each row's label carries its goal.
#include "bench/bench_main.h"
#include "bench/end_to_end/paint_watch.h"
#include "bench/end_to_end/resident_memory.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/utils/country_names.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_app/utils/select_list_view.h"
#include "tests/shell/shell_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <array>
#include <benchmark/benchmark.h>

namespace {

constexpr int kPatienceMs = 600000;

// Countries of the nodes. A name too long for one line makes the list measure every row, the
// slower way, as one such node in a real pool does.
constexpr std::array<const char *, 12> kCountries = {
    "Germany",        "United States", "United Arab Emirates",
    "Chile",          "Japan",         "South Africa",
    "United Kingdom", "New Zealand",   "Saint Vincent and the Grenadines",
    "Netherlands",    "Brazil",        "Singapore"};

// The entries of the "By node IP" list, as RouteConstraintCustomization::selectConstraintByIP
// writes them: the address and, in brackets, the country's name.
QStringList nodeEntries(int count)
{
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::string address = "10." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) +
                                    "." + std::to_string(i % 256);
        const std::string country = kCountries[static_cast<std::size_t>(i) % kCountries.size()];
        entries << QString::fromStdString(address) + QStringLiteral(" (") + countryDisplayName(country) +
                       QLatin1Char(')');
    }
    return entries;
}



void closeDialog(SelectDialog *dialog)
{
    dialog->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString goalFor(int nodes, double openMs, double keystrokeMs, double addedMiB)
{
    if (nodes == 20000) {
        const bool met = openMs < 150 && addedMiB < 20;
        return QStringLiteral("goal: open < 150 ms, added < 20 MiB: %1")
            .arg(QLatin1String(met ? "met" : "MISSED"));
    }
    if (nodes == 100000) {
        // Usable: the dialog comes up within a second and follows typing.
        const bool met = openMs < 1000 && keystrokeMs < 100;
        return QStringLiteral("goal: usable (open < 1 s, keystroke < 100 ms): %1")
            .arg(QLatin1String(met ? "met" : "MISSED"));
    }
    return QStringLiteral("no goal of its own");
}

void BM_SelectDialogByNodeIP(benchmark::State &state)
{
    const int nodes = static_cast<int>(state.range(0));
    static const bool fontsLoaded = registerManropeFont();
    Q_UNUSED(fontsLoaded);
    TestWindow window;
    QCoreApplication::processEvents();
    // The list's viewport, whichever dialog is open.
    PaintWatch watch([](const QObject *watched) {
        const QObject *list = watched->parent();
        return list && list->objectName() == QLatin1String("selectDialog.list");
    });
    // Fonts, icons and the style loaded once, as a running client has them.
    watch.painted = false;
    SelectDialog *warm = showSelectDialog(
        window.screen, [](int) {}, nodeEntries(10), QStringLiteral("Warm"));
    watch.wait(kPatienceMs);
    closeDialog(warm);

    double openMs = 0;
    double keystrokeMs = 0;
    double openMiB = 0;
    double closedMiB = 0;
    for (auto _ : state) {
        const double before = residentMiB();
        SelectDialog *dialog = nullptr;
        {
            // The entries live as long as the dialog, so their memory counts as the dialog's.
            const QStringList entries = nodeEntries(nodes);
            QElapsedTimer timer;
            timer.start();
            watch.painted = false;
            dialog = showSelectDialog(
                window.screen, [](int) {}, entries, QStringLiteral("Select Holonode"));
            if (!watch.wait(kPatienceMs)) {
                state.SkipWithError("the list was never drawn");
                break;
            }
            openMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
        }
        openMiB = residentMiB() - before;

        QElapsedTimer timer;
        timer.start();
        watch.painted = false;
        dialog->view()->setFilterText(QStringLiteral("10.1"));
        if (!watch.wait(kPatienceMs)) {
            state.SkipWithError("the filtered list was never drawn");
            break;
        }
        keystrokeMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;

        closeDialog(dialog);
        closedMiB = residentMiB() - before;
        state.SetIterationTime(openMs / 1000.0);
    }
    qApp->removeEventFilter(&watch);
    state.counters["open_ms"] = openMs;
    state.counters["keystroke_ms"] = keystrokeMs;
    state.counters["open_added_mib"] = openMiB;
    state.counters["closed_added_mib"] = closedMiB;
    state.SetLabel(goalFor(nodes, openMs, keystrokeMs, openMiB).toStdString());
}
BENCHMARK(BM_SelectDialogByNodeIP)
    ->Arg(1000)
    ->Arg(5000)
    ->Arg(20000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
