#pragma once

#include "quelvane_models/json_reader.h"
#include "tests/sim/json_compare.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class RPCTransportWindows;

// The client's end of the pipes with nothing but envelopes on top: requests go out as
// lines, answers are matched by "reqId", events are collected in arrival order.
class SimTestClient {
public:
    SimTestClient();
    ~SimTestClient();

    bool connect(int timeoutMs = 20000);
    void disconnect();
    bool linkLost() const { return *m_lost; }

    // Sends a request and waits for its answer envelope ({"reqId", "type", "data",
    // "errorClass"}); an empty object when none arrives in time.
    Json call(const std::string &procedure, Json data = Json::object(), int timeoutMs = 15000);
    // The answer's "data" of a call that must succeed; fails the running test otherwise.
    Json ok(const std::string &procedure, Json data = Json::object());
    // Sends a request without waiting; answers arrive in answers().
    std::string post(const std::string &procedure, Json data = Json::object());
    void sendRaw(const std::string &line);

    // Every line received, in order (answers and events).
    const std::vector<Json> &lines() const { return *m_lines; }
    std::vector<Json> events() const;
    // Statuses of route-status events for one route, in arrival order.
    std::vector<std::string> routeStatuses(std::int64_t routeId) const;
    bool waitForRouteStatus(std::int64_t routeId, const std::string &status, int timeoutMs = 15000) const;
    bool waitForEvent(const std::function<bool(const Json &)> &matches, int timeoutMs = 15000) const;
    bool waitForLines(std::size_t count, int timeoutMs = 15000) const;
    const Json *answer(const std::string &reqId) const;

    // Signs in with a ready-made token of the built-in scenario.
    void signInWithToken(const std::string &token);

private:
    std::shared_ptr<RPCTransportWindows> m_transport;
    std::shared_ptr<std::vector<Json>> m_lines = std::make_shared<std::vector<Json>>();
    std::shared_ptr<bool> m_lost = std::make_shared<bool>(false);
};
