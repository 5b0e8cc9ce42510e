// The command line `quelvane` as a user runs it: against the stand-in service on a private pipe
// directory, each case from a fresh service in a known state. What it prints, its exit status,
// and what the service was asked (the window's procedures, in the window's order).
#include "cli_process.h"
#include "quelvane_config/config.h"
#include "quelvane_config/version_text.h"
#include "tests/sim/sim_launcher.h"
#include "tests/sim/sim_test_client.h"
#include "tests/support/foreign_pipe_host.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/test_main.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace {

constexpr auto kAliceToken = "qvu-demo-alice-4f1c2a7e"; // Duskel
// Good for both accounts the rows log in with, Alice's and Bob's.
constexpr auto kPassword = "quelvane-demo";

// Where the service stands when the command runs.
enum class Before {
    noService,
    foreignHost,  // the pipes belong to another user
    windowLinked, // Alice signed in by another client (a window) that keeps its link meanwhile
    signedOut,
    signedIn,         // Alice, on Duskel
    switchesOn,       // Alice, auto retry and kill switch on
    pexaWithSwitches, // the same, then her plan falls to Pexa
    duplicatedNodes,  // Pu1 and the Holonode pinned to one address
    startRefused,     // the platform refuses the next route start
    connected,        // Alice's Invisible Access route runs
};

// Asks through the control program, not through a client link. That is why waiting for "linked" to
// become false works: the question does not itself count as a link.
Json simStatus()
{
    return SimLauncher::ctlJson({QStringLiteral("status")});
}

// Builds a full set of hops in which only Pu1 and the exit, "pr", are given by the caller; the
// other three are left to the service. A hop with country, ip and continent all null is an
// automatic one.
Json hops(const Json &pu1, const Json &pr)
{
    const Json automatic{{"country", nullptr}, {"ip", nullptr}, {"continent", nullptr}};
    return Json{{"pu1", pu1},       {"pu2", automatic}, {"ps1", automatic},
                {"ps2", automatic}, {"pr", pr},         {"start_on_boot", false}};
}

// Puts the running service into `before` through a link of the test's own, then lets go of the
// link (but for a window that stays), so that the service's calls are the command's own.
bool prepare(Before before, std::unique_ptr<SimTestClient> &holder)
{
    // A fresh service has nobody signed in, so there is nothing to set up and no link is opened.
    if (before == Before::signedOut)
        return true;
    // On the heap, so that the windowLinked case can hand the linked client over to the caller.
    auto setup = std::make_unique<SimTestClient>();
    if (!setup->connect())
        return false;
    // The token signs Alice in without a password or a one-time code. All cases below build on
    // this sign-in.
    setup->signInWithToken(kAliceToken);
    // Returns before the disconnect further down; the holder then owns the link until the case
    // ends.
    if (before == Before::windowLinked) {
        holder = std::move(setup); // keeps its link while the command runs
        return true;
    }
    // For pexaWithSwitches the switches are turned on here, while the plan is still Duskel; the
    // plan falls only after the link is gone.
    if (before == Before::switchesOn || before == Before::pexaWithSwitches) {
        setup->ok("set_inv_access_auto_retry",
                  Json{{"settingType", "setBoth"},
                       {"autoRetryParams", {{"autoRetry", true}, {"killSwitch", true}}}});
    }
    if (before == Before::duplicatedNodes) {
        // One address for both Pu1 and the exit: that pair is the duplicate that connect has to
        // refuse.
        const Json pinned{{"country", nullptr}, {"ip", "192.0.2.11"}, {"continent", nullptr}};
        setup->ok("do_set_access_route_constraint",
                  Json{{"routeConstraint", hops(pinned, pinned)}, {"command", "add"}});
    }
    if (before == Before::connected) {
        const Json automatic{{"country", nullptr}, {"ip", nullptr}, {"continent", nullptr}};
        Json constraint = hops(automatic, automatic);
        // do_route_start is sent the hops alone; start_on_boot belongs to the stored constraint.
        constraint.erase("start_on_boot");
        const Json started =
            setup->ok("do_route_start", Json{{"mode", "privacy"}, {"routeConstraint", constraint}});
        // Without this wait the command could meet a route that is still starting, and the rows
        // that expect ROUTE_ACTIVE or "already ROUTE_ACTIVE" would depend on timing.
        if (!setup->waitForRouteStatus(started["routeId"].get<std::int64_t>(), "ROUTE_ACTIVE"))
            return false;
    }
    setup->disconnect();
    // The service may notice the closed link a little later, so its own status is polled for up to
    // 5 s. The default true makes an answer without "linked" count as still linked, so a missing
    // member ends in a failure and not in a false go-ahead.
    if (!QTest::qWaitFor([] { return !simStatus().value("linked", true); }, 5000))
        return false;
    if (before == Before::pexaWithSwitches && SimLauncher::ctl({"set-plan", "Pexa"}).exitCode != 0)
        return false;
    // Set up last, after the test's own link has closed, so that the refusal is left for the
    // command's start.
    if (before == Before::startRefused &&
        SimLauncher::ctl({"fail", "do_route_start", "platform", "ERR_NOT_ENOUGH_NODES"}).exitCode != 0)
        return false;
    return true;
}

