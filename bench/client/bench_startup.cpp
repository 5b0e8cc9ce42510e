// Start-up probe: how long the real client takes from its launch to the Invisible Access screen
// signed in with its data drawn, set against a bare Qt window's first frame in the same run.
//
// It starts quelvaned-sim on a private pipe directory and signs the demo account in there (the
// service keeps the session, so every client started afterwards finds itself signed in). Then,
// round after round, it launches a bare window (bare_window_first_frame) and the real client
// (quelvane_ornet) with QUELVANE_STARTUP_TRACE=1, once in a window of the default 600 pixels and
// once in one wide enough for the world map, and reads their start-up traces. Times count from
// the moment the probe launched the program, so loading the program and its libraries is in
// them. One round before the measured ones warms the system's caches.
//
//   bench_startup [--runs 15] [--platform offscreen] [--client PATH] [--bare-window PATH]
//                 [--compare PATH]
//
// --compare launches a second client program (another build) in the same rounds, so that two
// builds are measured under the same load of the machine.
//
// With the offscreen platform the programs get a screen of 1920 by 1080; another platform is
// used as it comes (the map needs a screen wider than 800 pixels).
#include "quelvane_app/application/startup_trace.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "tests/sim/sim_launcher.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace milestone = StartupTrace::milestone;

constexpr double kGoalMs = 150;
constexpr double kGoalRatio = 1.5;
constexpr int kRunTimeoutMs = 30000;
constexpr auto kDemoToken = "qvu-demo-alice-4f1c2a7e";

using Clock = std::chrono::steady_clock;
// Milestone name -> milliseconds since the launch.
using Trace = std::map<std::string, double>;

struct Variant {
    QString name;
    QString program;
    QString configHome;
    std::vector<Trace> traces;
};

// Launches `program` and reads its trace until `last` shows; nothing when it does not in time.
std::optional<Trace> traceOf(const QString &program, const QProcessEnvironment &environment, const char *last)
{
    static const QRegularExpression line(
        QStringLiteral("^startup trace: +[-0-9.]+ ms  (.+)  \\[monotonic (\\d+) us\\]$"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    const auto launchedUs =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
    process.start(program, {});
    Trace trace;
    QElapsedTimer waited;
    waited.start();
    while (!trace.count(last) && waited.elapsed() < kRunTimeoutMs) {
        if (!process.canReadLine() && !process.waitForReadyRead(kRunTimeoutMs - static_cast<int>(waited.elapsed())))
            break;
        while (process.canReadLine()) {
            const QString text = QString::fromUtf8(process.readLine()).trimmed();
            const auto match = line.match(text);
            if (match.hasMatch())
                trace[match.captured(1).toStdString()] =
                    static_cast<double>(match.captured(2).toLongLong() - launchedUs) / 1000.0;
        }
    }
    if (process.state() != QProcess::NotRunning) {
        process.terminate(); // the client closes as it would at the end of the user's session
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
        }
    }
    if (!trace.count(last)) {
        std::fprintf(stderr, "%s did not report \"%s\" in time\n", qPrintable(program), last);
        return std::nullopt;
    }
    return trace;
}

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
    std::size_t count = 0;
};

Spread spreadOf(std::vector<double> values)
{
    Spread s;
    s.count = values.size();
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.low = values.front();
    s.high = values.back();
    return s;
}

Spread milestoneSpread(const std::vector<Trace> &traces, const std::string &name)
{
    std::vector<double> values;
    for (const Trace &trace : traces) {
        if (const auto it = trace.find(name); it != trace.end())
            values.push_back(it->second);
    }
    return spreadOf(values);
}

// Every milestone the traces name, by its median time.
std::vector<std::pair<double, std::string>> milestonesInOrder(const std::vector<Trace> &traces)
{
    std::set<std::string> names;
    for (const Trace &trace : traces) {
        for (const auto &[name, ms] : trace)
            names.insert(name);
    }
    std::vector<std::pair<double, std::string>> ordered;
    for (const std::string &name : names)
        ordered.emplace_back(milestoneSpread(traces, name).median, name);
    std::sort(ordered.begin(), ordered.end());
    return ordered;
}

void printSpread(const char *label, const Spread &s)
{
    std::printf("  %-36s median %7.1f ms   min %7.1f   max %7.1f   (%zu runs)\n", label, s.median, s.low, s.high,
                s.count);
}

bool signIn()
{
    auto &client = RPCClient::instance();
    try {
        syncAwait(client.start(getRPCTransportCurrentPlatform()));
        syncAwait(client.setToken(kDemoToken));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "cannot sign in at quelvaned-sim: %s\n", e.what());
        return false;
    }
    client.reset();
    return true;
}

// A screen of 1920 by 1080 for the offscreen platform.
QString offscreenPlatform(const QTemporaryDir &work)
{
    QFile file(work.filePath(QStringLiteral("screens.json")));
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("offscreen");
    file.write("{\"screens\": [{\"name\": \"screen0\", \"x\": 0, \"y\": 0, \"width\": 1920, \"height\": 1080, "
               "\"logicalDpi\": 96}]}");
    return QStringLiteral("offscreen:configfile=") + file.fileName();
}

