#include <QTest>

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "quelvane_runtime/rpc_transport_errors.h"
#include "quelvane_shared/exceptions.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"

using namespace std::chrono_literals;
using P = RPCProcedureName;

namespace {

QCoro::Task<Json> call(P name, Json data = Json::object())
{
    co_return co_await RPCClient::instance()._makeRPCRequest(TestRequest(name, std::move(data)));
}

// Records the order in which calls finish.
QCoro::Task<Json> tracked(P name, Json data, std::vector<std::string> *finished, std::string label)
{
    Json answer = co_await call(name, std::move(data));
    finished->push_back(label);
    co_return answer;
}

// The text form of whatever a call ended with.
std::string outcomeOf(QCoro::Task<Json> task)
{
    try {
        return "ok " + syncAwait(std::move(task)).dump();
    } catch (const QuelvaneSDKException &e) {
        return "sdk " + e.toString();
    } catch (const QuelvaneAPIException &e) {
        return "api " + e.toString();
    } catch (const QuelvaneServiceError &e) {
        return "service " + e.toString();
    } catch (const JsonParseError &e) {
        return std::string("parse ") + e.key();
    }
}

std::string envelope(const std::string &reqId, const std::string &rest)
{
    return "{\"reqId\":\"" + reqId + "\",\"type\":\"procedure\"" + rest + "}";
}

}  // namespace

class RPCClientTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void concurrentAnswersInReverseOrder();
    void unknownRequestIdIsDropped();
    void answerOutcomes_data();
    void answerOutcomes();
    void unreadableLinesAreDroppedAndTrafficGoesOn();
    void eventsReachSubscribersTyped();
    void badEventsAreDropped();
    void eventLineNeverCompletesARequest();
    void lostLinkFailsWaitingRequestsAndIsReportedOnce();
    void stopFailsWaitingRequestsWithoutReportingALoss();
    void startWithoutServiceFails();
    void signInTrafficIsLoggedWithoutSecrets();

private:
    std::unique_ptr<PrivatePipeDir> m_dir;
    std::unique_ptr<FakeService> m_service;
    int m_linkLost = 0;
};

void RPCClientTest::init()
{
    logger().setStandardOutputEnabled(false);
    m_dir = std::make_unique<PrivatePipeDir>();
    m_service = std::make_unique<FakeService>();
    m_service->listen();
    m_linkLost = 0;
    RPCClient::instance().setLinkLostHandler([this] { ++m_linkLost; });
    syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
    QVERIFY(m_service->waitForClient());
}

void RPCClientTest::cleanup()
{
    RPCClient::instance().reset();
    m_service.reset();
    m_dir.reset();
}

void RPCClientTest::concurrentAnswersInReverseOrder()
{
    m_service->onSuccess("get_route", {{"route", "slow"}}, 150ms);
    m_service->onSuccess("get_token", {{"token", "fast"}}, 10ms);
    std::vector<std::string> finished;
    auto slow = tracked(P::get_route, Json{{"routeId", 3}}, &finished, "slow");
    auto fast = tracked(P::get_token, Json::object(), &finished, "fast");
    QCOMPARE(syncAwait(std::move(slow)).dump(), std::string(R"({"route":"slow"})"));
    QCOMPARE(syncAwait(std::move(fast)).dump(), std::string(R"({"token":"fast"})"));
    QCOMPARE(finished, (std::vector<std::string>{"fast", "slow"}));

    // The request went out as one envelope with the keys in wire order.
    const Json sent = m_service->requestsFor("get_route").front();
    std::vector<std::string> keys;
    for (auto it = sent.begin(); it != sent.end(); ++it)
        keys.push_back(it.key());
    QCOMPARE(keys, (std::vector<std::string>{"reqId", "type", "procedure", "data"}));
    QVERIFY(QUuid::fromString(QString::fromStdString(sent["reqId"].get<std::string>())).version() == QUuid::Random);
}

void RPCClientTest::unknownRequestIdIsDropped()
{
    m_service->onLines("get_token", [](const Json &request) {
        return std::vector<std::string>{envelope("nobody-waits", R"(,"data":{"token":"wrong"})"),
                                        envelope(request["reqId"], R"(,"data":{"token":"right"})")};
    });
    QCOMPARE(outcomeOf(call(P::get_token)), std::string(R"(ok {"token":"right"})"));
}