// The stand-in's current one-time code of an account ("123456 (valid for 21 s)"), with time
// enough left to use it.
QString oneTimeCode(const QString &email)
{
    // For "123456 (valid for 21 s)" the first group gives 123456 and the second 21.
    static const QRegularExpression answer(QStringLiteral("^(\\d+) \\(valid for (\\d+) s\\)"));
    QString code;
    // Asks again until the current code has at least 5 s left. With 3 s left it is turned down and
    // the loop goes on until the next code is out; 10 s bound the wait.
    const bool fresh = QTest::qWaitFor(
        [&] {
            const auto match = answer.match(SimLauncher::ctl({QStringLiteral("totp"), email}).out);
            code = match.captured(1);
            return match.hasMatch() && match.captured(2).toInt() >= 5;
        },
        10000);
    // Empty when no usable code came in time, which leaves a blank line in the input in place of
    // the code.
    return fresh ? code : QString();
}

// The requests the service received, by procedure name, in order.
QStringList procedureNames(const Json &calls)
{
    // A call without a procedure name stays in the list as an empty string, so positions still
    // match the order of the calls.
    QStringList names;
    for (const Json &call : calls)
        names << QString::fromStdString(call.value("procedure", ""));
    return names;
}

// One fresh service per case, on a private pipe directory.
class ServiceCase {
public:
    bool start(Before before)
    {
        // The private pipe directory exists but nothing hosts pipes in it, so a service running
        // elsewhere on the machine cannot answer by accident.
        if (before == Before::noService)
            return true;
        if (before == Before::foreignHost) {
            // A constructor cannot return a failure, so the state of the current test is asked
            // instead: a check that failed while the host was set up shows there.
            m_foreign = std::make_unique<ForeignHost>();
            return !QTest::currentTestFailed();
        }
        return m_sim.start(m_state.path()) && prepare(before, m_holder);
    }
    // The client that holds its link while the command runs, if any.
    SimTestClient *window() const { return m_holder.get(); }

private:
    // Declared first and so destroyed last: the other members all live and die within this
    // directory.
    PrivatePipeDir m_pipes;
    // Has to outlive m_sim, which keeps its state in it.
    QTemporaryDir m_state;
    SimLauncher m_sim;
    // Declared after m_sim, so the held link closes before the service it leads to is taken down.
    std::unique_ptr<SimTestClient> m_holder;
    std::unique_ptr<ForeignHost> m_foreign; // last: its pipe directory is given up first
};

} // namespace

// Lets Before travel through the data tables as a column type. The macro has to stand at global
// scope, after the complete enum.
Q_DECLARE_METATYPE(Before)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void serviceIsAskedAsByTheWindow_data();
    void serviceIsAskedAsByTheWindow();
    void connectTakesTheWindowsSteps();
    void windowFollowsTheCommandLine();
    void bothProgramsTellTheirVersion_data();
    void bothProgramsTellTheirVersion();
};

