/*
 * Runs the RPCClient singleton over an in-process transport and compares, line for line, what its
 * traffic log writes when answers repeat, change or never come. Each step sets m_now, which the
 * log reads as its clock, and then calls exchange(), which sends one request and plays the
 * server's part. A TrafficCapture collects the log lines meanwhile, so it has to exist before the
 * first exchange whose lines count. Because the client outlives the test object, init() and
 * cleanup() have to put the transport and the clock in and take them out around each run.
 */
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_runtime/log_desktop.h"
#include "tests/support/fake_service.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// The messages the log receives while it lives, times and byte counts made comparable.
struct TrafficCapture {
    QStringList lines;
    int id;
    TrafficCapture()
    {
        // The sink holds `this`, so a capture must stay where it was built, and the destructor has
        // to remove the sink before `lines` goes away.
        id = logger().addSink([this](const std::string &, const std::string &plain) {
            static const QRegularExpression time(
                QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}"));
            static const QRegularExpression bytes(QStringLiteral("\\d+ bytes"));
            // Cuts everything up to the first double blank, so the expected lines begin with the
            // message itself.
            QString line = QString::fromStdString(plain.substr(plain.find("  ") + 2));
            lines << line.replace(time, QStringLiteral("T")).replace(bytes, QStringLiteral("N bytes"));
        });
    }
    ~TrafficCapture() { logger().removeSink(id); }
};

} // namespace

class LinkTrafficLogTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        logger().setStandardOutputEnabled(false);
        m_transport = std::make_shared<InProcessTransport>();
        // The clock is read through `this` at each call, so assigning m_now is enough to move
        // time. It is set before start() so that the log has the test's time from the beginning.
        RPCClient::instance().trafficLog().setClock([this] { return m_now; });
        syncAwait(RPCClient::instance().start(m_transport));
    }
    void cleanup()
    {
        RPCClient::instance().reset();
        // Puts the real clock back, as the lambda from init() would otherwise keep pointing at
        // this test object from within the singleton.
        RPCClient::instance().trafficLog().setClock([] { return LinkTrafficLog::Clock::now(); });
    }

    void unchangedAnswers_data();
    void unchangedAnswers();
    void aNewLinkWritesAnswersInFullAgain();

private:
    // Sends one request; answers it with `answer` (the data's JSON), or ends the link for "lost".
    void exchange(const std::string &procedure, const std::string &request, const std::string &answer)
    {
        // The procedure name has to be a known one: the lookup's result is dereferenced without a
        // check.
        const TestRequest sent(*rpcProcedureNameFromString(procedure), Json::parse(request));
        auto task = RPCClient::instance()._makeRPCRequest(sent);
        if (answer == "lost") {
            m_transport->endLink();
        } else {
            // The client picks the request id, so it is read back from the message just sent and
            // echoed in the answer. This needs the request to have gone out before the task is
            // awaited.
            const std::string reqId = Json::parse(m_transport->sent().back())["reqId"];
            m_transport->deliver(R"({"reqId":")" + reqId + R"(","type":"procedure","data":)" + answer + "}");
        }
        // An exception from the task is dropped, since a lost link is one of the cases and only
        // the log lines are compared.
        try {
            syncAwait(std::move(task));
        } catch (const std::exception &) {
        }
    }

    std::shared_ptr<InProcessTransport> m_transport;
    LinkTrafficLog::Clock::time_point m_now;
};

