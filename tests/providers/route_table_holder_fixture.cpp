/*
 * Runs the client's route-table holders against a scripted service inside the test process. The
 * run is prepared once, then each case resets the holders, links a new FakeService to the
 * RPCClient singleton, scripts its answers and opens a window. Answers are registered by procedure
 * name, and a case may replace one through failWith() or m_service. Since holders and client are
 * process-wide, finish() has to undo all of this before the next case starts.
 */
#include "tests/providers/route_table_holder_fixture.h"

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_config/config.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "quelvane_runtime/rpc_desktop.h"
#include "tests/providers/route_table_test_records.h"
#include "tests/shell/holder_states.h"
#include "tests/support/sync_await.h"

#include <QTest>

using namespace std::chrono_literals;

void RouteTableHolderFixture::prepareRun()
{
    initShellForTests();
    // Log output stays quiet unless QV_TEST_LOG is set in the environment; its value doesn't
    // matter.
    logger().setStandardOutputEnabled(qEnvironmentVariableIsSet("QV_TEST_LOG"));
    // Preferences live in the fixture's temporary directory, so a run neither reads nor changes
    // the user's own file.
    QuelvanePreferences::initAt(m_dir.path() + QStringLiteral("/prefs.ini"));
    // Works on a copy of the current timings, so those not named here keep their values.
    Config::Timings timings = Config::timings();
    timings.waitingStatus = 150ms;
    timings.fetchRetryDelay = 30ms;
    timings.multiRouteStagger = 10ms;
    timings.alertDuration = 10s;
    Config::overrideTimingsForTests(timings);
}

void RouteTableHolderFixture::start()
{
    resetHolders();
    connectService();
    m_window = std::make_unique<TestWindow>();
}

void RouteTableHolderFixture::finish()
{
    // Takes things down in the reverse order of start(): the window first, then the client, then
    // the service it talks to, and the holders last.
    m_window.reset();
    RPCClient::instance().reset();
    m_service.reset();
    resetHolders();
}

void RouteTableHolderFixture::connectService()
{
    m_service = std::make_unique<FakeService>();
    // The service must be listening before the client starts, and the client must be connected
    // before the case goes on to use the scripted answers.
    m_service->listen();
    syncAwait(RPCClient::instance().start(getRPCTransportCurrentPlatform()));
    QVERIFY(m_service->waitForClient());
    answerPlatformRoutes();
    answerServiceRoutes();
}

void RouteTableHolderFixture::answerPlatformRoutes()
{
    m_service->onSuccess("get_platform_route_constraint", platformTable({}));
    m_service->onSuccess("do_set_user_route_from_config", Json{{"routeId", 41}});
    m_service->onSuccess("get_auto_retry_params",
                         Json{{"autoRetryParams", {{"autoRetry", true}, {"killSwitch", false}}}});
    // Returns as many rules as the request announces, so a request with destination_filters_size 3
    // gets three equal tcpRule() entries and the lengths match.
    m_service->onLines("get_parse_dest_filter", [](const Json &request) {
        Json list = Json::array();
        for (std::int64_t i = 0; i < request["data"]["destination_filters_size"].get<std::int64_t>(); ++i)
            list.push_back(tcpRule());
        return std::vector<std::string>{answerLine(request, Json{{"list", list}})};
    });
    // Gives one text line per entry of protocols; the line is the same whatever the entries
    // contain.
    m_service->onLines("do_serialise_dest_filter", [](const Json &request) {
        Json lines = Json::array();
        for (std::size_t i = 0; i < request["data"]["protocols"].size(); ++i)
            lines.push_back("tcp ; any; !80");
        return std::vector<std::string>{answerLine(request, Json{{"list", lines}})};
    });
}

void RouteTableHolderFixture::answerServiceRoutes()
{
    m_service->onSuccess("get_nodes_list", Json{{"list", Json::array()}});
    m_service->onSuccess("get_access_route_constraint", Json{{"routeConstraint", nullptr}});
    m_service->onSuccess("get_inv_access_auto_retry",
                         Json{{"autoRetryParams", {{"autoRetry", false}, {"killSwitch", false}}}});
    // Two active services and an inactive one, svc-c, so that a case can tell the two kinds apart.
    m_service->onSuccess(
        "get_user_services_accesses",
        Json{{"list", {serviceJson("svc-a"), serviceJson("svc-b"), serviceJson("svc-c", false)}}});
    m_service->onSuccess("get_data_source",
                         Json{{"list", {"local_traffic_capture", "network_interface_eth0"}}});
    m_service->onSuccess("get_ap_service_route_constraint", serviceTable({}));
    m_service->onSuccess("get_ap_service_auto_retry_params",
                         Json{{"autoRetryParams", {{"autoRetry", true}, {"killSwitch", true}}}});
    m_service->onSuccess("do_route_start", Json{{"routeId", 41}});
}

void RouteTableHolderFixture::failWith(const std::string &procedure, const std::string &errorClass,
                                       const Json &data)
{
    // The error class and data are captured by value because the handler runs on later requests,
    // after this call has returned.
    m_service->onLines(procedure, [errorClass, data](const Json &request) {
        return std::vector<std::string>{errorLine(request, errorClass, data)};
    });
}

std::string RouteTableHolderFixture::answerLine(const Json &request, const Json &data)
{
    // Echoes the reqId of the request, which ties the answer to the call that is waiting for it.
    return Json{{"reqId", request["reqId"]}, {"type", "procedure"}, {"data", data}}.dump();
}

std::string RouteTableHolderFixture::errorLine(const Json &request, const std::string &errorClass,
                                               const Json &data)
{
    return Json{
        {"reqId", request["reqId"]}, {"type", "procedure"}, {"errorClass", errorClass}, {"data", data}}
        .dump();
}

std::vector<std::int64_t> RouteTableHolderFixture::stoppedRoutes() const
{
    std::vector<std::int64_t> ids;
    // Reads the requests the fake service recorded; a repeated stop of the same route is listed
    // again.
    for (const Json &request : m_service->requestsFor("do_route_stop"))
        ids.push_back(request["data"]["routeId"]);
    return ids;
}
