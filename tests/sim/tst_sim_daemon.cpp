// The quelvaned-sim program itself: its state across restarts and crashes, an unreadable
// state file, and the ctl commands.
#include "quelvaned_sim/control_server.h"
#include "quelvaned_sim/ctl_usage.h"
#include "tests/sim/sim_launcher.h"
#include "tests/sim/sim_test_client.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/test_main.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

// Tests the daemon as a separate process, so crashes, exit codes and printed text are the real
// ones. Tests that need a service create a PrivatePipeDir first: locals are destroyed in reverse
// order, so the pipe directory outlives the launcher and the clients using it.
class SimDaemonTest : public QObject {
    Q_OBJECT

private slots:
    void stateSurvivesACrashAndARestart();
    void unreadableStateFileIsKeptAside();
    void ctlCommands();
    void secondServiceRefusesTheSamePipes();
    void ctlWithoutServiceSaysSo();
    void ctlHelpNeedsNoService_data();
    void ctlHelpNeedsNoService();
    void everyCommandHasItsUsage();
};

// Changes several settings, crashes the daemon, restarts it on the same directory and reads the
// settings back through a new client. A second restart after an orderly stop follows.
void SimDaemonTest::stateSurvivesACrashAndARestart()
{
    PrivatePipeDir pipes;
    QTemporaryDir state;
    SimLauncher sim;
    QVERIFY(sim.start(state.path()));
    SimTestClient client;
    QVERIFY(client.connect());
    client.signInWithToken("qvu-demo-alice-4f1c2a7e");
    client.ok("set_dns_server", Json{{"dnsServer", "1.0.0.1"}});
    client.ok("save_application_mode", Json{{"applicationMode", "anonymisationPlatform"}});
    client.ok("set_node_refresh_period", Json{{"refreshPeriod", "5m"}});
    client.ok(
        "set_inv_access_auto_retry",
        Json{{"settingType", "setBoth"}, {"autoRetryParams", {{"autoRetry", true}, {"killSwitch", true}}}});
    // The request spells the field "platformrouteConstraint", while the answer read back further
    // down has "platformRouteConstraint". The numeric key 2 comes back as the string "2", because
    // JSON object keys are strings.
    client.ok("do_set_platform_route_constraint",
              Json{{"key", 2},
                   {"platformrouteConstraint",
                    {{"Id", 2}, {"filterName", "Lab"}, {"destinationFilters", Json::array()}}},
                   {"command", "modify"}});
    // The identifier is kept to compare with the one handed out after the restart.
    const auto routeId = client
                             .ok("do_route_start", Json{{"mode", "privacy"},
                                                        {"routeConstraint",
                                                         {{"pu1", Json::object()},
                                                          {"pu2", Json::object()},
                                                          {"ps1", Json::object()},
                                                          {"ps2", Json::object()},
                                                          {"pr", Json::object()}}}})["routeId"]
                             .get<std::int64_t>();

    // Each answer is written before it is sent: an abrupt exit loses nothing answered.
    QCOMPARE(SimLauncher::ctl({QStringLiteral("crash")}).exitCode, 0);
    // The old process must be gone before the same launcher starts another one on the same pipes
    // and state directory.
    QVERIFY(sim.waitForExit());
    // The loss reaches the client through its disconnect handler, so it is waited for and not read
    // at once.
    QVERIFY(QTest::qWaitFor([&] { return client.linkLost(); }, 5000));

    // The daemon's collected output is the failure message, since a start that fails here most
    // likely says why in it.
    QVERIFY2(sim.start(state.path()), qPrintable(sim.output()));
    SimTestClient again;
    QVERIFY(again.connect());
    QCOMPARE(again.ok("get_token")["token"], Json("qvu-demo-alice-4f1c2a7e"));
    QCOMPARE(again.ok("get_dns_server")["dnsServer"], Json("1.0.0.1"));
    QCOMPARE(again.ok("get_application_mode")["applicationMode"], Json("anonymisationPlatform"));
    QCOMPARE(again.ok("get_node_refresh_period")["refreshPeriod"], Json("5m"));
    // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two pairs would otherwise split the macro argument.
    QCOMPARE(again.ok("get_inv_access_auto_retry")["autoRetryParams"],
             (Json{{"autoRetry", true}, {"killSwitch", true}}));
    QCOMPARE(again.ok("get_platform_route_constraint")["platformRouteConstraint"]["2"]["filterName"],
             Json("Lab"));
    QVERIFY(!again.ok("get_action_log")["actionLogs"].empty());
    // Routes do not outlive the service, and identifiers are never reused.
    QVERIFY(again.ok("get_route", Json{{"routeId", routeId}})["route"].is_null());
    const auto next = again
                          .ok("do_route_start", Json{{"mode", "privacy"},
                                                     {"routeConstraint",
                                                      {{"pu1", Json::object()},
                                                       {"pu2", Json::object()},
                                                       {"ps1", Json::object()},
                                                       {"ps2", Json::object()},
                                                       {"pr", Json::object()}}}})["routeId"]
                          .get<std::int64_t>();
    // The counter itself has to survive the crash. If the first route had got 5, a service that
    // began counting afresh could hand out 5 or less again, and this check would catch it.
    QVERIFY(next > routeId);

    // A clean stop keeps everything as well.
    again.disconnect();
    // This stop goes through SIGTERM, unlike the crash above, so the daemon gets the chance to end
    // in order. One setting is read back as a sample.
    sim.stop();
    QVERIFY(sim.start(state.path()));
    SimTestClient third;
    QVERIFY(third.connect());
    QCOMPARE(third.ok("get_dns_server")["dnsServer"], Json("1.0.0.1"));
}

