// moc follows the includes in order and cannot read the standard library's concepts unless Qt's
// own headers come first.
// clang-format off
#include <QTest>
// clang-format on

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_redaction.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "quelvane_runtime/rpc_transport_errors.h"
#include "quelvane_shared/exceptions.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/raw_pipe_peer.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

using namespace std::chrono_literals;
using P = RPCProcedureName;

namespace {

// A QCoro task starts running when it is called, so the request is under way before anybody awaits
// the result. Cases that keep the task and then cut the link rely on this. The data is taken by
// value because the coroutine can outlive the caller's temporary.
QCoro::Task<Json> call(P name, Json data = Json::object())
{
    co_return co_await RPCClient::instance()._makeRPCRequest(TestRequest(name, std::move(data)));
}

// Records the order in which calls finish.
QCoro::Task<Json> tracked(P name, Json data, std::vector<std::string> *finished, std::string label)
{
    // The label is recorded when the answer resumes this coroutine, not when the test collects the
    // result, so the list shows the order of arrival. The list is held by pointer and must outlive
    // the task.
    Json answer = co_await call(name, std::move(data));
    finished->push_back(label);
    co_return answer;
}

// The text form of whatever a call ended with.
std::string outcomeOf(QCoro::Task<Json> task)
{
    // The leading word names the kind of ending, so one string comparison checks both the
    // exception type and its content. An exception of a type not listed here passes through and
    // fails the case.
    try {
        return "ok " + syncAwait(std::move(task)).dump();
    } catch (const QuelvaneSDKException &e) {
        return "sdk " + e.toString();
    } catch (const QuelvaneAPIException &e) {
        return "api " + e.toString();
    } catch (const QuelvaneRequestTimeout &e) {
        return "timeout " + e.operation;
    } catch (const QuelvaneUnreadableAnswer &e) {
        return "unreadable " + e.procedure;
    } catch (const QuelvaneServiceError &e) {
        return "service " + e.toString();
    } catch (const JsonParseError &e) {
        return std::string("parse ") + e.key();
    }
}

// Splices raw text after the type, so the rest must be empty or begin with a comma. Nothing is
// escaped or checked, which is what allows malformed envelopes. For example, id "a" with the rest
// ,"data":{} gives {"reqId":"a","type":"procedure","data":{}}.
std::string envelope(const std::string &reqId, const std::string &rest)
{
    return "{\"reqId\":\"" + reqId + "\",\"type\":\"procedure\"" + rest + "}";
}

// Balanced brackets, so the text is valid JSON and depth is its only difficulty: a depth of 3
// gives [[[]]].
std::string nested(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

// The lines a hostile service answers a request with.
std::vector<std::string> hostileLines(const QString &kind, const std::string &id)
{
    // The kinds are matched as plain text and must be spelled as in the data rows of the
    // hostile-answer case.
    if (kind == "deep response")
        return {envelope(id, ",\"data\":" + nested(100000))};
    // The event carries an id of its own and is followed by a proper answer, so here the request
    // has to succeed in spite of the bad line.
    if (kind == "deep event")
        return {R"({"reqId":"e","type":"event","data":{"type":"UserRouteStatus","x":)" + nested(100000) +
                    "}}",
                envelope(id, R"(,"data":{"token":"t"})")};
    if (kind == "unknown errorClass")
        return {envelope(id, R"(,"data":{},"errorClass":"alien")")};
    if (kind == "errorClass not text")
        return {envelope(id, R"(,"data":{},"errorClass":7)")};
    if (kind == "unknown type")
        return {R"({"reqId":")" + id + R"(","type":"weird","data":{}})"};
    // The text breaks off inside the data, after the id and type, so the line still shows which
    // request it belongs to although it is not valid JSON.
    if (kind == "body that does not parse")
        return {R"({"reqId":")" + id + R"(","type":"procedure","data":{"token":"t",)"};
    if (kind == "data not an object")
        return {envelope(id, R"(,"data":["t"])")};
    // A kind that matches nothing sends no line at all, leaving the request without an answer.
    return {};
}

// Everything the log receives while it lives.
struct LogCapture {
    // Declared before the sink number so that it is constructed before the sink is registered and
    // can receive lines from that moment.
    std::string text;
    int sink;
    // The sink keeps a pointer to this object, so a capture has to stay where it was created, as a
    // local of the case.
    LogCapture()
        : sink(logger().addSink(
              [this](const std::string &, const std::string &plain) { text += plain + "\n"; }))
    {
    }
    // Runs before the text is destroyed, so no log line can be appended to a dead string.
    ~LogCapture() { logger().removeSink(sink); }
    bool has(const std::string &part) const { return text.find(part) != std::string::npos; }
};

// Sets the two request deadlines and leaves the other timings at their defaults. The override is
// global; cleanup() takes it back.
Config::Timings deadlines(std::chrono::milliseconds normal, std::chrono::milliseconds longer)
{
    Config::Timings timings;
    timings.requestDeadline = normal;
    timings.longRequestDeadline = longer;
    return timings;
}

} // namespace

// Every case runs against the one shared client, connected by init() to a fresh service in its own
// pipe directory. What a case leaves in the client, such as subscribers, waiting requests or
// changed timings, has to be undone by cleanup() or it would reach the next case.
class RPCClientTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void concurrentAnswersInReverseOrder();
    void unknownRequestIdIsDropped();
    void answerOutcomes_data();
    void answerOutcomes();
    void linesNamingNoRequestAreDroppedAndTrafficGoesOn();
    void hostileAnswersFailTheRequestAndTheClientGoesOn_data();
    void hostileAnswersFailTheRequestAndTheClientGoesOn();
    void halfACharacterThenCloseEndsTheLinkCleanly();
    void eventsBeforeTheListenerAreKeptInOrder();
    void deadlinesPerProcedure_data();
    void deadlinesPerProcedure();
    void lateAnswerIsLoggedAndDropped();
    void resetEndsWaitingRequestsAndTheirTimers();
    void eventsReachSubscribersTyped();
    void badEventsAreDropped();
    void eventLineNeverCompletesARequest();
    void lostLinkFailsWaitingRequestsAndIsReportedOnce();
    void stopFailsWaitingRequestsWithoutReportingALoss();
    void startWithoutServiceFails();
    void signInTrafficIsLoggedWithoutSecrets_data();
    void signInTrafficIsLoggedWithoutSecrets();
    void bigAnswersAreLoggedCut();
    void loggedJsonIsTheRedactedJson_data();
    void loggedJsonIsTheRedactedJson();

private:
    // Declared before the service so that it is destroyed after it, the same order cleanup() uses.
    std::unique_ptr<PrivatePipeDir> m_dir;
    std::unique_ptr<FakeService> m_service;
    // Counted rather than flagged, so that a loss reported twice is noticed.
    int m_linkLost = 0;
};

