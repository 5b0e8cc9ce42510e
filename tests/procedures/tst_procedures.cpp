/*
 * Runs the client's procedures against a fake service and checks both what goes over the wire and
 * what comes back. Before each test init sets up a private pipe directory, a listening service and
 * a connected client, and cleanup takes them down in reverse. A test first tells the service how
 * to answer, then awaits the client's call, then inspects the requests the service recorded. The
 * shared table of wire cases drives the per-procedure test, a completeness check and the samples
 * for the response parser. The last tests need no traffic and exercise request and response types
 * directly.
 */
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "quelvane_shared/exceptions.h"
#include "quelvane_shared/procedures_routes.h"
#include "quelvane_shared/rpc_response_parser.h"
#include "tests/procedures/wire_cases.h"
#include "tests/support/fake_service.h"
#include "tests/support/private_pipe_dir.h"
#include "tests/support/sync_await.h"
#include "tests/support/test_main.h"

#include <QDesktopServices>
#include <QTest>
#include <QUrl>
#include <set>

namespace {

// Turns a finished task into text so that success and failure fit one expected column: the result
// itself, "parse <key>" or "error <text>". Exceptions of other types are not caught and fail the
// test.
std::string outcomeOf(QCoro::Task<std::string> task)
{
    try {
        return syncAwait(std::move(task));
    } catch (const JsonParseError &e) {
        return "parse " + e.key();
    } catch (const QuelvaneError &e) {
        return "error " + e.toString();
    }
}

// Wraps a task without a result in one that yields "done", so the overload above handles the
// errors. The task is passed as a parameter and not captured, because parameters are kept in the
// coroutine frame while captures live in the lambda object.
std::string outcomeOf(QCoro::Task<void> task)
{
    return outcomeOf([](QCoro::Task<void> t) -> QCoro::Task<std::string> {
        co_await std::move(t);
        co_return "done";
    }(std::move(task)));
}

// Answers for the procedures the client only reads, to complete the parser's table.
std::map<std::string, std::string> readOnlySamples()
{
    // Some values have the wrong type on purpose, such as the number in the country list and "yes"
    // for killSwitch. These answers must still parse.
    return {{"get_nodes_country", R"({"list":["FR",3]})"},
            {"get_connection_settings", R"({"autoReconnect":true,"killSwitch":"yes"})"},
            {"do_brimwall_mode_start", R"({"startResponse":null})"},
            {"get_latest_version", R"({"tag":"3.1.0"})"},
            {"get_platform_latest_version", R"({"tag":"3.1.0","url":"u"})"},
            {"do_verify_user_token", R"({"result":true})"},
            {"get_quelvane_plan", R"({"plan":"Duskel"})"},
            {"get_current_auth_user", R"({"credentials":{"username":"a","hashedPassword":"h"}})"},
            {"get_private_dns_enabled", R"({"isPrivateDNSEnabled":false})"}};
}

} // namespace

class ProceduresTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wire_data();
    void wire();
    void everySentProcedureHasAWireCase();
    void stopAllRoutes_data();
    void stopAllRoutes();
    void failedAnswerFailsTheOperation();
    void emptyDnsListIsRefusedBeforeSending();
    void signupOpensTheConsole();

    void parserCoversEveryProcedureAndKeepsRawData();
    void aMovedNodeListReadsLikeACopiedOne();
    void incompleteStartRequestCannotBeFormed();

public slots:
    // Must be a slot, because QDesktopServices calls it by the name given to setUrlHandler.
    void captureUrl(const QUrl &url) { m_openedUrls << url; }

private:
    // Members are destroyed in reverse order, so even without cleanup the service would go before
    // the directory declared ahead of it.
    std::unique_ptr<PrivatePipeDir> m_dir;
    std::unique_ptr<FakeService> m_service;
    QList<QUrl> m_openedUrls;
};

// The order matters: the directory must exist before the service listens, and the service must
// listen before the client starts. Waiting for the connection at the end keeps tests from sending
// too early.
void ProceduresTest::init()
{
    logger().setStandardOutputEnabled(false);
    m_dir = std::make_unique<PrivatePipeDir>();
    m_service = std::make_unique<FakeService>();
    m_service->listen();
    syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
    QVERIFY(m_service->waitForClient());
}

void ProceduresTest::cleanup()
{
    // The client is a single instance that outlives each test, so it is reset first, while the
    // service it is connected to still exists.
    RPCClient::instance().reset();
    m_service.reset();
    m_dir.reset();
}

void ProceduresTest::wire_data()
{
    QTest::addColumn<int>("index");
    const auto &cases = wireCases();
    // Rows carry only an index, as a wire case holds a callable and would otherwise need to be a
    // Qt metatype. The label names the row in the test output.
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].label.c_str()) << int(i);
}

