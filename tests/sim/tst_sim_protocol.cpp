// The stand-in service on the wire: one answer per request, whatever the line holds, and
// the faults the control operations inject.
#include "quelvane_config/config.h"
#include "quelvane_shared/rpc_procedure_name.h"
#include "tests/sim/sim_fixture.h"
#include "tests/support/test_main.h"

#include <QTest>

class SimProtocolTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyProcedureGetsExactlyOneAnswer();
    void badLinesGetOneGenericAnswer_data();
    void badLinesGetOneGenericAnswer();
    void requestsBreakingAProcedureFormAreGeneric_data();
    void requestsBreakingAProcedureFormAreGeneric();
    void serviceInfoReportsTheBuildRevision();
    void chosenErrorsAndLatency();
    void notSentProceduresAnswerReadably();

private:
    // Owns the service and its client for one test run. References taken from it, such as client,
    // are valid only until cleanup().
    std::unique_ptr<SimFixture> f;
};

void SimProtocolTest::init()
{
    f = std::make_unique<SimFixture>();
    // A failed check in init() makes Qt Test skip the test function, so the tests can rely on a
    // working link.
    QVERIFY(f->up());
}

void SimProtocolTest::cleanup()
{
    f.reset();
}

void SimProtocolTest::everyProcedureGetsExactlyOneAnswer()
{
    auto &client = f->client();
    client.signInWithToken("qvu-demo-alice-4f1c2a7e");
    // Counted after signing in, so the lines of the sign-in do not count towards the answers
    // awaited below.
    const std::size_t before = client.lines().size();
    std::vector<std::string> ids;
    for (const auto name : allRPCProcedureNames()) {
        // These two end the link or the process by design.
        if (name == RPCProcedureName::shutdown || name == RPCProcedureName::do_restart_service)
            continue;
        // Posts without waiting, so many requests are open at once. They carry no data of their
        // own, and an error is as good an answer as a success here.
        ids.push_back(client.post(std::string(toString(name))));
    }
    QVERIFY(QTest::qWaitFor([&] { return client.lines().size() - before >= ids.size(); }, 10000));
    // Allows time for a second answer to some request to arrive; without the pause the exact count
    // below could miss it.
    QTest::qWait(100);
    for (const auto &id : ids) {
        int answers = 0;
        // Adds 1 for a matching line and 0 otherwise. The empty defaults let lines without these
        // members, such as events, pass as no match.
        for (const auto &line : client.lines())
            answers += line.value("type", "") == "procedure" && line.value("reqId", "") == id;
        QCOMPARE(answers, 1);
    }
    QVERIFY(!client.linkLost());
}

void SimProtocolTest::badLinesGetOneGenericAnswer_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("reqId");
    QTest::addColumn<QString>("complaint");
    QTest::newRow("not JSON") << "hello"
                              << ""
                              << "not a JSON object";
    QTest::newRow("a JSON list") << "[1,2]"
                                 << ""
                                 << "not a JSON object";
    // An id that is not a string cannot be echoed, so the answer carries an empty reqId instead of
    // 5.
    QTest::newRow("number as reqId")
        << R"({"reqId": 5, "type": "procedure", "procedure": "get_token", "data": {}})"
        << ""
        << "reqId";
    // Here the id is readable, so it must come back even though the request is refused, letting
    // the caller match the error to it.
    QTest::newRow("event type") << R"({"reqId": "r1", "type": "event", "procedure": "get_token", "data": {}})"
                                << "r1"
                                << "type";
    QTest::newRow("unknown procedure")
        << R"({"reqId": "r2", "type": "procedure", "procedure": "make_coffee", "data": {}})"
        << "r2"
        << "Unknown procedure: make_coffee";
    QTest::newRow("no procedure") << R"({"reqId": "r3", "type": "procedure", "data": {}})"
                                  << "r3"
                                  << "procedure";
    QTest::newRow("data not an object")
        << R"({"reqId": "r4", "type": "procedure", "procedure": "get_token", "data": [1]})"
        << "r4"
        << "data";
    // The procedure name is 5001 characters long, x and 5000 times y, so the line must be read
    // whole before it can be parsed. Only the start of the complaint is checked.
    QTest::newRow("very long line")
        << QString(R"({"reqId": "r5", "type": "procedure", "procedure": "x%1"})").arg(QString(5000, 'y'))
        << "r5"
        << "Unknown procedure";
}

void SimProtocolTest::badLinesGetOneGenericAnswer()
{
    QFETCH(QString, line);
    QFETCH(QString, reqId);
    QFETCH(QString, complaint);
    auto &client = f->client();
    const std::size_t before = client.lines().size();
    client.sendRaw(line.toStdString());
    QVERIFY(client.waitForLines(before + 1));
    // The wait above ends at the first new line; this pause gives an unwanted second one the
    // chance to break the exact count.
    QTest::qWait(50);
    QCOMPARE(client.lines().size(), before + 1);
    const Json answer = client.lines().back();
    QCOMPARE(QString::fromStdString(answer["reqId"]), reqId);
    QCOMPARE(QString::fromStdString(answer["type"]), QStringLiteral("procedure"));
    QCOMPARE(QString::fromStdString(answer["errorClass"]), QStringLiteral("generic"));
    QVERIFY2(QString::fromStdString(answer["data"]["error"]).contains(complaint), answer.dump().c_str());
    // The service carries on.
    QVERIFY(client.ok("get_service_info").contains("ciCommitSHA"));
}