// Plants a state file that breaks off in the middle of a string and expects the daemon to start
// with defaults, keep the damaged bytes under another name and write a new file.
void SimDaemonTest::unreadableStateFileIsKeptAside()
{
    PrivatePipeDir pipes;
    QTemporaryDir state;
    const QString path = state.filePath(QStringLiteral("quelvaned-sim-state.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"stateVersion\": 1, \"token\": \"qvu-cut-off");
    // Closing flushes the buffered bytes, so the daemon's process sees the complete fragment.
    file.close();

    SimLauncher sim;
    QVERIFY(sim.start(state.path()));
    SimTestClient client;
    QVERIFY(client.connect());
    // The fragment contains the start of a token, and none of it may be taken over: the service
    // comes up signed out.
    QVERIFY(client.ok("get_token")["token"].is_null());
    QCOMPARE(client.ok("get_dns_server")["dnsServer"], Json("9.9.9.9"));
    // The wildcard stands for the suffix the daemon adds to the name. Exactly one match is
    // required, which also makes kept[0] below valid.
    const QStringList kept =
        QDir(state.path()).entryList({QStringLiteral("quelvaned-sim-state.json.corrupt-*")});
    QCOMPARE(kept.size(), 1);
    QFile aside(state.filePath(kept[0]));
    QVERIFY(aside.open(QIODevice::ReadOnly));
    // The content must be unchanged byte for byte, so the damaged state can still be inspected.
    QCOMPARE(aside.readAll(), QByteArray("{\"stateVersion\": 1, \"token\": \"qvu-cut-off"));
    // The fresh state is written right away.
    QVERIFY(QFile::exists(path));
}

// Sends ctl commands to a running service and checks both the exit code and the effect a linked
// client sees. A command the service turns down exits with 1, and one that lacks a required
// argument exits with 2.
void SimDaemonTest::ctlCommands()
{
    PrivatePipeDir pipes;
    QTemporaryDir state;
    SimLauncher sim;
    QVERIFY(sim.start(state.path()));
    QCOMPARE(SimLauncher::ctl({QStringLiteral("ping")}).out, QStringLiteral("pong"));
    const auto code = SimLauncher::ctl({QStringLiteral("totp"), QStringLiteral("bob@quelvane.example")});
    QCOMPARE(code.exitCode, 0);
    // The pattern accepts text such as "042137 (valid for 17 s)": six digits with leading zeros
    // kept, then the remaining seconds.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{6} \\(valid for \\d+ s\\)$")).match(code.out).hasMatch(),
             qPrintable(code.out));
    QCOMPARE(SimLauncher::ctl({QStringLiteral("totp"), QStringLiteral("alice@quelvane.example")}).exitCode,
             1);
    QCOMPARE(SimLauncher::ctl({QStringLiteral("make-coffee")}).exitCode, 1);
    QCOMPARE(SimLauncher::ctl({QStringLiteral("drop-route")}).exitCode, 2);
    // No route has been started on this new state directory, so 77 is well formed but names no
    // route. That gives 1, whereas the missing identifier above gives 2.
    QCOMPARE(SimLauncher::ctl({QStringLiteral("drop-route"), QStringLiteral("77")}).exitCode, 1);

    SimTestClient client;
    QVERIFY(client.connect());
    // The client was linked before the change, so the new value must show in an existing link and
    // not just in later ones.
    QCOMPARE(SimLauncher::ctl({QStringLiteral("commit-sha"), QStringLiteral("0ff1ce")}).exitCode, 0);
    QCOMPARE(client.ok("get_service_info")["ciCommitSHA"], Json("0ff1ce"));
    QCOMPARE(
        SimLauncher::ctl({QStringLiteral("fail"), QStringLiteral("get_dns_server"), QStringLiteral("sdk"),
                          QStringLiteral("1040"), QStringLiteral("--times"), QStringLiteral("1")})
            .exitCode,
        0);
    // call() is used because the failure is wanted here; ok() would fail the test on an answer
    // with an "errorClass".
    QCOMPARE(client.call("get_dns_server")["data"], (Json{{"code", 1040}}));
    QCOMPARE(SimLauncher::ctl({QStringLiteral("mode"), QStringLiteral("anonymisationPlatform")}).exitCode, 0);
    QCOMPARE(client.ok("get_application_mode")["applicationMode"], Json("anonymisationPlatform"));
    const auto unknownMode = SimLauncher::ctl({QStringLiteral("mode"), QStringLiteral("platform")});
    QCOMPARE(unknownMode.exitCode, 1);
    QVERIFY2(unknownMode.err.contains(QStringLiteral("unknown application mode platform")) &&
                 unknownMode.err.contains(QStringLiteral("anonymisationPlatform")),
             qPrintable(unknownMode.err));
    // The refused command must leave the earlier mode in place.
    QCOMPARE(client.ok("get_application_mode")["applicationMode"], Json("anonymisationPlatform"));
    QCOMPARE(SimLauncher::ctl({QStringLiteral("consumption"), QStringLiteral("critical"),
                               QStringLiteral("95"), QStringLiteral("40"), QStringLiteral("--daily")})
                 .exitCode,
             0);
    // The event may already have arrived while ctl was running. waitForEvent() searches everything
    // received so far, so this order does no harm.
    QVERIFY(client.waitForEvent([](const Json &e) {
        return e["type"] == "UserDataConsumptionStatus" && e["threshold"] == "CRITICAL" &&
               e["isDaily"] == true;
    }));
    QCOMPARE(SimLauncher::ctl({QStringLiteral("end-link")}).exitCode, 0);
    QVERIFY(QTest::qWaitFor([&] { return client.linkLost(); }, 5000));
    // The service waits for the next client.
    QVERIFY(client.connect());
    // The changed value is still there, which shows that the same service kept running and only
    // the link ended.
    QCOMPARE(client.ok("get_service_info")["ciCommitSHA"], Json("0ff1ce"));
}