// A configuration directory for the client; with a window geometry stored when one is given.
QString configHome(const QTemporaryDir &work, const QString &name, const std::optional<QRect> &window)
{
    const QString home = work.filePath(name);
    QDir().mkpath(home + QStringLiteral("/Quelvane"));
    if (window) {
        QSettings settings(home + QStringLiteral("/Quelvane/Quelvane Ornet.conf"), QSettings::IniFormat);
        settings.setValue(QStringLiteral("quelvane_window_geometry"), *window);
        settings.setValue(QStringLiteral("quelvane_window_maximized"), false);
    }
    return home;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"runs", "measured rounds", "N", "15"});
    parser.addOption({"platform", "Qt platform of the launched programs", "NAME", "offscreen"});
    parser.addOption({"client", "the client program to launch (another build, a wrapper)", "PATH",
                      QStringLiteral(QUELVANE_CLIENT_BINARY)});
    parser.addOption({"bare-window", "the bare window program to launch", "PATH", QStringLiteral(BARE_WINDOW_BINARY)});
    parser.addOption({"compare", "a second client program, measured in the same rounds", "PATH"});
    parser.process(app);
    const int runs = std::max(1, parser.value("runs").toInt());
    logger().setStandardOutputEnabled(false);

    PrivatePipeDir pipes; // inherited by the programs launched from here on
    QTemporaryDir work;
    SimLauncher sim;
    if (!work.isValid() || !sim.start(work.filePath(QStringLiteral("state")), {QStringLiteral("--quiet")})) {
        std::fprintf(stderr, "quelvaned-sim did not start\n");
        return 1;
    }
    if (!signIn())
        return 1;

    const QString platform =
        parser.value("platform") == QLatin1String("offscreen") ? offscreenPlatform(work) : parser.value("platform");
    QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
    base.insert(QStringLiteral("QUELVANE_STARTUP_TRACE"), QStringLiteral("1"));
    base.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    base.insert(QStringLiteral("XDG_DATA_HOME"), work.filePath(QStringLiteral("data")));

    QList<std::pair<QString, QString>> programs{{QStringLiteral("client"), parser.value("client")}};
    if (parser.isSet("compare"))
        programs.append({QStringLiteral("compared client (") + parser.value("compare") + QStringLiteral(")"),
                         parser.value("compare")});
    std::vector<Variant> variants;
    for (const auto &[name, program] : programs) {
        const QString index = QString::number(variants.size());
        variants.push_back({name + QStringLiteral(", 600 px window"), program,
                            configHome(work, QStringLiteral("narrow-") + index, std::nullopt), {}});
        variants.push_back({name + QStringLiteral(", with the map (1200 px window)"), program,
                            configHome(work, QStringLiteral("wide-") + index, QRect(100, 100, 1200, 720)), {}});
    }
    std::vector<Trace> bare;

    const QString bareWindow = parser.value("bare-window");
    for (int round = 0; round <= runs; ++round) {
        const bool measured = round > 0;
        QProcessEnvironment environment = base;
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), variants.front().configHome);
        if (auto trace = traceOf(bareWindow, environment, milestone::firstPaint); trace && measured)
            bare.push_back(*trace);
        for (Variant &variant : variants) {
            environment.insert(QStringLiteral("XDG_CONFIG_HOME"), variant.configHome);
            if (auto trace = traceOf(variant.program, environment, milestone::invisibleAccessShown);
                trace && measured)
                variant.traces.push_back(*trace);
        }
        std::fprintf(stderr, "round %d of %d done\n", round, runs);
    }

    const Spread bareFrame = milestoneSpread(bare, milestone::firstPaint);
    std::printf("Times from launch, %d rounds, platform %s\n\n", runs, qPrintable(parser.value("platform")));
    std::printf("bare Qt window\n");
    printSpread(milestone::firstPaint, bareFrame);
    bool allPass = true;
    for (const Variant &variant : variants) {
        std::printf("\n%s\n", qPrintable(variant.name));
        for (const auto &[median, name] : milestonesInOrder(variant.traces))
            printSpread(name.c_str(), milestoneSpread(variant.traces, name));
        const Spread shown = milestoneSpread(variant.traces, milestone::invisibleAccessShown);
        const double ratio = bareFrame.median > 0 ? shown.median / bareFrame.median : 0;
        const bool fast = shown.count > 0 && shown.median < kGoalMs;
        const bool close = shown.count > 0 && ratio <= kGoalRatio;
        allPass = allPass && fast && close;
        std::printf("  ratio to the bare window's first frame: %.2f\n", ratio);
        std::printf("  goal: Invisible Access shown with data in under %.0f ms: %s\n", kGoalMs, fast ? "PASS" : "FAIL");
        std::printf("  goal: at most %.1f times the bare window's first frame: %s\n", kGoalRatio,
                    close ? "PASS" : "FAIL");
    }
    sim.stop();
    std::printf("\n%s\n", allPass ? "all start-up goals met" : "some start-up goal missed");
    return 0;
}
