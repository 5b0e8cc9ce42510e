#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_runtime/rpc_desktop_windows.h"

#include <QCoro/QCoroTask>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A scripted service for tests: it hosts the two pipes (in whatever pipe directory the
// test has set up, see PrivatePipeDir), records every request, and answers each procedure
// the way the test told it to.
class FakeService {
public:
    struct Answer {
        Json data = Json::object();
        std::optional<std::string> errorClass; // "platform", "sdk", "generic"
        std::chrono::milliseconds delay{0};
        bool withData = true; // false: the envelope has no "data" key
        bool silent = false;  // never answer
    };

    FakeService();
    ~FakeService();

    // Starts hosting; the task completes once a client has opened both pipes.
    QCoro::Task<void> acceptClient();
    // Starts hosting without waiting; pair with waitForClient.
    void listen();
    bool waitForClient(int timeoutMs = 10000);
    bool isConnected() const;

    // Answers for a procedure: every later request for it gets this answer. A procedure
    // with no answer set gets an empty data object at once.
    void on(const std::string &procedure, Answer answer);
    void onSuccess(const std::string &procedure, Json data, std::chrono::milliseconds delay = {});
    void onError(const std::string &procedure, const std::string &errorClass, Json data);
    // Full control: the lines to send back for a request (each sent as it is).
    void onLines(const std::string &procedure,
                 std::function<std::vector<std::string>(const Json &request)> lines);
    // The same, each line sent `delay` after the request came.
    void onLinesAfter(const std::string &procedure, std::chrono::milliseconds delay,
                      std::function<std::vector<std::string>(const Json &request)> lines);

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
    std::map<std::string, std::chrono::milliseconds> m_lineDelays;
    std::vector<Json> m_requests;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The client's transport without pipes or threads: the test hands in the service's lines and
// reads what the client sent. Lines given to linesOnStart reach the receivers while start() runs,
// before its caller resumes, as lines that come right after the pipes open do.
class InProcessTransport : public RPCTransport {
public:
    void onReceive(std::function<void(const std::string &)> receiver) override;
    void onDisconnectFromServer(std::function<void()> callback) override;
    QCoro::Task<void> start() override;
    void send(const std::string &line) override { m_sent.push_back(line); }
    QCoro::Task<void> stop() override;

    // Hands one line to the receivers now, as the transport does for each line it reads.
    void deliver(const std::string &line);
    // The link ends as when the service goes away.
    void endLink();

    std::vector<std::string> linesOnStart;
    const std::vector<std::string> &sent() const { return m_sent; }

private:
    std::vector<std::function<void(const std::string &)>> m_receivers;
    std::function<void()> m_disconnect;
    std::vector<std::string> m_sent;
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
