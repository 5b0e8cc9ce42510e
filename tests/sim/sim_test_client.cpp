/*
 * Speaks the service's line protocol for tests and keeps what arrives. connect() installs handlers
 * that append parsed lines to a shared list, and the look-ups and waits read that list. post()
 * sends and returns the request id, call() waits for the answer with that id, and ok() also
 * demands success. The waits run the event loop, and the list is not cleared on reconnecting, so
 * earlier lines still count.
 */
#include "tests/sim/sim_test_client.h"

#include "quelvane_runtime/rpc_desktop_windows.h"
#include "quelvane_shared/rpc_common.h"

#include <QCoro/QCoroTask>
#include <QTest>

SimTestClient::SimTestClient() = default;

SimTestClient::~SimTestClient()
{
    disconnect();
}

bool SimTestClient::connect(int timeoutMs)
{
    disconnect();
    *m_lost = false;
    auto transport = RPCTransportWindows::create(RPCTransportWindows::Role::client);
    auto lines = m_lines;
    auto lost = m_lost;
    // The handlers hold shared pointers and not `this`, so a late callback cannot touch a
    // destroyed client. Unparsable text is wrapped in an object, which keeps the look-ups by key
    // working.
    transport->onReceive([lines](const std::string &line) {
        Json json = Json::parse(line, nullptr, false);
        lines->push_back(json.is_discarded() ? Json{{"unreadable", line}} : json);
    });
    transport->onDisconnectFromServer([lost] { *lost = true; });
    auto done = std::make_shared<int>(0); // 1 connected, -1 failed
    // The transport and the flag are parameters, not captures: parameters are copied into the
    // coroutine frame, while captures would die with this temporary lambda at the first
    // suspension.
    [](std::shared_ptr<RPCTransportWindows> t, std::shared_ptr<int> done) -> QCoro::Task<void> {
        try {
            co_await t->start();
            *done = 1;
        } catch (...) {
            *done = -1;
        }
    }(transport, done);
    (void)QTest::qWaitFor([&] { return *done != 0; }, timeoutMs);
    if (*done != 1)
        return false;
    m_transport = transport;
    return true;
}

void SimTestClient::disconnect()
{
    // The member is emptied before stop() runs, so a repeated disconnect() finds nothing to do.
    if (auto transport = std::exchange(m_transport, nullptr))
        transport->stop();
}

std::string SimTestClient::post(const std::string &procedure, Json data)
{
    RPCRequestWrapper request;
    request.reqId = newRequestId();
    request.procedure = procedure;
    request.data = std::move(data);
    sendRaw(request.toLine());
    return request.reqId;
}

void SimTestClient::sendRaw(const std::string &line)
{
    if (m_transport)
        m_transport->send(line);
}

const Json *SimTestClient::answer(const std::string &reqId) const
{
    // The returned pointer refers into the growing list and may dangle once another line is
    // appended. Copy the answer before running the event loop again, as call() does.
    for (const auto &line : *m_lines) {
        if (line.value("type", "") == "procedure" && line.value("reqId", "") == reqId)
            return &line;
    }
    return nullptr;
}

Json SimTestClient::call(const std::string &procedure, Json data, int timeoutMs)
{
    const std::string reqId = post(procedure, std::move(data));
    (void)QTest::qWaitFor([&] { return answer(reqId) != nullptr; }, timeoutMs);
    const Json *found = answer(reqId);
    if (found)
        return *found;
    // Reported here, so the caller's look-ups into the missing answer read nulls, not freed memory.
    QTest::qFail(("no answer to " + procedure).c_str(), __FILE__, __LINE__);
    return Json::parse(R"({"errorClass":null,"data":{}})");
}

Json SimTestClient::ok(const std::string &procedure, Json data)
{
    const Json envelope = call(procedure, std::move(data));
    // The mere presence of "errorClass" means failure, even when it is null. The substitute answer
    // from call() carries that key, so a timeout ends up here too.
    if (envelope.empty() || envelope.contains("errorClass")) {
        QTest::qFail(("procedure " + procedure + " failed: " + envelope.dump()).c_str(), __FILE__, __LINE__);
        return Json::object();
    }
    return envelope.value("data", Json::object());
}

std::vector<Json> SimTestClient::events() const
{
    std::vector<Json> out;
    for (const auto &line : *m_lines) {
        if (line.value("type", "") == "event")
            out.push_back(line.value("data", Json::object()));
    }
    return out;
}

std::vector<std::string> SimTestClient::routeStatuses(std::int64_t routeId) const
{
    std::vector<std::string> out;
    for (const auto &event : events()) {
        if (event.value("type", "") == "UserRouteStatus" &&
            event.value("routeId", std::int64_t(-1)) == routeId)
            out.push_back(event.value("status", ""));
    }
    return out;
}

bool SimTestClient::waitForRouteStatus(std::int64_t routeId, const std::string &status, int timeoutMs) const
{
    // The whole history is searched, so a status that came before this call satisfies it at once.
    return QTest::qWaitFor(
        [&] {
            const auto statuses = routeStatuses(routeId);
            return std::find(statuses.begin(), statuses.end(), status) != statuses.end();
        },
        timeoutMs);
}

bool SimTestClient::waitForEvent(const std::function<bool(const Json &)> &matches, int timeoutMs) const
{
    return QTest::qWaitFor(
        [&] {
            for (const auto &event : events()) {
                if (matches(event))
                    return true;
            }
            return false;
        },
        timeoutMs);
}

bool SimTestClient::waitForLines(std::size_t count, int timeoutMs) const
{
    // The count covers all lines since the client was created, not just new ones.
    return QTest::qWaitFor([&] { return m_lines->size() >= count; }, timeoutMs);
}

void SimTestClient::signInWithToken(const std::string &token)
{
    ok("set_token", Json{{"token", token}});
}