void RPCClientTest::init()
{
    // Keeps log lines out of the test output; LogCapture still sees them through its own sink.
    logger().setStandardOutputEnabled(false);
    // Built from the outside in: directory, listening service, then the client. A client started
    // without a listening service fails, as startWithoutServiceFails() shows.
    m_dir = std::make_unique<PrivatePipeDir>();
    m_service = std::make_unique<FakeService>();
    m_service->listen();
    m_linkLost = 0;
    // Set before start() so that no loss goes uncounted. The handler survives a reset: the
    // half-a-character case resets, starts again and still expects a loss to be counted.
    RPCClient::instance().setLinkLostHandler([this] { ++m_linkLost; });
    syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
    // The client's side being started does not yet mean that the service has taken the connection,
    // and some cases push events straight away.
    QVERIFY(m_service->waitForClient());
}

void RPCClientTest::cleanup()
{
    // The override is shared by the whole process, so short deadlines would otherwise carry over
    // into the next case.
    Config::overrideTimingsForTests(Config::Timings());
    // Subscribers may hold references to locals of the case that has just returned. The reset
    // drops them, and it comes before the service goes away so that its end does not count as a
    // lost link.
    RPCClient::instance().reset();
    m_service.reset();
    m_dir.reset();
}

void RPCClientTest::concurrentAnswersInReverseOrder()
{
    // The request sent first is answered last, 150 ms against 10 ms, so answers can be matched
    // only by their id and not by order.
    m_service->onSuccess("get_route", {{"route", "slow"}}, 150ms);
    m_service->onSuccess("get_token", {{"token", "fast"}}, 10ms);
    std::vector<std::string> finished;
    auto slow = tracked(P::get_route, Json{{"routeId", 3}}, &finished, "slow");
    auto fast = tracked(P::get_token, Json::object(), &finished, "fast");
    // Awaiting the slow call first also lets the fast one finish meanwhile, so the list is
    // complete after both lines.
    QCOMPARE(syncAwait(std::move(slow)).dump(), std::string(R"({"route":"slow"})"));
    QCOMPARE(syncAwait(std::move(fast)).dump(), std::string(R"({"token":"fast"})"));
    QCOMPARE(finished, (std::vector<std::string>{"fast", "slow"}));

    // The request went out as one envelope with the keys in wire order.
    const Json sent = m_service->requestsFor("get_route").front();
    std::vector<std::string> keys;
    for (auto it = sent.begin(); it != sent.end(); ++it)
        keys.push_back(it.key());
    // Depends on Json keeping keys in the order they were written; a sorted object would give
    // data, procedure, reqId, type.
    QCOMPARE(keys, (std::vector<std::string>{"reqId", "type", "procedure", "data"}));
    QVERIFY(QUuid::fromString(QString::fromStdString(sent["reqId"].get<std::string>())).version() ==
            QUuid::Random);
}