// Each row holds only what it wants checked. An empty "out" or "err" demands nothing, since every
// string contains the empty one, and an empty pointer leaves just the demand that --json printed
// an object. "value" is parsed as JSON, so a string carries quotes of its own: "\"DE\"" matches
// the country code DE, while a bare 3 matches a number.
void CommandLineTest::commands_data()
{
    // One row a case, laid out as the columns read.
    // clang-format off
    QTest::addColumn<Before>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input"); // "{code}" stands for Bob's current one-time code
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");      // in standard output (text answers)
    QTest::addColumn<QString>("err");      // in standard error
    QTest::addColumn<QString>("pointer");  // --json: a member of the document ...
    QTest::addColumn<QString>("value");    // ... and its value, as JSON

    // The line end closes the password, so a second line can follow with the one-time code.
    const QByteArray password = QByteArray(kPassword) + '\n';
    // Subcommands
    QTest::newRow("status, signed in")
        << Before::signedIn << QStringList{"status"} << QByteArray() << 0
        << "Account: Alice Moreau <alice@quelvane.example>, plan Duskel" << "" << "" << "";
    QTest::newRow("status --json, signed in")
        << Before::signedIn << QStringList{"status", "--json"} << QByteArray() << 0 << "" << ""
        << "/account/email" << "\"alice@quelvane.example\"";
    // Here the option stands before the command; the row above has it after. Both orders must
    // work.
    QTest::newRow("status --json, connected")
        << Before::connected << QStringList{"--json", "status"} << QByteArray() << 0 << "" << ""
        << "/invisibleAccess/status" << "\"ROUTE_ACTIVE\"";
    QTest::newRow("status, connected: hops and exit country")
        << Before::connected << QStringList{"status"} << QByteArray() << 0 << "Exit country: " << "" << "" << "";
    QTest::newRow("connect --json")
        << Before::signedIn << QStringList{"connect", "--json"} << QByteArray() << 0 << "" << ""
        << "/invisibleAccess/status" << "\"ROUTE_ACTIVE\"";
    // The pointer reads the country of the exit from the running route, not the one that was asked
    // for.
    QTest::newRow("connect --country DE --json: exits in Germany")
        << Before::signedIn << QStringList{"connect", "--country", "DE", "--json"} << QByteArray() << 0 << ""
        << "" << "/invisibleAccess/exit/countryCode" << "\"DE\"";
    QTest::newRow("connect --country=germany, by its name")
        << Before::signedIn << QStringList{"connect", "--country=germany"} << QByteArray() << 0
        << "Exit country: Germany (DE)" << "" << "" << "";
    // Counts as success: the state goes to standard output as usual, and the remark that nothing
    // was started goes to standard error.
    QTest::newRow("connect while connected changes nothing")
        << Before::connected << QStringList{"connect"} << QByteArray() << 0 << "Invisible Access: Connected"
        << "already ROUTE_ACTIVE" << "" << "";
    // "/stopped/0/status" is the status of the first entry in the array of stopped routes.
    QTest::newRow("disconnect")
        << Before::connected << QStringList{"disconnect", "--json"} << QByteArray() << 0 << "" << ""
        << "/stopped/0/status" << "\"ROUTE_INACTIVE\"";
    QTest::newRow("disconnect, nothing runs")
        << Before::signedIn << QStringList{"disconnect"} << QByteArray() << 0 << "Not connected" << "" << "" << "";
    // Asked with the code CH, answered with the name. The same country has no exit node, as a
    // connect row below shows.
    QTest::newRow("nodes --country CH --json")
        << Before::signedIn << QStringList{"nodes", "--country", "CH", "--json"} << QByteArray() << 0 << "" << ""
        << "/nodes/0/country" << "\"Switzerland\"";
    // Every node of the built-in network that one of the three lists carries.
    QTest::newRow("nodes") << Before::signedIn << QStringList{"nodes"} << QByteArray() << 0 << "62 nodes" << ""
                           << "" << "";
    QTest::newRow("login, password from standard input")
        << Before::signedOut << QStringList{"login", "alice@quelvane.example"} << password << 0
        << "Signed in as Alice Moreau" << "" << "" << "";
    // The procedure name proves that the log was printed. commands() then searches both outputs
    // for the typed password, so the log is covered by that check as well.
    QTest::newRow("login --verbose: the link's log, without the password")
        << Before::signedOut << QStringList{"--verbose", "login", "alice@quelvane.example"} << password << 0
        << "Signed in as Alice Moreau" << "do_platform_user_login" << "" << "";
    // Two lines of input: the password, then the code, which commands() fills in just before the
    // run.
    QTest::newRow("login --json, with a one-time code")
        << Before::signedOut << QStringList{"--json", "login", "bob@quelvane.example"}
        << password + QByteArray("{code}\n") << 0 << "" << "" << "/account/planType" << "\"Vireth\"";
    QTest::newRow("logout") << Before::signedIn << QStringList{"logout"} << QByteArray() << 0
                            << "Signed out Alice Moreau" << "" << "" << "";

    // Refused by the service or the plan: 1
    QTest::newRow("login, wrong password")
        << Before::signedOut << QStringList{"login", "alice@quelvane.example"} << QByteArray("not-her-password\n")
        << 1 << "" << "Incorrect email or password." << "" << "";
    QTest::newRow("login, wrong one-time code")
        << Before::signedOut << QStringList{"login", "bob@quelvane.example"} << password + QByteArray("000000\n")
        << 1 << "" << "Invalid code, please try again." << "" << "";
    QTest::newRow("login while signed in")
        << Before::signedIn << QStringList{"login", "alice@quelvane.example"} << password << 1 << ""
        << "Already signed in as Alice Moreau" << "" << "";
    // With --json a failure is reported twice: as an error document in standard output whose
    // exitCode repeats the process's own, and as text in standard error.
    QTest::newRow("connect below the plan of the switches that are on")
        << Before::pexaWithSwitches << QStringList{"connect", "--json"} << QByteArray() << 1 << ""
        << "This feature requires Monra or higher plan" << "/error/exitCode" << "1";
    // The same state as the row above, but the option lets the route start with both switches off,
    // and standard error says so.
    QTest::newRow("connect below that plan, its limits accepted")
        << Before::pexaWithSwitches << QStringList{"connect", "--accept-plan-limits"} << QByteArray() << 0
        << "Auto retry: off, kill switch: off" << "without auto retry and kill switch" << "" << "";
    QTest::newRow("connect refused by the platform")
        << Before::startRefused << QStringList{"connect"} << QByteArray() << 1 << ""
        << "There are not enough nodes to make a route." << "" << "";
    QTest::newRow("connect with duplicated nodes")
        << Before::duplicatedNodes << QStringList{"connect"} << QByteArray() << 1 << ""
        << "Error: You have duplicated nodes" << "" << "";
    // Switzerland is a known country with nodes, so this is a refusal with status 1 and not the
    // usage error that an unknown country gives.
    QTest::newRow("connect --country CH: no exit node there")
        << Before::signedIn << QStringList{"connect", "--country", "CH"} << QByteArray() << 1 << ""
        << "no exit node (Holonode) in Switzerland" << "" << "";
    // Unlike a plain connect, which succeeds while connected, one that asks for an exit is refused
    // until the route is stopped.
    QTest::newRow("connect --country while connected")
        << Before::connected << QStringList{"connect", "--country", "DE"} << QByteArray() << 1 << ""
        << "Please firstly disconnect" << "" << "";
    // The message names the command to run first; the route is not stopped on the user's behalf.
    QTest::newRow("logout while connected")
        << Before::connected << QStringList{"logout"} << QByteArray() << 1 << "" << "quelvane disconnect" << ""
        << "";

    // No usable service: 3
    QTest::newRow("no service")
        << Before::noService << QStringList{"status"} << QByteArray() << 3 << "" << "no service hosts the pipes"
        << "" << "";
    // Even without a service, standard output must hold a document for --json.
    QTest::newRow("no service --json")
        << Before::noService << QStringList{"connect", "--json"} << QByteArray() << 3 << "" << ""
        << "/error/exitCode" << "3";
    // Runs only as root; commands() skips it for other users.
    QTest::newRow("pipes of another user")
        << Before::foreignHost << QStringList{"status"} << QByteArray() << 3 << ""
        << "belong to another user (uid 65534)" << "" << "";
    // A second client may link while the first keeps its link, and it sees the account that the
    // first one signed in.
    QTest::newRow("status while a window holds its link")
        << Before::windowLinked << QStringList{"status"} << QByteArray() << 0
        << "Account: Alice Moreau <alice@quelvane.example>, plan Duskel" << "" << "" << "";

    // Not signed in: 4
    QTest::newRow("status, signed out")
        << Before::signedOut << QStringList{"status", "--json"} << QByteArray() << 4 << "" << "" << "/account"
        << "null";
    // Signed out has a status of its own, 4, so a script can tell it from a refusal (1) and from a
    // missing service (3).
    QTest::newRow("connect, signed out")
        << Before::signedOut << QStringList{"connect"} << QByteArray() << 4 << "" << "Not signed in" << "" << "";
    QTest::newRow("nodes, signed out")
        << Before::signedOut << QStringList{"nodes"} << QByteArray() << 4 << "" << "Not signed in" << "" << "";
    QTest::newRow("logout, signed out")
        << Before::signedOut << QStringList{"logout"} << QByteArray() << 4 << "" << "Not signed in" << "" << "";

    // Usage errors: 2, before any service is asked
    QTest::newRow("no command") << Before::noService << QStringList{} << QByteArray() << 2 << ""
                                << "a command is missing" << "" << "";
    // With noService, a command that went looking for the service would end with 3. Getting 2
    // shows that the arguments are judged first.
    QTest::newRow("unknown command") << Before::noService << QStringList{"teleport"} << QByteArray() << 2 << ""
                                     << "unknown command teleport" << "" << "";
    // The option --json comes after the faulty one and must still decide the form of the error.
    QTest::newRow("unknown option --json")
        << Before::noService << QStringList{"status", "--fast", "--json"} << QByteArray() << 2 << "" << ""
        << "/error/exitCode" << "2";
    QTest::newRow("login without an address") << Before::noService << QStringList{"login"} << QByteArray() << 2
                                              << "" << "needs the account's e-mail address" << "" << "";
    // Refused by its mere presence, right or wrong: this is the password that the login rows use
    // with success.
    QTest::newRow("a password on the command line")
        << Before::noService << QStringList{"login", "alice@quelvane.example", kPassword} << QByteArray() << 2
        << "" << "never taken from the command line" << "" << "";
    QTest::newRow("--password") << Before::noService << QStringList{"login", "a@b.example", "--password=x"}
                                << QByteArray() << 2 << "" << "never taken from the command line" << "" << "";
    // The option is known but bound to certain commands, so status turns it down although DE is a
    // valid code.
    QTest::newRow("--country of the wrong command")
        << Before::noService << QStringList{"status", "--country", "DE"} << QByteArray() << 2 << ""
        << "--country goes with connect or nodes" << "" << "";
    QTest::newRow("--country without a code") << Before::noService << QStringList{"connect", "--country"}
                                              << QByteArray() << 2 << "" << "needs a country code" << "" << "";
    // This row and the next have a running service and still expect 2: a faulty argument or
    // missing input counts as a usage error there too.
    QTest::newRow("a country that does not exist")
        << Before::signedIn << QStringList{"nodes", "--country", "XQ"} << QByteArray() << 2 << ""
        << "Unknown country XQ" << "" << "";
    // Standard input is closed at once without a byte, so the command must give up instead of
    // waiting for a password.
    QTest::newRow("login, no password on standard input")
        << Before::signedOut << QStringList{"login", "alice@quelvane.example"} << QByteArray() << 2 << ""
        << "No password was given" << "" << "";
    QTest::newRow("--help") << Before::noService << QStringList{"--help"} << QByteArray() << 0
                            << "Usage: quelvane" << "" << "" << "";
    // clang-format on
}

