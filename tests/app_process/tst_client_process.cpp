// The client program as a desktop session runs it: started against the stand-in service,
// ended by the signal a session or a terminal sends. It must close in order on every screen:
// routes stopped, link closed, exit status 0.
#include "client_process.h"
#include "tests/sim/sim_launcher.h"
#include "tests/sim/sim_test_client.h"
#include "tests/support/private_pipe_dir.h"

#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {
constexpr auto kUserToken = "qvu-demo-alice-4f1c2a7e";

enum class Before { routeRunning, signedIn, signedOut, noService };

Json simStatus()
{
    const auto status = SimLauncher::ctl({QStringLiteral("status")});
    return status.exitCode == 0 ? Json::parse(status.out.toStdString(), nullptr, false) : Json();
}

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
        const Json hops{{"pu1", Json::object()},
                        {"pu2", Json::object()},
                        {"ps1", Json::object()},
                        {"ps2", Json::object()},
                        {"pr", Json::object()}};
        const auto routeId =
            setup.ok("do_route_start", Json{{"mode", "privacy"}, {"routeConstraint", hops}})["routeId"]
                .get<std::int64_t>();
        if (!setup.waitForRouteStatus(routeId, "ROUTE_ACTIVE")) {
            return false;
        }
    }
    setup.disconnect();
    return QTest::qWaitFor([] { return !simStatus().value("linked", true); }, 5000);
}
} // namespace

class ClientProcessTest : public QObject {
    Q_OBJECT

private slots:
    void closesInOrder_data();
    void closesInOrder();
};

void ClientProcessTest::closesInOrder_data()
{
    QTest::addColumn<Before>("before");
    // The service's application mode ("quelvaned-sim ctl mode"), when one is set.
    QTest::addColumn<QString>("mode");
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
    QTest::newRow("no service, SIGTERM")
        << Before::noService << QString() << QStringLiteral("Exception on application boot") << SIGTERM;
}

void ClientProcessTest::closesInOrder()
{
    QFETCH(Before, before);
    QFETCH(QString, mode);
    QFETCH(QString, shown);
    QFETCH(int, signal);

    PrivatePipeDir pipes;
    QTemporaryDir state;
    SimLauncher sim;
    if (before != Before::noService) {
        QVERIFY(sim.start(state.path()));
        QVERIFY(prepareService(before));
        if (!mode.isEmpty())
            QCOMPARE(SimLauncher::ctl({QStringLiteral("mode"), mode}).exitCode, 0);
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
    QVERIFY2(client.exitStatus() == QProcess::NormalExit, qPrintable(client.log()));
    QCOMPARE(client.exitCode(), 0);
    // The window's own close sequence ran, not just a quick exit.
    QVERIFY2(client.log().contains(QStringLiteral("Client closed")), qPrintable(client.log()));

    if (before != Before::noService) {
        QVERIFY(sim.isRunning());
        const bool stopped = QTest::qWaitFor([] { return !anyRouteRunning(); }, 5000);
        QVERIFY2(stopped, qPrintable(client.log().right(1500)));
        QVERIFY(!simStatus().value("linked", true));
    }
}

QTEST_GUILESS_MAIN(ClientProcessTest)
#include "tst_client_process.moc"