void RPCClientTest::unknownRequestIdIsDropped()
{
    // The stray answer is sent first. A client that completed the oldest waiting request with any
    // answer would return "wrong".
    m_service->onLines("get_token", [](const Json &request) {
        return std::vector<std::string>{envelope("nobody-waits", R"(,"data":{"token":"wrong"})"),
                                        envelope(request["reqId"], R"(,"data":{"token":"right"})")};
    });
    QCOMPARE(outcomeOf(call(P::get_token)), std::string(R"(ok {"token":"right"})"));
}

void RPCClientTest::answerOutcomes_data()
{
    QTest::addColumn<QString>("rest"); // everything of the envelope after "type"
    QTest::addColumn<QString>("outcome");
    // An explicit null counts the same as no error class.
    QTest::newRow("errorClass null is success") << R"(,"data":{"a":1},"errorClass":null)"
                                                << R"(ok {"a":1})";
    // An answer without data still completes the request, with a null result.
    QTest::newRow("no data") << ""
                             << "ok null";
    // With no message, the name of the code is used for it too.
    QTest::newRow("sdk code only") << R"(,"data":{"code":1040},"errorClass":"sdk")"
                                   << "sdk {code: connectivity_error, message: connectivity_error}";
    // An unknown number does not make the answer unreadable: it turns into no_error and the
    // message is kept.
    QTest::newRow("sdk unknown code") << R"(,"data":{"code":4242,"message":"odd"},"errorClass":"sdk")"
                                      << "sdk {code: no_error, message: odd}";
    // The code is required for this class, so the result is a parse error naming the missing key.
    QTest::newRow("sdk without code") << R"(,"data":{"message":"x"},"errorClass":"sdk")"
                                      << "parse code";
    // Without a message, this known code brings its own text.
    QTest::newRow("platform known code")
        << R"(,"data":{"platform_code":"ERR_NETWORK"},"errorClass":"platform")"
        << "api {platform_code: ERR_NETWORK, message: Network error, please check "
           "your internet connection.}";
    // An empty message is not shown as such; here the code itself takes its place.
    QTest::newRow("platform empty message")
        << R"(,"data":{"platform_code":"ERR_VALIDATION","message":""},"errorClass":"platform")"
        << "api {platform_code: ERR_VALIDATION, message: ERR_VALIDATION}";
    // The code is also accepted under the plain key "code".
    QTest::newRow("platform code key")
        << R"(,"data":{"code":"ERR_MFA_INVALID","message":"bad"},"errorClass":"platform")"
        << "api {platform_code: ERR_MFA_INVALID, message: bad}";
    // With neither code nor message, both fall back to the unknown error.
    QTest::newRow("platform nothing")
        << R"(,"data":{},"errorClass":"platform")"
        << "api {platform_code: ERR_UNKNOWN, message: Unknown error, please try again.}";
    QTest::newRow("generic error only") << R"(,"data":{"error":"boom"},"errorClass":"generic")"
                                        << "service {error: boom, stack: Unknown stack trace}";
    // Without a data object the error text and the stack both get their default wording.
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

// Six lines that fit no waiting request come ahead of the real answer. Lines are handled in order,
// so getting the answer shows that the six were passed over without ending the request or the
// link.
void RPCClientTest::linesNamingNoRequestAreDroppedAndTrafficGoesOn()
{
    m_service->onLines("get_token", [](const Json &request) {
        const std::string id = request["reqId"];
        return std::vector<std::string>{"not json",
                                        "[1,2]",
                                        R"({"type":"procedure","data":{}})",
                                        R"({"reqId":7,"type":"procedure","data":{}})",
                                        "{\"data\":" + nested(1000) + "}",
                                        envelope("somebody-else", R"(,"errorClass":"alien")"),
                                        envelope(id, R"(,"data":{"token":"t"})")};
    });
    QCOMPARE(outcomeOf(call(P::get_token)), std::string(R"(ok {"token":"t"})"));
    // The finished request must have left the table, and the dropped lines must not have added an
    // entry.
    QCOMPARE(RPCClient::instance().waitingRequestCount(), std::size_t(0));
}

// Each kind names a case of hostileLines(). The expected "unreadable get_log" means that the
// request fails by itself, with its procedure named, rather than waiting for the deadline.
void RPCClientTest::hostileAnswersFailTheRequestAndTheClientGoesOn_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("depth 100000, response") << "deep response"
                                            << "unreadable get_log";
    // The only row that succeeds: the bad line is an event, so it must not touch the request.
    QTest::newRow("depth 100000, event") << "deep event"
                                         << R"(ok {"token":"t"})";
    QTest::newRow("unknown errorClass") << "unknown errorClass"
                                        << "unreadable get_log";
    QTest::newRow("errorClass not text") << "errorClass not text"
                                         << "unreadable get_log";
    QTest::newRow("unknown type") << "unknown type"
                                  << "unreadable get_log";
    QTest::newRow("body that does not parse") << "body that does not parse"
                                              << "unreadable get_log";
    QTest::newRow("data not an object") << "data not an object"
                                        << "unreadable get_log";
}