// Runs one row: brings the service into its state, runs the command with the row's input, then
// compares the exit status, both outputs and, for --json, one member of the document. Each failure
// prints all of the output.
void CommandLineTest::commands()
{
    QFETCH(Before, before);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, pointer);
    QFETCH(QString, value);

    // Running a host under another uid takes root. Skipped before the service case is built, so
    // nothing has to be cleaned up.
    if (before == Before::foreignHost && ::geteuid() != 0)
        QSKIP("only root can run a host as another user");
    ServiceCase service;
    QVERIFY(service.start(before));
    if (input.contains("{code}"))
        input.replace("{code}", oneTimeCode(QStringLiteral("bob@quelvane.example")).toUtf8());

    const CliRun run = CliRun::quelvane(arguments, input);
    const QString seen = QStringLiteral("\nstdout: ") + run.out + QStringLiteral("\nstderr: ") + run.err;
    QVERIFY2(run.exitCode == exitCode, qPrintable(QStringLiteral("exit %1").arg(run.exitCode) + seen));
    QVERIFY2(run.out.contains(out), qPrintable(seen));
    QVERIFY2(run.err.contains(err), qPrintable(seen));
    if (arguments.contains(QStringLiteral("--json"))) {
        const Json document = run.document();
        // Holds for each --json row, failures included: standard output must be one JSON object
        // and nothing else.
        QVERIFY2(document.is_object(), qPrintable(seen));
        if (!pointer.isEmpty()) {
            const Json::json_pointer at(pointer.toStdString());
            // Checked first because at() throws on a member that is missing, which would hide the
            // printed output.
            QVERIFY2(document.contains(at), qPrintable(seen));
            // Compared as JSON values, so the number 3 and the string "3" differ.
            QCOMPARE(document.at(at), Json::parse(value.toStdString()));
        }
    }
    // What was typed for a password is never shown.
    const QString typed = QString::fromUtf8(input.split('\n').first());
    // Rows without input give an empty first line, and contains() is true for an empty string, so
    // without this guard they would all fail. Only the first line is tested, which is the
    // password, wrong ones included; a one-time code on the second line is not.
    if (!typed.isEmpty()) {
        QVERIFY(!run.out.contains(typed));
        QVERIFY(!run.err.contains(typed));
    }
}