void ProceduresTest::wire()
{
    QFETCH(int, index);
    const WireCase &c = wireCases().at(index);
    // The answer has to be registered before the call is made. Afterwards exactly one request must
    // have arrived, so a silent retry or a double send fails, and its data must match byte for
    // byte after parsing.
    m_service->onSuccess(c.procedure, Json::parse(c.answer));
    QCOMPARE(outcomeOf(c.call(RPCClient::instance())), c.result);
    const auto sent = m_service->requestsFor(c.procedure);
    QCOMPARE(sent.size(), std::size_t(1));
    QCOMPARE(sent.front()["data"].dump(), Json::parse(c.request).dump());
}

void ProceduresTest::everySentProcedureHasAWireCase()
{
    std::set<std::string> covered;
    for (const auto &c : wireCases())
        covered.insert(c.procedure);
    for (RPCProcedureName name : allRPCProcedureNames()) {
        const std::string procedure(toString(name));
        // The two checks together demand that a procedure is either marked as not sent or has a
        // wire case, never both. A newly added procedure fails here until one of them is done.
        QVERIFY2(isNotSentByClient(name) || covered.count(procedure), procedure.c_str());
        QVERIFY2(!isNotSentByClient(name) || !covered.count(procedure), procedure.c_str());
    }
}

void ProceduresTest::stopAllRoutes_data()
{
    QTest::addColumn<QString>("routes");
    QTest::addColumn<int>("failingRoute"); // 0: none fails
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<int>("stops");
    QTest::newRow("no routes") << "[]" << 0 << "done" << 0;
    QTest::newRow("every route") << R"([{"id":1,"status":"ROUTE_ACTIVE"},{"id":2,"status":"PENDING_START"}])"
                                 << 0 << "done" << 2;
    // The second of three stops fails. The third must still be sent, and the error is reported for
    // the operation as a whole.
    QTest::newRow("one stop fails, all are sent")
        << R"([{"id":1,"status":"ROUTE_ACTIVE"},{"id":2,"status":"ROUTE_ACTIVE"},{"id":3,"status":"ROUTE_ACTIVE"}])"
        << 2 << "error {code: os_error, message: cannot stop}" << 3;
    // The route has no status, so reading the list fails before a single stop goes out.
    QTest::newRow("unreadable route list") << R"([{"id":1}])" << 0 << "parse status" << 0;
}

void ProceduresTest::stopAllRoutes()
{
    QFETCH(QString, routes);
    QFETCH(int, failingRoute);
    QFETCH(QString, outcome);
    QFETCH(int, stops);
    m_service->onSuccess("get_all_routes", Json{{"routes", Json::parse(routes.toStdString())}});
    // Answers each stop by echoing its reqId, which ties the answer to its request. failingRoute
    // is captured by value because the handler is stored and runs later.
    m_service->onLines("do_route_stop", [failingRoute](const Json &request) {
        Json answer{{"reqId", request["reqId"]}, {"type", "procedure"}, {"data", Json::object()}};
        if (request["data"]["routeId"] == failingRoute) {
            answer["errorClass"] = "sdk";
            answer["data"] = Json{{"code", 1020}, {"message", "cannot stop"}};
        }
        return std::vector<std::string>{answer.dump()};
    });
    QCOMPARE(QString::fromStdString(outcomeOf(RPCClient::instance().stopAllRoutes())), outcome);
    // Route ids are gathered in a set, so the count is of distinct routes stopped and does not
    // depend on the order of arrival.
    std::set<std::int64_t> stopped;
    for (const auto &request : m_service->requestsFor("do_route_stop"))
        stopped.insert(request["data"]["routeId"].get<std::int64_t>());
    QCOMPARE(int(stopped.size()), stops);
    QCOMPARE(m_service->requestsFor("get_all_routes").size(), std::size_t(1));
}

void ProceduresTest::failedAnswerFailsTheOperation()
{
    // An error of class "platform" must surface as QuelvaneAPIException with its textual code
    // mapped to the enum. Another exception type would escape the catch and fail the test.
    m_service->onError("get_platform_user_info", "platform", Json{{"platform_code", "ERR_AUTH_REQUIRED"}});
    try {
        syncAwait(RPCClient::instance().getCurrentUser());
        QFAIL("a platform refusal must fail the operation");
    } catch (const QuelvaneAPIException &e) {
        QVERIFY(e.error == QuelvaneAPIError::ERR_AUTH_REQUIRED);
    }
}

void ProceduresTest::emptyDnsListIsRefusedBeforeSending()
{
    // Awaiting inside the macro catches the exception whether it is thrown by the call or by the
    // task. The recorded requests then show that nothing was sent.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, syncAwait(RPCClient::instance().setDnsServers({})));
    QVERIFY(m_service->requestsFor("set_dns_server").empty());
}