void RPCClientTest::hostileAnswersFailTheRequestAndTheClientGoesOn()
{
    QFETCH(QString, kind);
    QFETCH(QString, outcome);
    int events = 0;
    // Counts deliveries to prove further down that the deep event was not handed to subscribers.
    RPCClient::instance().routeStatusEvent.subscribe([&](const UserRouteEventArgs *) { ++events; });
    m_service->onLines("get_log",
                       [kind](const Json &request) { return hostileLines(kind, request["reqId"]); });
    QCOMPARE(QString::fromStdString(outcomeOf(call(P::get_log))), outcome);
    QCOMPARE(RPCClient::instance().waitingRequestCount(), std::size_t(0));
    // The link stays up and answers the next request.
    m_service->onSuccess("get_token", {{"token", "probe"}});
    QCOMPARE(outcomeOf(call(P::get_token)), std::string(R"(ok {"token":"probe"})"));
    QCOMPARE(events, 0);
    // One unreadable line must not be treated as a lost connection.
    QCOMPARE(m_linkLost, 0);
}

void RPCClientTest::halfACharacterThenCloseEndsTheLinkCleanly()
{
    // The link made by init() has to go first, and the ordinary service has to stop hosting, so
    // that the raw peer can take its place.
    RPCClient::instance().reset();
    m_service->stopHosting();
    auto peer = std::make_unique<RawPipePeer>();
    syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
    QVERIFY(peer->waitForClient());
    auto pending = call(P::get_token);
    // Once a byte of the request has arrived, the request is surely waiting when the link closes.
    QVERIFY(peer->waitForReceived(1));
    peer->write({0x7B}); // one byte of a UTF-16 code unit
    peer->close();
    // Only the kind of ending is compared: "service" is seven characters long.
    QCOMPARE(outcomeOf(std::move(pending)).substr(0, 7), std::string("service"));
    // Waited for separately, since the report may come after the request has already failed.
    QVERIFY(QTest::qWaitFor([&] { return m_linkLost == 1; }, 5000));
    // The peer has to give up the pipe before a new service can listen in its place.
    peer.reset();

    // The next boot's link works as before.
    m_service = std::make_unique<FakeService>();
    m_service->listen();
    syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
    QVERIFY(m_service->waitForClient());
    m_service->onSuccess("get_token", {{"token", "probe"}});
    QCOMPARE(outcomeOf(call(P::get_token)), std::string(R"(ok {"token":"probe"})"));
}