// The rows look at the service's side of a command: which call it received last for a procedure,
// and one member of that call's data. For instance "/routeConstraint/pr/country" with
// "\"Germany\"" asks that the exit's country was sent by its name although DE was typed.
void CommandLineTest::serviceIsAskedAsByTheWindow_data()
{
    // One row a case, laid out as the columns read.
    // clang-format off
    QTest::addColumn<Before>("before");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("procedure"); // its last call ...
    QTest::addColumn<QString>("pointer");   // ... holds this member ...
    QTest::addColumn<QString>("value");     // ... with this value; "absent": no such call at all

    QTest::newRow("the pinned exit is stored as the window stores it")
        << Before::signedIn << QStringList{"connect", "--country", "DE"} << QByteArray()
        << "do_set_access_route_constraint" << "/routeConstraint/pr/country" << "\"Germany\"";
    // The same command as the row above, seen one step later: the country must be in the start's
    // own constraint too, not just in the stored one.
    QTest::newRow("the route starts with the stored exit")
        << Before::signedIn << QStringList{"connect", "--country", "DE"} << QByteArray() << "do_route_start"
        << "/routeConstraint/pr/country" << "\"Germany\"";
    // The counterpart of the next row: on Duskel the kill switch is sent as true, on Pexa with its
    // limits accepted as false.
    QTest::newRow("the switches the plan allows are kept")
        << Before::switchesOn << QStringList{"connect"} << QByteArray() << "do_set_connection_settings"
        << "/killSwitch" << "true";
    QTest::newRow("accepted plan limits: no kill switch")
        << Before::pexaWithSwitches << QStringList{"connect", "--accept-plan-limits"} << QByteArray()
        << "do_set_connection_settings" << "/killSwitch" << "false";
    // The refusal has to come before the start is sent. Exit status 1 alone would not show that.
    QTest::newRow("a refused plan starts nothing")
        << Before::pexaWithSwitches << QStringList{"connect"} << QByteArray() << "do_route_start" << ""
        << "absent";
    QTest::newRow("duplicated nodes start nothing")
        << Before::duplicatedNodes << QStringList{"connect"} << QByteArray() << "do_route_start" << ""
        << "absent";
    // The running route must survive a logout that was turned down.
    QTest::newRow("a refused sign-out stops nothing")
        << Before::connected << QStringList{"logout"} << QByteArray() << "do_route_stop" << "" << "absent";
    QTest::newRow("signing out clears both switches")
        << Before::switchesOn << QStringList{"logout"} << QByteArray() << "set_inv_access_auto_retry"
        << "/settingType" << "\"setBoth\"";
    // The blanks around the address are part of the argument, as if it had been quoted in a shell.
    // The plan expected is the one of Alice's account.
    QTest::newRow("signing in tells the plan")
        << Before::signedOut << QStringList{"login", " alice@quelvane.example "}
        << QByteArray(kPassword) + '\n' << "set_quelvane_plan" << "/plan" << "\"Duskel\"";
    QTest::newRow("the address is sent without blanks")
        << Before::signedOut << QStringList{"login", " alice@quelvane.example "}
        << QByteArray(kPassword) + '\n' << "do_platform_user_login" << "/email" << "\"alice@quelvane.example\"";
    // clang-format on
}