void ProceduresTest::signupOpensTheConsole()
{
    const QUrl console(QString::fromStdString(Config::CONSOLE_URL()));
    // URLs with the console's scheme now go to captureUrl and not to a real browser. The handler
    // is global to the process, so it is removed again before the comparisons below.
    QDesktopServices::setUrlHandler(console.scheme(), this, "captureUrl");
    m_openedUrls.clear();
    // Without the window side's opener nothing opens.
    RPCClient::instance().setLinkOpener({});
    QVERIFY(!RPCClient::instance().userSignup());
    RPCClient::instance().setLinkOpener(
        [](const std::string &url) { return QDesktopServices::openUrl(QUrl(QString::fromStdString(url))); });
    QVERIFY(RPCClient::instance().userSignup());
    QDesktopServices::unsetUrlHandler(console.scheme());
    QCOMPARE(m_openedUrls.size(), 1);
    QCOMPARE(m_openedUrls.front().toString().toStdString(), Config::CONSOLE_URL() + "/auth/signup");
    // Signing up only opens a page; it must not contact the service.
    QVERIFY(m_service->requests().empty());
}

void ProceduresTest::parserCoversEveryProcedureAndKeepsRawData()
{
    std::map<std::string, std::string> samples = readOnlySamples();
    // Wire cases whose answer is meant to fail parsing are left out. emplace keeps an existing
    // entry, so the read-only samples win over wire cases, and the first case of a procedure wins
    // over later ones.
    for (const auto &c : wireCases()) {
        if (!c.result.starts_with("parse "))
            samples.emplace(c.procedure, c.answer);
    }
    for (RPCProcedureName name : allRPCProcedureNames()) {
        const std::string procedure(toString(name));
        const auto sample = samples.find(procedure);
        // A procedure without a sample is parsed from an empty object, so one whose response needs
        // fields fails here until a sample is added.
        Json data = sample == samples.end() ? Json::object() : Json::parse(sample->second);
        data["zz_unknown"] = Json{{"kept", true}}; // keys the client does not know survive
        std::unique_ptr<IProcedureResponse> response;
        try {
            response = parseRPCResponse(name, data);
        } catch (const JsonParseError &e) {
            QFAIL((procedure + ": " + e.what()).c_str());
        }
        QVERIFY2(response, procedure.c_str());
        QCOMPARE(response->data().dump(), data.dump());
    }
    // An answer without data reads as an empty object where nothing is expected ...
    QCOMPARE(parseRPCResponse(RPCProcedureName::do_route_stop, Json())->data().dump(), std::string("{}"));
    // ... and fails a record that needs fields.
    QVERIFY_THROWS_EXCEPTION(JsonParseError, parseRPCResponse(RPCProcedureName::get_route, Json()));

    const auto settings =
        PGetConnSettingsResponse::fromJson(Json::parse(readOnlySamples()["get_connection_settings"]));
    // "yes" is not a boolean and reads as false; only a real true switches the setting on.
    QVERIFY(settings.settings.autoReconnect && !settings.settings.killSwitch);
}

void ProceduresTest::incompleteStartRequestCannotBeFormed()
{
    // The factory fills in the service, which is then removed to reach a state that normal
    // construction does not give. toJson must throw rather than write a request without its
    // payload.
    PStartRouteRequest request = PStartRouteRequest::tunnel(QuelvaneTenantAccess());
    request.service.reset();
    try {
        request.toJson();
        QFAIL("a tunnel start without payload must not be formed");
    } catch (const std::logic_error &e) {
        QCOMPARE(std::string(e.what()), std::string("Invalid state"));
    }
}

void ProceduresTest::aMovedNodeListReadsLikeACopiedOne()
{
    const Json node = Json::parse(R"({"_id":"n1","address":"10.0.0.1","masterCompatible":true,
        "status":{"active":true},"location":{"country":"FR","continent":"Europe","lat":1,"lng":2,"city":"Lyon"}})");
    const Json data{{"list", Json::array({node, node})}, {"next", 7}};
    const auto copied = PGetNodeListResponse::fromJson(data);
    // Json(data) is a temporary copy, so this call reads from an rvalue while data stays intact
    // for the checks below.
    const auto moved = PGetNodeListResponse::fromJson(Json(data));
    QCOMPARE(moved.list.size(), std::size_t(2));
    for (std::size_t i = 0; i < moved.list.size(); ++i) {
        QCOMPARE(moved.list[i].toString(), copied.list[i].toString());
        // Each node keeps its full raw JSON, including "city", even when its content was moved out
        // of the list.
        QCOMPARE(moved.list[i].toJson().dump(), node.dump());
    }
    // Moving the nodes out must not lose the other top-level keys of the answer.
    QCOMPARE(moved.data().value("next", 0), 7);
    // A broken node fails the same way.
    Json broken = data;
    // Only the second node is damaged, so the first has already been read when the error occurs.
    // The whole list must still be refused.
    broken["list"][1].erase("address");
    QVERIFY_THROWS_EXCEPTION(JsonParseError, PGetNodeListResponse::fromJson(std::move(broken)));
}

// Not the guiless variant used by the other suites, since QDesktopServices belongs to Qt Gui.
QUELVANE_TEST_MAIN(ProceduresTest)
#include "tst_procedures.moc"