// Starts a second daemon on pipes that are already in use and expects it to give up by itself
// while the first keeps answering.
void SimDaemonTest::secondServiceRefusesTheSamePipes()
{
    PrivatePipeDir pipes;
    QTemporaryDir state;
    SimLauncher first;
    QVERIFY(first.start(state.path()));
    // A state directory of its own leaves the pipes as the only thing the two services share.
    QTemporaryDir otherState;
    // SimLauncher::start() would not do here: its ping would be answered by the first service and
    // report success. A plain QProcess also keeps standard error apart from standard output.
    QProcess second;
    second.start(SimLauncher::binaryPath(), {QStringLiteral("--state-dir"), otherState.path(),
                                             QStringLiteral("--web-port"), QStringLiteral("-1")});
    QVERIFY(second.waitForFinished(5000));
    QCOMPARE(second.exitCode(), 1);
    QVERIFY(second.readAllStandardError().contains("already"));
    QCOMPARE(SimLauncher::ctl({QStringLiteral("ping")}).exitCode, 0);
}

void SimDaemonTest::ctlWithoutServiceSaysSo()
{
    // The new pipe directory has no service on it, and ctl reports that with an exit code of its
    // own, 3.
    PrivatePipeDir pipes;
    const auto result = SimLauncher::ctl({QStringLiteral("ping")});
    QCOMPARE(result.exitCode, 3);
    QVERIFY(result.err.contains(QStringLiteral("no quelvaned-sim")));
}