void CommandLineTest::serviceIsAskedAsByTheWindow()
{
    QFETCH(Before, before);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, procedure);
    QFETCH(QString, pointer);
    QFETCH(QString, value);

    ServiceCase service;
    QVERIFY(service.start(before));
    const CliRun run = CliRun::quelvane(arguments, input);
    // -1 stands for a program that did not start, crashed or ran out of time. Any regular status
    // passes, because several rows are refusals that end with 1.
    QVERIFY2(run.exitCode >= 0, qPrintable(run.err));
    const Json calls = SimLauncher::calls({procedure});
    QVERIFY(calls.is_array());
    // Compared as plain text before anything is parsed; "absent" without quotes is not valid JSON.
    if (value == QLatin1String("absent")) {
        QVERIFY2(calls.empty(), calls.dump().c_str());
        return;
    }
    QVERIFY2(!calls.empty(), qPrintable(run.err));
    // A procedure may have been called more than once, and the last call is the one that counts.
    // The reference points into calls, which has to stay alive as long as it is used.
    const Json &data = calls.back()["data"];
    const Json::json_pointer at(pointer.toStdString());
    QVERIFY2(data.contains(at), data.dump().c_str());
    QCOMPARE(data.at(at), Json::parse(value.toStdString()));
}

// Checks the order of the calls behind a plain connect, which the exit status and the output
// cannot show.
void CommandLineTest::connectTakesTheWindowsSteps()
{
    ServiceCase service;
    QVERIFY(service.start(Before::signedIn));
    const CliRun run = CliRun::quelvane({QStringLiteral("connect")});
    QCOMPARE(run.exitCode, 0);
    // The panel's order: the application mode saved, the connection settings sent, the stored
    // constraint read, the start.
    const QStringList order =
        procedureNames(SimLauncher::calls({"save_application_mode", "do_set_connection_settings",
                                           "get_access_route_constraint", "do_route_start"}));
    // indexOf() gives the first position, or -1 when the name is missing.
    const auto mode = order.indexOf(QStringLiteral("save_application_mode"));
    const auto settings = order.indexOf(QStringLiteral("do_set_connection_settings"));
    const auto start = order.indexOf(QStringLiteral("do_route_start"));
    // Rules out a missing name as well: with mode at 0 or above, settings and start must be above
    // it and so cannot be -1. It also keeps mid() below from being given a negative position.
    QVERIFY2(mode >= 0 && mode < settings && settings < start, qPrintable(order.join(' ')));
    // The slice runs from the mode up to, but not including, the start. With mode at 0 and start
    // at 3 it holds entries 0 to 2, so the constraint has to be read before the start.
    QVERIFY(order.mid(mode, start - mode).contains(QStringLiteral("get_access_route_constraint")));
    // From the mode on, the very sequence of the panel's holder (one route-start sequence for both).
    QCOMPARE(order.mid(mode, 4), (QStringList{"save_application_mode", "do_set_connection_settings",
                                              "get_access_route_constraint", "do_route_start"}));
    // The mode that was saved has to be the one for Invisible Access; the order alone would not
    // tell.
    QCOMPARE(SimLauncher::calls({"save_application_mode"}).back()["data"]["applicationMode"],
             Json("invisibleAccess"));
    // The link is let go at the end.
    QVERIFY(QTest::qWaitFor([] { return !simStatus().value("linked", true); }, 5000));
}

