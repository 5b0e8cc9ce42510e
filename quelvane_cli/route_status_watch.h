#pragma once

#include "quelvane_models/user_route_status.h"
#include "quelvane_runtime/completer.h"

#include <QCoro/QCoroTask>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class RPCClient;

// The route statuses the service reports on the link, kept from the moment the watch exists: a
// route's first status may come before the answer that names the route has been read.
class RouteStatusWatch {
public:
    explicit RouteStatusWatch(RPCClient &client);
    RouteStatusWatch(const RouteStatusWatch &) = delete;
    RouteStatusWatch &operator=(const RouteStatusWatch &) = delete;

    // The last status the route reported; none before its first.
    std::optional<UserRouteStatus> latest(std::int64_t routeId) const;
    // Waits until `done` holds (tested now and after each status) or `limit` has passed; answers
    // whether it holds.
    QCoro::Task<bool> waitUntil(const std::function<bool()> &done, std::chrono::milliseconds limit);

private:
    struct Seen {
        std::map<std::int64_t, UserRouteStatus> latest;
        std::optional<Completer<bool>> wake; // true: a status came; false: the limit passed
    };
    static void wakeWith(Seen &seen, bool value);

    std::shared_ptr<Seen> m_seen = std::make_shared<Seen>();
    QTimer m_limit;
};