void LinkTrafficLogTest::unchangedAnswers_data()
{
    // Steps: "<second> <procedure> <request> <answer>", the JSON without blanks; "lost" for an
    // answer ends the link instead.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("written");
    const QString pu =
        QStringLiteral("invokeMethod<String>(get_nodes_list, { \"json_data\": {\"type\":\"pu\"} })");
    QTest::newRow("same answer: one short line, no request")
        << QStringList{R"(0 get_nodes_list {"type":"pu"} {"list":[1]})",
                       R"(30 get_nodes_list {"type":"pu"} {"list":[1]})"}
        << QStringList{"✨ [RPCClient] " + pu, R"(✨ [RPCClient] get_nodes_list ==> {"data":{"list":[1]}})",
                       "✨ [RPCClient] get_nodes_list answer unchanged, N bytes"};
    // The second request is held back until its answer is known to differ, and is then written
    // late, hence the added "sent at T".
    QTest::newRow("different answer: in full, after its request")
        << QStringList{R"(0 get_nodes_list {"type":"pu"} {"list":[1]})",
                       R"(30 get_nodes_list {"type":"pu"} {"list":[2]})"}
        << QStringList{"✨ [RPCClient] " + pu, R"(✨ [RPCClient] get_nodes_list ==> {"data":{"list":[1]}})",
                       "✨ [RPCClient] " + pu + ", sent at T",
                       R"(✨ [RPCClient] get_nodes_list ==> {"data":{"list":[2]}})"};
    // The first three exchanges have equal answers but are all written in full. The fourth matches
    // the first, although two others came between.
    QTest::newRow("another request or procedure is compared on its own")
        << QStringList{R"(0 get_nodes_list {"type":"pu"} {"list":[1]})",
                       R"(0 get_nodes_list {"type":"master"} {"list":[1]})",
                       R"(0 get_all_routes {} {"list":[1]})",
                       R"(30 get_nodes_list {"type":"pu"} {"list":[1]})"}
        << QStringList{
               "✨ [RPCClient] " + pu,
               R"(✨ [RPCClient] get_nodes_list ==> {"data":{"list":[1]}})",
               R"(✨ [RPCClient] invokeMethod<String>(get_nodes_list, { "json_data": {"type":"master"} }))",
               R"(✨ [RPCClient] get_nodes_list ==> {"data":{"list":[1]}})",
               R"(✨ [RPCClient] invokeMethod<String>(get_all_routes, { "json_data": {} }))",
               R"(✨ [RPCClient] get_all_routes ==> {"data":{"list":[1]}})",
               "✨ [RPCClient] get_nodes_list answer unchanged, N bytes"};
    // The session ids s1 and s2 differ, yet the second answer counts as unchanged, so the
    // comparison must not see the redacted values.
    QTest::newRow("answers differing only in redacted secrets are the same")
        << QStringList{R"(0 do_platform_user_sso_login {"email":"e@x"} {"ssoSessionId":"s1","redirectUri":"https://sso/a?session=s1"})",
                       R"(2 do_platform_user_sso_login {"email":"e@x"} {"ssoSessionId":"s2","redirectUri":"https://sso/a?session=s2"})"}
        << QStringList{
               R"(✨ [RPCClient] invokeMethod<String>(do_platform_user_sso_login, { "json_data": {"email":"e@x"} }))",
               R"(✨ [RPCClient] do_platform_user_sso_login ==> {"data":{"ssoSessionId":"<redacted>","redirectUri":"https://sso/a?session=<redacted>"}})",
               "✨ [RPCClient] do_platform_user_sso_login answer unchanged, N bytes"};
    // Twelve exchanges, at 0, 30, ... 330 seconds. The first is written in full and the second as
    // the short line; of the ten repeats from 60 to 330, the one count line covers nine.
    QStringList everyHalfMinute;
    for (int second = 0; second <= 330; second += 30)
        everyHalfMinute << QString::number(second) + R"( get_nodes_list {"type":"pu"} {"list":[1]})";
    QTest::newRow("a run of them: a count once per report period")
        << everyHalfMinute
        << QStringList{
               "✨ [RPCClient] " + pu, R"(✨ [RPCClient] get_nodes_list ==> {"data":{"list":[1]}})",
               "✨ [RPCClient] get_nodes_list answer unchanged, N bytes",
               "✨ [RPCClient] get_nodes_list answer unchanged, N bytes (repeated 9 more times since T)"};
    // The repeats at 60 and 90 make the count of 2, which is written before the request and the
    // new answer of second 120.
    QTest::newRow("a change writes the count of the run first")
        << QStringList{R"(0 get_nodes_list {"type":"pu"} {"list":[1]})",
                       R"(30 get_nodes_list {"type":"pu"} {"list":[1]})",
                       R"(60 get_nodes_list {"type":"pu"} {"list":[1]})",
                       R"(90 get_nodes_list {"type":"pu"} {"list":[1]})",
                       R"(120 get_nodes_list {"type":"pu"} {"list":[3]})"}
        << QStringList{
               "✨ [RPCClient] " + pu,
               R"(✨ [RPCClient] get_nodes_list ==> {"data":{"list":[1]}})",
               "✨ [RPCClient] get_nodes_list answer unchanged, N bytes",
               "✨ [RPCClient] get_nodes_list answer unchanged, N bytes (repeated 2 more times since T)",
               "✨ [RPCClient] " + pu + ", sent at T",
               R"(✨ [RPCClient] get_nodes_list ==> {"data":{"list":[3]}})"};
    QTest::newRow("no answer: the held request is written")
        << QStringList{R"(0 get_nodes_list {"type":"pu"} {"list":[1]})",
                       R"(30 get_nodes_list {"type":"pu"} lost)"}
        << QStringList{"✨ [RPCClient] " + pu, R"(✨ [RPCClient] get_nodes_list ==> {"data":{"list":[1]}})",
                       "✨ [RPCClient] " + pu + ", sent at T"};
}

void LinkTrafficLogTest::unchangedAnswers()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, written);
    // Created after init() has started the client, so lines logged by the start are not captured.
    TrafficCapture capture;
    for (const QString &step : steps) {
        const QStringList parts = step.split(' ');
        m_now = LinkTrafficLog::Clock::time_point() + std::chrono::seconds(parts[0].toInt());
        exchange(parts[1].toStdString(), parts[2].toStdString(), parts[3].toStdString());
    }
    // Compares number and order too: any extra line logged during the steps fails the row.
    QCOMPARE(capture.lines, written);
}

void LinkTrafficLogTest::aNewLinkWritesAnswersInFullAgain()
{
    exchange("get_all_routes", "{}", R"({"list":[]})");
    // Starts again without a reset() between. The new transport must also land in m_transport,
    // because exchange() answers through that member.
    syncAwait(RPCClient::instance().start(m_transport = std::make_shared<InProcessTransport>()));
    TrafficCapture capture;
    exchange("get_all_routes", "{}", R"({"list":[]})");
    // The answer equals the one before the restart, yet request and answer appear in full and
    // without "sent at", so nothing was remembered from the earlier link.
    QCOMPARE(capture.lines,
             (QStringList{R"(✨ [RPCClient] invokeMethod<String>(get_all_routes, { "json_data": {} }))",
                          R"(✨ [RPCClient] get_all_routes ==> {"data":{"list":[]}})"}));
}

QUELVANE_TEST_GUILESS_MAIN(LinkTrafficLogTest)
#include "tst_link_traffic_log.moc"
