// The client program as a desktop session runs it: started against the stand-in service,
// ended by the signal a session or a terminal sends. It must close in order on every screen:
// routes stopped, link closed, exit status 0.
#include "client_process.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/xdg_autostart_entry.h"
#include "tests/sim/sim_launcher.h"
#include "tests/sim/sim_test_client.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {
constexpr auto kUserToken = "qvu-demo-alice-4f1c2a7e";

// Sets how far the preparation goes: noService starts no service, signedOut starts one and leaves
// it alone, signedIn also signs in, and routeRunning then starts a route.
enum class Before { routeRunning, signedIn, signedOut, noService };

Json simStatus()
{
    const auto status = SimLauncher::ctl({QStringLiteral("status")});
    // Parsing with exceptions off turns malformed output into a discarded value, which is not an
    // object; anyRouteRunning() tests for that.
    return status.exitCode == 0 ? Json::parse(status.out.toStdString(), nullptr, false) : Json();
}

// An unreadable status counts as running, so a wait for the routes to stop keeps polling instead
// of passing on a bad answer. A route without a status field counts as running for the same
// reason.
bool anyRouteRunning()
{
    const Json status = simStatus();
    if (!status.is_object()) {
        return true;
    }
    for (const Json &route : status["routes"]) {
        if (route.value("status", "") != "ROUTE_INACTIVE") {
            return true;
        }
    }
    return false;
}

// Leaves the service in the state the client is to find at start, then lets go of the link.
bool prepareService(Before before)
{
    if (before == Before::signedOut) {
        return true;
    }
    SimTestClient setup;
    if (!setup.connect()) {
        return false;
    }
    setup.signInWithToken(kUserToken);
    if (before == Before::routeRunning) {
        // Names the five hops with empty objects, so none of them carries a constraint of its own.
        const Json hops{{"pu1", Json::object()},
                        {"pu2", Json::object()},
                        {"ps1", Json::object()},
                        {"ps2", Json::object()},
                        {"pr", Json::object()}};
        const auto routeId =
            setup.ok("do_route_start", Json{{"mode", "privacy"}, {"routeConstraint", hops}})["routeId"]
                .get<std::int64_t>();
        // The client is meant to find a route that is up, not one still starting.
        if (!setup.waitForRouteStatus(routeId, "ROUTE_ACTIVE")) {
            return false;
        }
    }
    setup.disconnect();
    // The service may notice the disconnect a little later. Waiting here keeps the test's check
    // for a linked client from being met by this setup link. An answer without the field counts as
    // still linked.
    return QTest::qWaitFor([] { return !simStatus().value("linked", true); }, 5000);
}
} // namespace

// Every data row gets its own pipe directory, state directory, service and client, since these are
// locals of the test functions.
class ClientProcessTest : public QObject {
    Q_OBJECT

private slots:
    void closesInOrder_data();
    void closesInOrder();
    void startAtLogonRepeatsTheLaunchOptions_data();
    void startAtLogonRepeatsTheLaunchOptions();
    void startAtLogonNamesTheRunningProgram_data();
    void startAtLogonNamesTheRunningProgram();
};

void ClientProcessTest::closesInOrder_data()
{
    QTest::addColumn<Before>("before");
    // The service's application mode ("quelvaned-sim ctl mode"), when one is set.
    QTest::addColumn<QString>("mode");
    // The log line that shows the client has reached the state the row is about; the signal is
    // sent only after it.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("signal");
    QTest::newRow("connected, a route running, SIGTERM")
        << Before::routeRunning << QString() << QStringLiteral("Showing the screen invisibleAccess")
        << SIGTERM;
    QTest::newRow("signed in, disconnected, SIGINT")
        << Before::signedIn << QString() << QStringLiteral("Showing the screen invisibleAccess") << SIGINT;
    QTest::newRow("signed in, platform mode, SIGTERM")
        << Before::signedIn << QStringLiteral("anonymisationPlatform")
        << QStringLiteral("Showing the screen anonymizationPlatform") << SIGTERM;
    QTest::newRow("signed out, SIGHUP")
        << Before::signedOut << QString() << QStringLiteral("Showing the screen signin") << SIGHUP;
    // Even when the boot fails for want of a service, the client must still close in order and
    // return 0.
    QTest::newRow("no service, SIGTERM")
        << Before::noService << QString() << QStringLiteral("Exception on application boot") << SIGTERM;
}