// Keeps one client linked as the window while two commands come and go, and checks that it hears
// of their changes and keeps its own link.
void CommandLineTest::windowFollowsTheCommandLine()
{
    ServiceCase service;
    QVERIFY(service.start(Before::windowLinked));
    // The holder is set in the windowLinked state, so the pointer is not null here, and it stays
    // valid until the case ends.
    SimTestClient &window = *service.window();

    const CliRun connect = CliRun::quelvane({QStringLiteral("connect"), QStringLiteral("--json")});
    QVERIFY2(connect.exitCode == 0, qPrintable(connect.err));
    // The null default covers a missing member; the check below then fails with the printed
    // output.
    const Json routeId = connect.document().value(Json::json_pointer("/invisibleAccess/routeId"), Json());
    QVERIFY2(routeId.is_number_integer(), qPrintable(connect.out));
    // The window learns of the route the command line started, from the service's events.
    QVERIFY(window.waitForRouteStatus(routeId.get<std::int64_t>(), "ROUTE_ACTIVE"));

    const CliRun disconnect = CliRun::quelvane({QStringLiteral("disconnect")});
    QVERIFY2(disconnect.exitCode == 0, qPrintable(disconnect.err));
    // The same route id as above, so it is the stop of this very route that reached the window,
    // not just any change.
    QVERIFY(window.waitForRouteStatus(routeId.get<std::int64_t>(), "ROUTE_INACTIVE"));

    // The window's link outlives the command line's, and the window is still answered.
    QVERIFY(QTest::qWaitFor([] { return simStatus().value("clients", 0) == 1; }, 5000));
    // One client left could in principle be a new link, so the window's own view is asked as well.
    QVERIFY(!window.linkLost());
    // A full request and answer proves that the link still works, and the address that Alice is
    // still signed in after both commands.
    QCOMPARE(window.ok("get_platform_user_info").value("email", ""), std::string("alice@quelvane.example"));
}

