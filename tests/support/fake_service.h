#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QCoro/QCoroTask>

#include "quelvane_models/json_reader.h"
#include "quelvane_runtime/rpc_desktop_windows.h"

// A scripted service for tests: it hosts the two pipes (in whatever pipe directory the
// test has set up, see PrivatePipeDir), records every request, and answers each procedure
// the way the test told it to.
class FakeService {
public:
    struct Answer {
        Json data = Json::object();
        std::optional<std::string> errorClass;  // "platform", "sdk", "generic"
        std::chrono::milliseconds delay{0};
        bool withData = true;  // false: the envelope has no "data" key
        bool silent = false;   // never answer
    };

    FakeService();
    ~FakeService();

    // Starts hosting; the task completes once a client has opened both pipes.
    QCoro::Task<void> acceptClient();
    // Starts hosting without waiting; pair with waitForClient.
    void listen();
    bool waitForClient(int timeoutMs = 5000);
    bool isConnected() const;

    // Answers for a procedure: every later request for it gets this answer. A procedure
    // with no answer set gets an empty data object at once.
    void on(const std::string &procedure, Answer answer);
    void onSuccess(const std::string &procedure, Json data, std::chrono::milliseconds delay = {});
    void onError(const std::string &procedure, const std::string &errorClass, Json data);
    // Full control: the lines to send back for a request (each sent as it is).
    void onLines(const std::string &procedure, std::function<std::vector<std::string>(const Json &request)> lines);

    const std::vector<Json> &requests() const { return m_requests; }
    std::vector<Json> requestsFor(const std::string &procedure) const;
    bool waitForRequests(std::size_t count, int timeoutMs = 5000);

    void sendLine(const std::string &line);
    void pushEvent(const Json &data);
    static std::string answerLine(const std::string &reqId, const Answer &answer);

    // Ends the current link the way a crashing service would (the client's read fails).
    void closeLink();
    // closeLink and stop hosting the pipes, as if the service were not running.
    void stopHosting();

private:
    void onRequestLine(const std::string &line);
    void reply(const std::string &line, std::chrono::milliseconds delay);

    std::shared_ptr<RPCTransportWindows> m_transport;
    bool m_connected = false;
    std::map<std::string, Answer> m_answers;
    std::map<std::string, std::function<std::vector<std::string>(const Json &)>> m_lineMakers;
    std::vector<Json> m_requests;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// A request record for tests that need to send an arbitrary procedure.
#include "quelvane_shared/rpc_procedure.h"
class TestRequest : public IProcedureRequest {
public:
    TestRequest(RPCProcedureName name, Json data = Json::object()) : m_name(name), m_data(std::move(data)) {}
    RPCProcedureName name() const override { return m_name; }
    Json toJson() const override { return m_data; }

private:
    RPCProcedureName m_name;
    Json m_data;
};