void RPCClientTest::eventsBeforeTheListenerAreKeptInOrder()
{
    // Ends the link from init(), because this case brings its own transport. Subscribing comes
    // after the reset, which would drop the subscriber.
    RPCClient::instance().reset();
    auto &client = RPCClient::instance();
    std::vector<std::int64_t> routes;
    client.routeStatusEvent.subscribe([&](const UserRouteEventArgs *e) { routes.push_back(e->routeId); });
    const auto event = [](int routeId) {
        return R"({"reqId":"e","type":"event","data":{"type":"UserRouteStatus","routeId":)" +
               std::to_string(routeId) + R"(,"status":"ROUTE_ACTIVE"}})";
    };
    auto transport = std::make_shared<InProcessTransport>();
    // Events 1 and 2 arrive as part of starting, event 3 once start() is done. Losing the early
    // ones or handing them out late would change the order compared below.
    transport->linesOnStart = {event(1), event(2)};
    syncAwait(client.start(transport));
    transport->deliver(event(3));
    // There is no waiting here, so the events must have been delivered by the time deliver()
    // returns.
    QCOMPARE(routes, (std::vector<std::int64_t>{1, 2, 3}));
    client.reset();
}

void RPCClientTest::deadlinesPerProcedure_data()
{
    QTest::addColumn<QString>("procedure");
    // Milliseconds before the answer; zero answers at once and a negative number means no answer
    // at all.
    QTest::addColumn<int>("answerAfterMs");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("answered in time") << "get_token" << 0 << "ok {}";
    QTest::newRow("answered too late") << "get_token" << 400 << "timeout get_token";
    QTest::newRow("never answered") << "get_all_routes" << -1 << "timeout get_all_routes";
    // The same 400 ms that are too long for get_token under its 100 ms deadline fit here, because
    // this procedure gets the longer one of 1500 ms.
    QTest::newRow("a route start may take longer") << "do_route_start" << 400 << "ok {}";
    QTest::newRow("but not for ever") << "do_route_stop" << -1 << "timeout do_route_stop";
}

void RPCClientTest::deadlinesPerProcedure()
{
    QFETCH(QString, procedure);
    QFETCH(int, answerAfterMs);
    QFETCH(QString, outcome);
    Config::overrideTimingsForTests(deadlines(100ms, 1500ms));
    FakeService::Answer answer;
    // Clamped because -1 is only a marker and no valid delay; the silent flag carries its meaning.
    answer.delay = std::chrono::milliseconds(std::max(answerAfterMs, 0));
    answer.silent = answerAfterMs < 0;
    m_service->on(procedure.toStdString(), answer);
    // Dereferenced without a check, so the data rows may use only names that the client knows.
    const auto name = *rpcProcedureNameFromString(procedure.toStdString());
    QCOMPARE(QString::fromStdString(outcomeOf(call(name))), outcome);
    // A request that timed out must be removed as well, or its entry would stay behind.
    QCOMPARE(RPCClient::instance().waitingRequestCount(), std::size_t(0));
    // A missed deadline concerns one request and leaves the link up.
    QVERIFY(RPCClient::instance().isConnected());
}

void RPCClientTest::lateAnswerIsLoggedAndDropped()
{
    Config::overrideTimingsForTests(deadlines(80ms, 80ms));
    std::string reqId;
    // Remembers the id and sends nothing, so that the same id can be answered by hand after the
    // deadline.
    m_service->onLines("get_token", [&](const Json &request) {
        reqId = request["reqId"];
        return std::vector<std::string>{};
    });
    // Created before the call so that the timeout message is caught too.
    LogCapture log;
    QCOMPARE(outcomeOf(call(P::get_token)), std::string("timeout get_token"));
    QVERIFY(log.has("no answer to get_token (reqId " + reqId + ") within 80 ms"));

    // By now the request has already ended with a timeout. The client has to recognise the id as
    // one it gave up on, not as a stranger.
    m_service->sendLine(envelope(reqId, R"(,"data":{"token":"late"})"));
    QVERIFY(QTest::qWaitFor([&] { return log.has("dropping the late answer to get_token (reqId " + reqId); },
                            5000));
    QVERIFY(!log.has("Cannot find completer"));
    // The late answer must not disturb later traffic, which this ordinary request confirms.
    m_service->onSuccess("get_log", {{"log", "probe"}});
    QCOMPARE(outcomeOf(call(P::get_log)), std::string(R"(ok {"log":"probe"})"));
}

