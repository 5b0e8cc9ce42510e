// The "By node IP" select dialog over a large node pool: the time to open it (built, shown and
// its list drawn once), the time of one keystroke of a filter, and the memory the dialog holds
// while open and what stays after it closed; then typing into its filter field, as a person
// does, over 20,000 nodes with their search terms. Each row's label carries its goal.
#include "bench/bench_main.h"
#include "bench/end_to_end/paint_watch.h"
#include "bench/end_to_end/resident_memory.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_input.h"
#include "quelvane_app/utils/country_names.h"
#include "quelvane_app/utils/search_terms.h"
#include "quelvane_app/utils/select_dialog.h"
#include "quelvane_app/utils/select_list_view.h"
#include "quelvane_models/quelvane_node.h"
#include "tests/shell/shell_test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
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
std::string nodeAddress(int i)
{
    return "10." + std::to_string(i / 65536) + "." + std::to_string(i / 256 % 256) + "." +
           std::to_string(i % 256);
}

QStringList nodeEntries(int count)
{
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const std::string country = kCountries[static_cast<std::size_t>(i) % kCountries.size()];
        entries << QString::fromStdString(nodeAddress(i)) + QStringLiteral(" (") +
                       countryDisplayName(country) + QLatin1Char(')');
    }
    return entries;
}

// Cities of the nodes, some with accents, as the service lists them.
constexpr std::array<const char *, 7> kCities = {"Zürich",           "São Paulo", "Köln",      "Montréal",
                                                 "Ho Chi Minh City", "Reykjavík", "Wellington"};

// What each node is found by besides its text, as the "By node IP" dialog gives it: the
// country's English name and code and the city, from the node as the service lists it.
QStringList nodeSearchTermsOf(int count)
{
    QStringList terms;
    terms.reserve(count);
    for (int i = 0; i < count; ++i) {
        Json node = Json::object();
        node["_id"] = "node-" + std::to_string(i);
        node["address"] = nodeAddress(i);
        node["masterCompatible"] = false;
        node["status"] = {{"active", true}};
        node["location"] = {{"country", kCountries[static_cast<std::size_t>(i) % kCountries.size()]},
                            {"continent", "Europe"},
                            {"city", kCities[static_cast<std::size_t>(i) % kCities.size()]},
                            {"lat", 0.0},
                            {"lng", 0.0}};
        terms << nodeSearchTerms(QuelvaneNode::fromJson(std::move(node)));
    }
    return terms;
}

// A key as the keyboard sends it to the focused field.
void press(QWidget *field, Qt::Key key, const QString &text)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &up);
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

// Typing into the filter field of a 20,000-node list: each keystroke timed from the key to the
// list drawn again. The words narrow (an accent-free city, a country code, part of an address),
// Backspace widens again, and Escape clears the field. A keystroke within a frame (16 ms) keeps
// the typing fluid.
void BM_SelectDialogFilterKeystrokes(benchmark::State &state)
{
    const int nodes = static_cast<int>(state.range(0));
    static const bool fontsLoaded = registerManropeFont();
    Q_UNUSED(fontsLoaded);
    TestWindow window;
    QCoreApplication::processEvents();
    PaintWatch watch([](const QObject *watched) {
        const QObject *list = watched->parent();
        return list && list->objectName() == QLatin1String("selectDialog.list");
    });
    const QStringList entries = nodeEntries(nodes);
    const QStringList terms = nodeSearchTermsOf(nodes);
    // What is typed, a key at a time; "" stands for Backspace, "\x1b" for Escape.
    const QStringList keys = {"z", "u", "r", "i", "c", "h", "",     "",  "",  "",  "",  "",  "c", "l",
                              "",  "1", "0", ".", "1", "2", "\x1b", "m", "o", "n", "t", "r", "é"};
    std::vector<double> keystrokes;
    for (auto _ : state) {
        watch.painted = false;
        SelectDialog *dialog = showSelectDialog(
            window.screen, [](int) {}, entries, QStringLiteral("Select Holonode"), -1,
            SelectSearch{QStringLiteral("Search by address, country, code or city"), terms});
        if (!watch.wait(kPatienceMs)) {
            state.SkipWithError("the list was never drawn");
            break;
        }
        QWidget *field = dialog->filterField()->lineEdit();
        keystrokes.clear();
        for (const QString &key : keys) {
            QElapsedTimer timer;
            timer.start();
            watch.painted = false;
            if (key.isEmpty())
                press(field, Qt::Key_Backspace, QString());
            else if (key == QLatin1String("\x1b"))
                press(field, Qt::Key_Escape, QString());
            else
                press(field, Qt::Key_unknown, key);
            if (!watch.wait(kPatienceMs)) {
                state.SkipWithError("a keystroke was never drawn");
                break;
            }
            keystrokes.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        }
        closeDialog(dialog);
        double total = 0;
        for (double each : keystrokes)
            total += each;
        state.SetIterationTime(total / 1000.0);
    }
    qApp->removeEventFilter(&watch);
    if (keystrokes.empty())
        return;
    double total = 0;
    for (double each : keystrokes)
        total += each;
    const double mean = total / static_cast<double>(keystrokes.size());
    std::vector<double> sorted = keystrokes;
    std::sort(sorted.begin(), sorted.end());
    const double worst = sorted.back();
    state.counters["keystrokes"] = static_cast<double>(keystrokes.size());
    state.counters["keystroke_mean_ms"] = mean;
    state.counters["keystroke_median_ms"] = sorted[sorted.size() / 2];
    state.counters["keystroke_max_ms"] = worst;
    state.SetLabel(QStringLiteral("goal: every keystroke < 16 ms: %1")
                       .arg(QLatin1String(worst < 16 ? "met" : "MISSED"))
                       .toStdString());
}
BENCHMARK(BM_SelectDialogFilterKeystrokes)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