void ClientProcessTest::closesInOrder()
{
    QFETCH(Before, before);
    QFETCH(QString, mode);
    QFETCH(QString, shown);
    QFETCH(int, signal);

    // Comes before the service and the client because the client inherits the pipe directory.
    // Locals are destroyed in reverse order, so a client still running is killed first and this
    // directory goes last.
    PrivatePipeDir pipes;
    QTemporaryDir state;
    SimLauncher sim;
    if (before != Before::noService) {
        QVERIFY(sim.start(state.path()));
        QVERIFY(prepareService(before));
        if (!mode.isEmpty())
            QCOMPARE(SimLauncher::ctl({QStringLiteral("mode"), mode}).exitCode, 0);
        // Confirms the starting point: with no route running here, the later check that routes
        // have stopped would prove nothing.
        QCOMPARE(anyRouteRunning(), before == Before::routeRunning);
    }

    ClientProcess client;
    QVERIFY(client.start());
    QVERIFY2(client.waitForLog(shown), qPrintable(client.log()));
    if (before != Before::noService) {
        QVERIFY(simStatus().value("linked", false));
    }

    client.sendSignal(signal);
    QVERIFY2(client.waitForExit(), qPrintable(client.log()));
    // Checked before the exit code, which QProcess defines only for a normal exit; a process
    // killed by the signal itself would report CrashExit.
    QVERIFY2(client.exitStatus() == QProcess::NormalExit, qPrintable(client.log()));
    QCOMPARE(client.exitCode(), 0);
    // The window's own close sequence ran, not just a quick exit.
    QVERIFY2(client.log().contains(QStringLiteral("Client closed")), qPrintable(client.log()));

    if (before != Before::noService) {
        // The checks below question the service, so it must have outlived the client.
        QVERIFY(sim.isRunning());
        // The client may be gone before the service has finished stopping the route, so the status
        // is polled for up to five seconds.
        const bool stopped = QTest::qWaitFor([] { return !anyRouteRunning(); }, 5000);
        QVERIFY2(stopped, qPrintable(client.log().right(1500)));
        // The default is true here and false in the check after the start, so a missing field
        // fails either one.
        QVERIFY(!simStatus().value("linked", true));
    }
}

// The rows set out the rule: an enabled entry takes on the options of the present start, a missing
// entry is not created, and one that is switched off keeps its old command.
void ClientProcessTest::startAtLogonRepeatsTheLaunchOptions_data()
{
    // `{web}` stands for the web-mode options with the stand-in's sign-in server.
    QTest::addColumn<QString>("registered"); // the entry's arguments after the program; "-" for no entry
    QTest::addColumn<bool>("switchedOff");   // the desktop's settings switched the entry off
    QTest::addColumn<bool>("webMode");       // how the client is started now
    QTest::addColumn<QString>("expected");   // the entry's arguments afterwards; "-" for no entry
    // Here the entry first holds the program alone; after a start in web mode it must hold the
    // program followed by --web-mode, --web-server and the server's address.
    QTest::newRow("plain entry, started in web mode") << "" << false << true << "{web}";
    QTest::newRow("web entry, started plainly") << "{web}" << false << false << "";
    QTest::newRow("web entry, started in web mode") << "{web}" << false << true << "{web}";
    QTest::newRow("no entry, started in web mode") << "-" << false << true << "-";
    QTest::newRow("switched off, started in web mode") << "" << true << true << "";
}