void RPCClientTest::resetEndsWaitingRequestsAndTheirTimers()
{
    // Short enough for the deadline to pass within the wait at the end of the case.
    Config::overrideTimingsForTests(deadlines(60ms, 60ms));
    FakeService::Answer never;
    never.silent = true;
    m_service->on("get_all_routes", never);
    LogCapture log;
    auto pending = call(P::get_all_routes);
    // Makes sure that the request has left the client and is waiting when the reset comes.
    QVERIFY(m_service->waitForRequests(1));
    RPCClient::instance().reset();
    // The waiting call ends with a lost connection, not with a timeout, although nothing was wrong
    // with the service.
    QCOMPARE(
        outcomeOf(std::move(pending)),
        std::string("service {error: Lost connection to quelvaned service, stack: Unknown stack trace}"));
    QTest::qWait(150); // past the deadline: the channel and its timer are gone
    // A timer still alive would have written this message when 60 ms had passed, well within the
    // 150 ms waited.
    QVERIFY(!log.has("giving it up"));
}

// Three events give four entries because the route event has two subscribers, called in the order
// they subscribed. The entries are built from typed fields, so a wrongly converted value shows up
// in the text.
void RPCClientTest::eventsReachSubscribersTyped()
{
    auto &client = RPCClient::instance();
    std::vector<std::string> seen;
    client.routeStatusEvent.subscribe([&](const UserRouteEventArgs *e) {
        seen.push_back("first " + std::to_string(e->routeId) + " " + std::string(toString(e->status)));
    });
    client.routeStatusEvent.subscribe(
        [&](const UserRouteEventArgs *e) { seen.push_back("second " + std::to_string(e->routeId)); });
    client.tokenStatusEvent.subscribe([&](const TokenManagerEventArgs *e) {
        seen.push_back(std::string("token ") + (e->isTokenValid ? "valid" : "invalid") +
                       (e->hasSamePlan ? " same" : " changed"));
    });
    client.dataConsumptionEvent.subscribe([&](const DataConsumptionEventArgs *e) {
        // The percentage is a floating-point number, and std::to_string writes six decimals, so 80
        // becomes 80.000000.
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
    // Waits for at least four, so that an extra entry fails the comparison below instead of going
    // unnoticed.
    QVERIFY(QTest::qWaitFor([&] { return seen.size() >= 4; }, 5000));
    QCOMPARE(seen, (std::vector<std::string>{"first 7 ROUTE_ACTIVE", "second 7", "token invalid same",
                                             "data warning 80.000000"}));
}

void RPCClientTest::badEventsAreDropped()
{
    auto &client = RPCClient::instance();
    std::vector<std::int64_t> routes;
    client.routeStatusEvent.subscribe([&](const UserRouteEventArgs *e) { routes.push_back(e->routeId); });
    // Five bad events follow, each wrong in its own way: an unknown status, a route id given as
    // text, an unknown type, no type, and data that is an array. The good one comes last.
    m_service->pushEvent({{"type", "UserRouteStatus"}, {"routeId", 1}, {"status", "FLYING"}});
    m_service->pushEvent({{"type", "UserRouteStatus"}, {"routeId", "2"}, {"status", "ROUTE_ACTIVE"}});
    m_service->pushEvent({{"type", "SomethingNew"}, {"routeId", 3}});
    m_service->pushEvent({{"routeId", 4}});
    m_service->sendLine(R"({"reqId":"e","type":"event","data":[1]})");
    m_service->pushEvent({{"type", "UserRouteStatus"}, {"routeId", 5}, {"status", "PENDING_STOP"}});
    // Lines are handled in order, so the arrival of route 5 means the bad ones have been dealt
    // with. The short wait after it would reveal a stray second delivery.
    QVERIFY(QTest::qWaitFor([&] { return !routes.empty(); }, 5000));
    QTest::qWait(30);
    QCOMPARE(routes, std::vector<std::int64_t>{5});
}

void RPCClientTest::eventLineNeverCompletesARequest()
{
    // The event carries the id of the waiting request. The type has to be looked at before the id,
    // or the event would end the call with the wrong data.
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
    // Without this the link could close before the request was out, and the case would test a call
    // made after the loss.
    QVERIFY(m_service->waitForRequests(1));
    m_service->closeLink();
    QCOMPARE(
        outcomeOf(std::move(pending)),
        std::string("service {error: Lost connection to quelvaned service, stack: Unknown stack trace}"));
    // First waits for the report, then a little longer, so that a second report would still be
    // counted.
    QVERIFY(QTest::qWaitFor([&] { return m_linkLost > 0; }, 5000));
    QTest::qWait(50);
    QCOMPARE(m_linkLost, 1);
    QCOMPARE(RPCClient::instance().routeStatusEvent.subscriberCount(), std::size_t(0)); // reset dropped them
    // Losing the link leaves the client disconnected; it does not start again by itself.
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
    // A stop asked for by the application ends waiting calls just as a loss does, but must not
    // call the handler.
    syncAwait(RPCClient::instance().stop());
    QCOMPARE(outcomeOf(std::move(pending)).substr(0, 7), std::string("service"));
    // Gives a wrongly sent report time to arrive before the count is checked.
    QTest::qWait(80);
    QCOMPARE(m_linkLost, 0);
}

void RPCClientTest::startWithoutServiceFails()
{
    // init() has already connected the client, so that link is dropped before the service is taken
    // away.
    RPCClient::instance().reset();
    m_service->stopHosting();
    bool refused = false;
    try {
        syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
    } catch (const RPCTransportConnectError &) {
        // Only this exception type counts as the expected refusal; another one would leave the
        // case and fail it.
        refused = true;
    }
    QVERIFY(refused);
    QTest::qWait(30);
    // A link that never came up cannot be lost, so the failure is told by the exception alone.
    QCOMPARE(m_linkLost, 0);
}

// Every row names something harmless that has to stay readable, so a log that simply hid
// everything would fail too. The secrets are taken from both the request and the answer.
void RPCClientTest::signInTrafficIsLoggedWithoutSecrets_data()
{
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shown");       // must be in the log
    QTest::addColumn<QStringList>("secrets"); // must not
    QTest::newRow("password") << "do_platform_user_login"
                              << R"({"email":"ada@example.org","password":"hunter2"})"
                              << R"({"value":null,"mfaId":"mfa-7f3e"})"
                              << "ada@example.org" << QStringList{"hunter2", "mfa-7f3e"};
    QTest::newRow("code check") << "do_platform_user_response_mfa"
                                << R"({"mfaId":"mfa-7f3e","mfaType":"totp","mfaResponse":"424242"})"
                                << R"({"value":"qvu_session_token"})"
                                << "totp" << QStringList{"mfa-7f3e", "424242", "qvu_session_token"};
    // The address to open stays visible, while the session id beside it is hidden.
    QTest::newRow("sign-on start")
        << "do_platform_user_sso_login"
        << R"({"email":"erin@sso.example"})"
        << R"({"ssoSessionId":"sso-91ab","type":"saml","redirectUri":"https://idp.example/x"})"
        << "https://idp.example/x" << QStringList{"sso-91ab"};
    // The text looked for is the key itself: redaction replaces the value and leaves the key. The
    // key is also spelled differently from the one in the row above.
    QTest::newRow("sign-on poll") << "do_platform_user_sso_get_token"
                                  << R"({"sessionID":"sso-91ab"})"
                                  << R"({"value":"qvu_session_token"})"
                                  << "sessionID" << QStringList{"sso-91ab", "qvu_session_token"};
}

void RPCClientTest::signInTrafficIsLoggedWithoutSecrets()
{
    QFETCH(QString, procedure);
    QFETCH(QString, request);
    QFETCH(QString, answer);
    QFETCH(QString, shown);
    QFETCH(QStringList, secrets);
    const std::string name = procedure.toStdString();
    m_service->onSuccess(name, Json::parse(answer.toStdString()));
    LogCapture log;
    // The result is ignored on purpose, as only the log matters here. The answers are successes,
    // so no exception has to be expected.
    outcomeOf(call(*rpcProcedureNameFromString(name), Json::parse(request.toStdString())));
    // The whole captured log is printed on failure, because the bare condition would not tell what
    // was written instead.
    QVERIFY2(log.has(shown.toStdString()), log.text.c_str());
    for (const QString &secret : secrets)
        QVERIFY2(!log.has(secret.toStdString()), log.text.c_str());
    // Confirms that both directions were really logged; otherwise the absence of secrets would
    // prove nothing.
    QVERIFY(log.has("✨ [RPCClient] invokeMethod<String>(" + name + ", { \"json_data\": "));
    QVERIFY(log.has("✨ [RPCClient] " + name + " ==> {\"data\":"));
}

void RPCClientTest::bigAnswersAreLoggedCut()
{
    // Each entry takes at least 33 bytes as text, so 300 of them come to more than 9900, far
    // beyond the cut.
    Json list = Json::array();
    for (int i = 0; i < 300; ++i)
        list.push_back({{"_id", "n" + std::to_string(i)}, {"address", "10.0." + std::to_string(i) + ".1"}});
    // Filled in when the service builds its line. The note in the log has to give the size of the
    // whole line in bytes, envelope included.
    std::size_t lineLength = 0;
    m_service->onLines("get_nodes_list", [&](const Json &request) {
        const std::string line = envelope(request["reqId"], ",\"data\":" + Json{{"list", list}}.dump());
        lineLength = line.size();
        return std::vector<std::string>{line};
    });
    LogCapture log;
    const std::string outcome = outcomeOf(call(P::get_nodes_list, {{"type", "pu"}}));
    const std::string whole = Json{{"list", list}}.dump();
    QCOMPARE(outcome, "ok " + whole); // only the log line is cut
    const std::string head = "✨ [RPCClient] get_nodes_list ==> {\"data\":{\"list\":[{\"_id\":\"n0\"";
    const auto at = log.text.find(head);
    QVERIFY2(at != std::string::npos, log.text.substr(0, 500).c_str());
    // Takes just this one log line, from its beginning to the next line break.
    const std::string line = log.text.substr(at, log.text.find('\n', at) - at);
    const std::string note = "… (cut; the answer line has " + std::to_string(lineLength) + " bytes)";
    // The cut applies to the JSON; the extra 200 leave room for the prefix before it and the note
    // after it.
    QVERIFY2(line.size() < 2048 + 200, std::to_string(line.size()).c_str());
    QCOMPARE(line.substr(line.size() - note.size()), note);
}

void RPCClientTest::loggedJsonIsTheRedactedJson_data()
{
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("complete");
    QTest::newRow("small, with secrets")
        << R"({"a":[1,2.5,null,true],"password":"p","x":{"token":"t","n":"ü\"\n"}})" << 2048 << true;
    // The text {"a":"bc"} is exactly 10 bytes long, so it fits; the next row has one letter more,
    // which makes 11.
    QTest::newRow("exactly the limit") << R"({"a":"bc"})" << 10 << true;
    QTest::newRow("one over") << R"({"a":"bcd"})" << 10 << false;
    QTest::newRow("cut inside a character") << R"(["ééééé"])" << 6 << false;
}