void RPCClientTest::answerOutcomes_data()
{
    QTest::addColumn<QString>("rest");  // everything of the envelope after "type"
    QTest::addColumn<QString>("outcome");
    QTest::newRow("errorClass null is success") << R"(,"data":{"a":1},"errorClass":null)" << R"(ok {"a":1})";
    QTest::newRow("no data") << "" << "ok null";
    QTest::newRow("sdk code only") << R"(,"data":{"code":1040},"errorClass":"sdk")"
                                   << "sdk {code: connectivity_error, message: connectivity_error}";
    QTest::newRow("sdk unknown code") << R"(,"data":{"code":4242,"message":"odd"},"errorClass":"sdk")"
                                      << "sdk {code: no_error, message: odd}";
    QTest::newRow("sdk without code") << R"(,"data":{"message":"x"},"errorClass":"sdk")" << "parse code";
    QTest::newRow("platform known code") << R"(,"data":{"platform_code":"ERR_NETWORK"},"errorClass":"platform")"
                                         << "api {platform_code: ERR_NETWORK, message: Network error, please check "
                                            "your internet connection.}";
    QTest::newRow("platform empty message")
        << R"(,"data":{"platform_code":"ERR_VALIDATION","message":""},"errorClass":"platform")"
        << "api {platform_code: ERR_VALIDATION, message: ERR_VALIDATION}";
    QTest::newRow("platform code key") << R"(,"data":{"code":"ERR_MFA_INVALID","message":"bad"},"errorClass":"platform")"
                                       << "api {platform_code: ERR_MFA_INVALID, message: bad}";
    QTest::newRow("platform nothing") << R"(,"data":{},"errorClass":"platform")"
                                      << "api {platform_code: ERR_UNKNOWN, message: Unknown error, please try again.}";
    QTest::newRow("generic error only") << R"(,"data":{"error":"boom"},"errorClass":"generic")"
                                        << "service {error: boom, stack: Unknown stack trace}";
    QTest::newRow("generic without data") << R"(,"errorClass":"generic")"
                                          << "service {error: Unknown error, stack: Unknown stack trace}";
}

void RPCClientTest::answerOutcomes()
{
    QFETCH(QString, rest);
    QFETCH(QString, outcome);
    m_service->onLines("get_log", [rest](const Json &request) {
        return std::vector<std::string>{envelope(request["reqId"], rest.toStdString())};
    });
    QCOMPARE(QString::fromStdString(outcomeOf(call(P::get_log))), outcome);
}

void RPCClientTest::unreadableLinesAreDroppedAndTrafficGoesOn()
{
    m_service->onLines("get_token", [](const Json &request) {
        const std::string id = request["reqId"];
        return std::vector<std::string>{"not json", "[1,2]", R"({"type":"procedure","data":{}})",
                                        R"({"reqId":")" + id + R"(","type":"weird","data":{}})",
                                        envelope(id, R"(,"data":{},"errorClass":"alien")"),
                                        envelope(id, R"(,"data":{"token":"t"})")};
    });
    QCOMPARE(outcomeOf(call(P::get_token)), std::string(R"(ok {"token":"t"})"));
    QCOMPARE(RPCClient::instance().waitingRequestCount(), std::size_t(0));
}

void RPCClientTest::eventsReachSubscribersTyped()
{
    auto &client = RPCClient::instance();
    std::vector<std::string> seen;
    client.routeStatusEvent.subscribe([&](const UserRouteEventArgs *e) {
        seen.push_back("first " + std::to_string(e->routeId) + " " + std::string(toString(e->status)));
    });
    client.routeStatusEvent.subscribe([&](const UserRouteEventArgs *e) {
        seen.push_back("second " + std::to_string(e->routeId));
    });
    client.tokenStatusEvent.subscribe([&](const TokenManagerEventArgs *e) {
        seen.push_back(std::string("token ") + (e->isTokenValid ? "valid" : "invalid") +
                       (e->hasSamePlan ? " same" : " changed"));
    });
    client.dataConsumptionEvent.subscribe([&](const DataConsumptionEventArgs *e) {
        seen.push_back("data " + toString(e->threshold) + " " + std::to_string(e->monthlyPercentUsed));
    });
    m_service->pushEvent({{"type", "UserRouteStatus"}, {"routeId", 7}, {"status", "ROUTE_ACTIVE"}});
    m_service->pushEvent({{"type", "UserTokenStatus"}, {"isTokenValid", false}, {"hasSamePlan", true}});
    m_service->pushEvent({{"type", "UserDataConsumptionStatus"},
                          {"threshold", "warning"},
                          {"monthlyPercentUsed", 80},
                          {"dailyPercentUsed", 1.5},
                          {"message", "80% used"},
                          {"isDaily", false}});
    QVERIFY(QTest::qWaitFor([&] { return seen.size() >= 4; }, 5000));
    QCOMPARE(seen, (std::vector<std::string>{"first 7 ROUTE_ACTIVE", "second 7", "token invalid same",
                                             "data warning 80.000000"}));
}