void SimProtocolTest::requestsBreakingAProcedureFormAreGeneric_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("data");
    QTest::newRow("missing member") << "get_route"
                                    << "{}";
    QTest::newRow("wrong type") << "set_dns_server"
                                << R"({"dnsServer": 9})";
    // The other four hops are valid empty objects, so the number given for pu1 is the only thing
    // wrong.
    QTest::newRow("hop not an object")
        << "do_set_access_route_constraint"
        << R"({"command": "add", "routeConstraint": {"pu1": 1, "pu2": {}, "ps1": {}, "ps2": {}, "pr": {}}})";
    QTest::newRow("tunnel without service") << "do_route_start"
                                            << R"({"mode": "tunnel"})";
}

void SimProtocolTest::requestsBreakingAProcedureFormAreGeneric()
{
    QFETCH(QString, procedure);
    QFETCH(QString, data);
    const Json answer = f->client().call(procedure.toStdString(), Json::parse(data.toStdString()));
    // The empty default turns an unexpected success into a plain mismatch instead of an exception
    // about a lacking member.
    QCOMPARE(QString::fromStdString(answer.value("errorClass", "")), QStringLiteral("generic"));
    QVERIFY(!answer["data"].value("error", "").empty());
}

void SimProtocolTest::serviceInfoReportsTheBuildRevision()
{
    auto &client = f->client();
    Json info = client.ok("get_service_info");
    QCOMPARE(QString::fromStdString(info["ciCommitSHA"]), QString::fromStdString(Config::CI_COMMIT_SHA()));
    QVERIFY(info["preBootError"].is_null());

    // The overrides are set while the service runs and must show in the next answer, so they are
    // read for each request and not just at start.
    f->sim().faults().commitShaOverride = "abc123";
    f->sim().faults().preBootError = "Cannot open the network adapter";
    info = client.ok("get_service_info");
    QCOMPARE(QString::fromStdString(info["ciCommitSHA"]), QStringLiteral("abc123"));
    QCOMPARE(QString::fromStdString(info["preBootError"]), QStringLiteral("Cannot open the network adapter"));
}

void SimProtocolTest::chosenErrorsAndLatency()
{
    auto &client = f->client();
    auto &faults = f->sim().faults();
    // The final 1 limits the fault to one call: the first get_dns_server fails and the second
    // succeeds.
    faults.failProcedure("get_dns_server", SimError::platform(QuelvaneAPIError::ERR_NETWORK), 1);
    Json answer = client.call("get_dns_server");
    QCOMPARE(QString::fromStdString(answer["errorClass"]), QStringLiteral("platform"));
    QCOMPARE(QString::fromStdString(answer["data"]["platform_code"]), QStringLiteral("ERR_NETWORK"));
    QVERIFY(!client.call("get_dns_server").contains("errorClass")); // only once

    // Delays get_token alone. It is posted first, so if a delayed request held up the others, the
    // order found below would be slow, fast.
    faults.setLatency(std::chrono::milliseconds(300), "get_token");
    const std::string slow = client.post("get_token");
    const std::string fast = client.post("get_dns_server");
    // answer() gives null until the line for that id has arrived. The 3000 ms limit leaves ample
    // room above the 300 ms delay.
    QVERIFY(QTest::qWaitFor([&] { return client.answer(slow) != nullptr; }, 3000));
    // The quick answer overtook the slow one.
    std::vector<std::string> order;
    for (const auto &line : client.lines()) {
        const std::string id = line.value("reqId", "");
        if (id == slow || id == fast)
            order.push_back(id);
    }
    QCOMPARE(order, (std::vector<std::string>{fast, slow}));
}

void SimProtocolTest::notSentProceduresAnswerReadably()
{
    auto &client = f->client();
    client.signInWithToken("qvu-demo-alice-4f1c2a7e");
    QVERIFY(client.ok("get_nodes_country")["list"].size() >= 25);
    // The plan belongs to the account behind the token used above, so changing that account in the
    // scenario changes this value.
    QCOMPARE(client.ok("get_quelvane_plan")["plan"], Json("Duskel"));
    QCOMPARE(client.ok("do_verify_user_token")["result"], Json(true));
    QCOMPARE(client.ok("get_latest_version")["tag"], Json(Config::APP_VERSION()));
    // This check and the next look only at the shape of the answer, so the default settings may
    // change without breaking them.
    QVERIFY(client.ok("get_private_dns_enabled")["isPrivateDNSEnabled"].is_boolean());
    QVERIFY(client.ok("get_connection_settings").contains("killSwitch"));
}

QUELVANE_TEST_GUILESS_MAIN(SimProtocolTest)
#include "tst_sim_protocol.moc"