// The second column is the name the program prints for itself, which for the window program
// differs from the row's name.
void CommandLineTest::bothProgramsTellTheirVersion_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::newRow("quelvane") << QStringLiteral(QUELVANE_CLI_BINARY) << QStringLiteral("quelvane");
    QTest::newRow("quelvane_ornet") << QStringLiteral(QUELVANE_CLIENT_BINARY)
                                    << QStringLiteral("Quelvane Ornet");
}

// Runs each program with --version alone and compares the line it prints with the text built here
// from the same version functions.
void CommandLineTest::bothProgramsTellTheirVersion()
{
    QFETCH(QString, program);
    QFETCH(QString, name);
    // No service and no display are needed to tell it.
    PrivatePipeDir pipes;
    const CliRun run = CliRun::program(program, {QStringLiteral("--version")});
    QCOMPARE(run.exitCode, 0);
    // Trimmed because the program ends its line with a newline that versionText() need not have.
    QCOMPARE(run.out.trimmed(), QString::fromStdString(versionText(name.toStdString())));
    // The project's version, and the revision the build was configured from.
    QVERIFY(run.out.startsWith(name + QLatin1Char(' ') + QString::fromStdString(Config::APP_VERSION()) +
                               QStringLiteral(" (revision ")));
    // "unknown" is accepted for a build without a usable revision; otherwise the revision shown
    // must be the configured one.
    const std::string revision = shownSourceRevision();
    QVERIFY(revision == "unknown" || revision == Config::SOURCE_REVISION());
}

// The cases drive child processes and create no widgets, so a main without a GUI application is
// enough.
QUELVANE_TEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