void RPCClientTest::badEventsAreDropped()
{
    auto &client = RPCClient::instance();
    std::vector<std::int64_t> routes;
    client.routeStatusEvent.subscribe([&](const UserRouteEventArgs *e) { routes.push_back(e->routeId); });
    m_service->pushEvent({{"type", "UserRouteStatus"}, {"routeId", 1}, {"status", "FLYING"}});
    m_service->pushEvent({{"type", "UserRouteStatus"}, {"routeId", "2"}, {"status", "ROUTE_ACTIVE"}});
    m_service->pushEvent({{"type", "SomethingNew"}, {"routeId", 3}});
    m_service->pushEvent({{"routeId", 4}});
    m_service->sendLine(R"({"reqId":"e","type":"event","data":[1]})");
    m_service->pushEvent({{"type", "UserRouteStatus"}, {"routeId", 5}, {"status", "PENDING_STOP"}});
    QVERIFY(QTest::qWaitFor([&] { return !routes.empty(); }, 5000));
    QTest::qWait(30);
    QCOMPARE(routes, std::vector<std::int64_t>{5});
}

void RPCClientTest::eventLineNeverCompletesARequest()
{
    m_service->onLines("get_token", [](const Json &request) {
        const std::string id = request["reqId"];
        return std::vector<std::string>{R"({"reqId":")" + id + R"(","type":"event","data":{"type":"x"}})",
                                        envelope(id, R"(,"data":{"token":"real"})")};
    });
    QCOMPARE(outcomeOf(call(P::get_token)), std::string(R"(ok {"token":"real"})"));
}

void RPCClientTest::lostLinkFailsWaitingRequestsAndIsReportedOnce()
{
    FakeService::Answer never;
    never.silent = true;
    m_service->on("get_all_routes", never);
    int events = 0;
    RPCClient::instance().routeStatusEvent.subscribe([&](const UserRouteEventArgs *) { ++events; });
    auto pending = call(P::get_all_routes);
    QVERIFY(m_service->waitForRequests(1));
    m_service->closeLink();
    QCOMPARE(outcomeOf(std::move(pending)),
             std::string("service {error: Lost connection to quelvaned service, stack: Unknown stack trace}"));
    QVERIFY(QTest::qWaitFor([&] { return m_linkLost > 0; }, 5000));
    QTest::qWait(50);
    QCOMPARE(m_linkLost, 1);
    QCOMPARE(RPCClient::instance().routeStatusEvent.subscriberCount(), std::size_t(0));  // reset dropped them
    QVERIFY(!RPCClient::instance().isConnected());
    // Requests after the loss fail at once instead of waiting forever.
    QCOMPARE(outcomeOf(call(P::get_token)).substr(0, 7), std::string("service"));
}

void RPCClientTest::stopFailsWaitingRequestsWithoutReportingALoss()
{
    FakeService::Answer never;
    never.silent = true;
    m_service->on("get_all_routes", never);
    auto pending = call(P::get_all_routes);
    QVERIFY(m_service->waitForRequests(1));
    syncAwait(RPCClient::instance().stop());
    QCOMPARE(outcomeOf(std::move(pending)).substr(0, 7), std::string("service"));
    QTest::qWait(80);
    QCOMPARE(m_linkLost, 0);
}

void RPCClientTest::startWithoutServiceFails()
{
    RPCClient::instance().reset();
    m_service->stopHosting();
    bool refused = false;
    try {
        syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
    } catch (const RPCTransportConnectError &) {
        refused = true;
    }
    QVERIFY(refused);
    QTest::qWait(30);
    QCOMPARE(m_linkLost, 0);
}

void RPCClientTest::signInTrafficIsLoggedWithoutSecrets()
{
    std::string log;
    const int sink = logger().addSink([&](const std::string &, const std::string &plain) { log += plain + "\n"; });
    m_service->onSuccess("do_platform_user_login", {{"value", "qvu_session_token"}});
    outcomeOf(call(P::do_platform_user_login, {{"email", "ada@example.org"}, {"password", "hunter2"}}));
    logger().removeSink(sink);
    QVERIFY2(log.find("ada@example.org") != std::string::npos, log.c_str());
    QVERIFY2(log.find("hunter2") == std::string::npos, log.c_str());
    QVERIFY2(log.find("qvu_session_token") == std::string::npos, log.c_str());
    QVERIFY(log.find("✨ [RPCClient] invokeMethod<String>(do_platform_user_login, { \"json_data\": ") !=
            std::string::npos);
    QVERIFY(log.find("✨ [RPCClient] do_platform_user_login ==> ") != std::string::npos);
}

QTEST_GUILESS_MAIN(RPCClientTest)
#include "tst_rpc_client.moc"