void RPCClientTest::loggedJsonIsTheRedactedJson()
{
    QFETCH(QString, json);
    QFETCH(int, limit);
    QFETCH(bool, complete);
    const Json value = Json::parse(json.toStdString());
    // The reference result, made in two steps: redact the value, then write it out. The dump with
    // a limit has to give the same text, or the beginning of it.
    const std::string whole = redactSecrets(value).dump();
    const RedactedDump dump = redactedDump(value, static_cast<std::size_t>(limit));
    QCOMPARE(dump.complete, complete);
    if (complete) {
        QCOMPARE(dump.text, whole);
    } else {
        // A cut text may be shorter than the limit, but never longer, and it must match the full
        // text up to where it stops.
        QVERIFY(dump.text.size() <= static_cast<std::size_t>(limit));
        QCOMPARE(whole.substr(0, dump.text.size()), dump.text);
        // Half a character would turn into a replacement character when read as UTF-8 and would
        // not come back as the same bytes, so an equal round trip proves a cut between characters.
        QVERIFY(QString::fromUtf8(dump.text.data(), static_cast<qsizetype>(dump.text.size()))
                    .toUtf8()
                    .toStdString() == dump.text); // still whole characters
    }
}

QUELVANE_TEST_GUILESS_MAIN(RPCClientTest)
#include "tst_rpc_client.moc"