void ClientProcessTest::startAtLogonRepeatsTheLaunchOptions()
{
    QFETCH(QString, registered);
    QFETCH(bool, switchedOff);
    QFETCH(bool, webMode);
    QFETCH(QString, expected);

    PrivatePipeDir pipes;
    QTemporaryDir state;
    SimLauncher sim;
    // Port 0 leaves the choice of port to the system, so the real one is read back from the status
    // to build the server's address.
    QVERIFY(sim.start(state.path(), {QStringLiteral("--web-port"), QStringLiteral("0")}));
    const Json status = simStatus();
    QVERIFY(status.value("webPort", 0) > 0);
    const QString server = QStringLiteral("http://127.0.0.1:%1").arg(status["webPort"].get<int>());
    const QStringList web{QStringLiteral("--web-mode"), QStringLiteral("--web-server"), server};
    // Gives an empty list for "-" as well as for "", so both uses below test for "-" first.
    const auto arguments = [&web](const QString &row) {
        return row == QLatin1String("{web}") ? web : QStringList();
    };

    ClientProcess client;
    const QString program = QStringLiteral(QUELVANE_CLIENT_BINARY);
    // The client's temporary home exists from its construction, so the entry can be written before
    // the program starts.
    XdgAutostartEntry entry(QLatin1String(Config::APP_ID), QStringLiteral("Quelvane Ornet"), client.autostartPath());
    if (registered != QLatin1String("-")) {
        entry.setEnabled(true, QStringList{program} + arguments(registered));
        if (switchedOff) {
            // Written straight into the file, as a desktop's settings would do it: Hidden=true
            // marks a desktop entry as switched off. The file is closed at the end of this block,
            // before the client reads it.
            QFile file(entry.filePath());
            QVERIFY(file.open(QIODevice::Append));
            file.write("Hidden=true\n");
        }
    }

    QVERIFY(client.start(webMode ? web : QStringList()));
    const QString shown = webMode ? QStringLiteral("Showing the screen webAuthLogin")
                                  : QStringLiteral("Showing the screen signin");
    // The entry is checked once, without retrying, so the client must have dealt with it by the
    // time it logs its first screen.
    QVERIFY2(client.waitForLog(shown), qPrintable(client.log()));
    if (expected == QLatin1String("-"))
        QVERIFY(!QFile::exists(entry.filePath()));
    else
        QCOMPARE(entry.registeredCommand(), QStringList{program} + arguments(expected));
    // isEnabled() must be false both for a missing entry and for one switched off: the last row
    // expects a command yet still a disabled entry.
    QCOMPARE(entry.isEnabled(), expected != QLatin1String("-") && !switchedOff);

    client.sendSignal(SIGTERM);
    QVERIFY2(client.waitForExit(), qPrintable(client.log()));
    QCOMPARE(client.exitCode(), 0);
}

void ClientProcessTest::startAtLogonNamesTheRunningProgram_data()
{
    QTest::addColumn<QString>("program");
    // The file name an earlier version gave the entry, or the current one.
    QTest::addColumn<QString>("registeredAs");
    // Two programs times two entry names give four rows, so taking over the old name is tried with
    // the installed copy as well as the build tree's.
    const QString buildTree = QStringLiteral(QUELVANE_CLIENT_BINARY);
    const QString installed = QStringLiteral(QUELVANE_INSTALLED_CLIENT);
    const QString current = QLatin1String(Config::APP_ID);
    const QString former = QStringLiteral("quelvane-ornet");
    QTest::newRow("build tree, current entry") << buildTree << current;
    QTest::newRow("build tree, entry of an earlier version") << buildTree << former;
    QTest::newRow("installed, current entry") << installed << current;
    QTest::newRow("installed, entry of an earlier version") << installed << former;
}

void ClientProcessTest::startAtLogonNamesTheRunningProgram()
{
    QFETCH(QString, program);
    QFETCH(QString, registeredAs);
    // Tested first, so that a program that was not built or installed gives a clear message
    // instead of a failed start.
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program + QStringLiteral(" is missing")));
    PrivatePipeDir pipes;
    QTemporaryDir state;
    SimLauncher sim;
    QVERIFY(sim.start(state.path()));

    // Registered by a client elsewhere (another build, or an install that moved).
    ClientProcess client;
    // In the rows with the current name, `before` and `entry` stand for the same file; in the
    // others the client must move the registration from one file name to the other.
    XdgAutostartEntry before(registeredAs, QStringLiteral("Quelvane Ornet"), client.autostartPath());
    before.setEnabled(true, {QStringLiteral("/opt/quelvane-old/quelvane_ornet")});
    XdgAutostartEntry entry(QLatin1String(Config::APP_ID), QStringLiteral("Quelvane Ornet"), client.autostartPath());

    QVERIFY(client.start({}, program));
    QVERIFY2(client.waitForLog(QStringLiteral("Showing the screen signin")), qPrintable(client.log()));
    // One entry, under the application id, starting the program that runs now.
    QVERIFY(entry.isEnabled());
    QCOMPARE(entry.registeredCommand(), QStringList{program});
    // Lists whatever files are left in the directory, so a former entry kept beside the new one
    // would make two names and fail.
    QCOMPARE(QDir(client.autostartPath()).entryList(QDir::Files),
             QStringList{QLatin1String(Config::APP_ID) + QStringLiteral(".desktop")});

    client.sendSignal(SIGTERM);
    QVERIFY2(client.waitForExit(), qPrintable(client.log()));
    QCOMPARE(client.exitCode(), 0);
}

// No GUI application is needed here, as the windows belong to the client's own process.
QUELVANE_TEST_GUILESS_MAIN(ClientProcessTest)
#include "tst_client_process.moc"