void SimDaemonTest::ctlHelpNeedsNoService_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QStringList>("printed");
    const QStringList modes{QStringLiteral("Usage: quelvaned-sim ctl mode MODE"),
                            QStringLiteral("invisibleAccess"),
                            QStringLiteral("invisibleServices"),
                            QStringLiteral("anonymisationPlatform"),
                            QStringLiteral("anonymisationServices"),
                            QStringLiteral("brimwall")};
    QTest::newRow("mode --help") << QStringList{QStringLiteral("mode"), QStringLiteral("--help")} << 0
                                 << modes;
    QTest::newRow("mode -h") << QStringList{QStringLiteral("mode"), QStringLiteral("-h")} << 0 << modes;
    QTest::newRow("help mode") << QStringList{QStringLiteral("help"), QStringLiteral("mode")} << 0 << modes;
    // The help flag wins wherever it stands, even behind an otherwise complete command, so route 4
    // is not looked up.
    QTest::newRow("--help after the arguments")
        << QStringList{QStringLiteral("drop-route"), QStringLiteral("4"), QStringLiteral("--help")} << 0
        << QStringList{QStringLiteral("Usage: quelvaned-sim ctl drop-route ID [--permanent]")};
    // The spaces around the entries are part of the check: they pin the listing's indentation and
    // the end of the argument text.
    QTest::newRow("every command") << QStringList{QStringLiteral("--help")} << 0
                                   << QStringList{
                                          QStringLiteral("Usage: quelvaned-sim ctl <command> [arguments]"),
                                          QStringLiteral("  ctl mode MODE "),
                                          QStringLiteral("  ctl totp [EMAIL] ")};
    // Asking for help on an unknown name is an error found without a service and gives 2. The
    // plain command in ctlCommands() is sent to the service and gives 1.
    QTest::newRow("unknown command") << QStringList{QStringLiteral("make-coffee"), QStringLiteral("--help")}
                                     << 2 << QStringList{QStringLiteral("unknown command make-coffee")};
}

void SimDaemonTest::ctlHelpNeedsNoService()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QStringList, printed);
    // With no service on these pipes, a help request that tried to reach one would exit with 3 and
    // fail the comparison.
    PrivatePipeDir pipes;
    const auto result = SimLauncher::ctl(arguments);
    QCOMPARE(result.exitCode, exitCode);
    // Help goes to standard output, while the complaint about an unknown command goes to standard
    // error.
    const QString shown = exitCode == 0 ? result.out : result.err;
    for (const QString &text : printed)
        QVERIFY2(shown.contains(text), qPrintable(shown));
}

// Compares the commands the service handles with those that have a usage text, so a command added
// to one list and not the other fails here.
void SimDaemonTest::everyCommandHasItsUsage()
{
    QStringList handled;
    for (const std::string &name : controlCommandNames())
        handled << QString::fromStdString(name);
    QStringList listed = ctl_usage::commandNames();
    // Both lists are sorted because their order may differ. A name listed twice on one side would
    // still be noticed.
    handled.sort();
    listed.sort();
    QCOMPARE(listed, handled);
    // The daemon's own --help lists them as well.
    QProcess daemon;
    daemon.start(SimLauncher::binaryPath(), {QStringLiteral("--help")});
    QVERIFY(daemon.waitForFinished(5000));
    const QString help = QString::fromUtf8(daemon.readAllStandardOutput());
    for (const QString &name : listed)
        QVERIFY2(help.contains(QStringLiteral("  ctl ") + name), qPrintable(name));
}

// The generated .moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QUELVANE_TEST_GUILESS_MAIN(SimDaemonTest)
#include "tst_sim_daemon.moc"
