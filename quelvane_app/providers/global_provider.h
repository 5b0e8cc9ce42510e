#pragma once

#include "quelvane_app/application/boot_step.h"
#include "quelvane_app/providers/provider.h"
#include "quelvane_models/application_mode.h"
#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/service_info.h"
#include "quelvane_shared/rpc_events.h"

#include <QCoro/QCoroTask>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A map that keeps its keys in insertion order; replacing a value keeps its place.
class RouteTable {
public:
    // Runs whenever an identifier enters the table.
    void setOnAdded(std::function<void(std::int64_t id)> onAdded) { m_onAdded = std::move(onAdded); }
    void put(std::int64_t id, QuelvaneRoute route);
    void remove(std::int64_t id);
    void clear()
    {
        m_order.clear();
        m_routes.clear();
    }
    bool empty() const { return m_order.empty(); }
    std::size_t size() const { return m_order.size(); }
    const QuelvaneRoute *find(std::int64_t id) const;
    // Routes in insertion order.
    std::vector<const QuelvaneRoute *> routes() const;
    const std::vector<std::int64_t> &ids() const { return m_order; }

private:
    std::vector<std::int64_t> m_order;
    std::map<std::int64_t, QuelvaneRoute> m_routes;
    std::function<void(std::int64_t)> m_onAdded;
};

// The boot's status message, every route the service runs, the application mode and the
// last token-status flags; receives the service's events.
class GlobalProvider : public Provider {
    Q_OBJECT

public:
    static GlobalProvider &instance();

    QCoro::Task<void> init(ServiceInfo info);
    QCoro::Task<void> fetchRouteTable();
    void reset();
    void setAppCrash(QString message);

    const std::optional<QString> &statusMessage() const { return m_statusMessage; }
    void setStatusMessage(std::optional<QString> message);
    BootStep bootStep() const { return m_bootStep; }
    void setBootStep(BootStep step);
    bool routesConnected() const { return m_routesConnected; }
    ApplicationMode applicationMode() const { return m_applicationMode; }
    void setApplicationMode(ApplicationMode mode);
    const RouteTable &routeTable() const { return m_routeTable; }
    RouteTable &mutableRouteTable() { return m_routeTable; }
    bool platformRouteStarted() const { return m_platformRouteStarted; }
    void setPlatformRouteStarted(bool started) { m_platformRouteStarted = started; }
    bool isTokenValid() const { return m_isTokenValid; }
    bool hasSamePlan() const { return m_hasSamePlan; }

    bool isAnyRouteActive() const;
    bool isAnyServiceActive() const;
    bool isanyAnonPlatformRouteActive() const;
    std::optional<QuelvaneRoute> getPrivacyRoute() const;
    std::map<std::string, QuelvaneRoute> getServiceRoutes() const;
    int getTotalActiveRoutes() const;
    bool areAllRoutesActive() const;
    QCoro::Task<std::optional<int>> getAutoReconnectStatus(std::int64_t routeId);

    // Route-status events are coalesced: at most one route query per route is in flight (a
    // later event for it only remembers its status, answered by one more query), the status
    // of a route the table does not hold is kept aside until the route enters the table, and
    // a notification is raised only when a route's status really changes.
    QCoro::Task<void> dispatchRouteStatusChanged(UserRouteEventArgs args);
    QCoro::Task<void> dispatchTokenStatusChanged(TokenManagerEventArgs args);
    QCoro::Task<void> dispatchDataConsumptionStatusChanged(DataConsumptionEventArgs args);
    void dispatchSendNotification(UserRouteStatus status);

    // The application object's reactions to token and data-consumption events.
    void setTokenStatusHandler(std::function<QCoro::Task<void>()> handler)
    {
        m_tokenHandler = std::move(handler);
    }
    void setDataConsumptionHandler(std::function<QCoro::Task<void>(ConsumptionThreshold, double)> handler)
    {
        m_dataConsumptionHandler = std::move(handler);
    }

    // A stop of this route was asked for (by the user, or by the client on their behalf):
    // its end is expected and raises no loss alert.
    void noteStopAsked(std::int64_t routeId) { m_stopsAsked.insert(routeId); }

    static bool isPrivacyRoute(const QuelvaneRoute &route);
    // Connected, or being rebuilt after the connection was lost.
    static bool isRunning(UserRouteStatus status);

signals:
    // A running route ended (became inactive, or the service no longer knows it, also across a
    // restart of the service) without anyone asking for it to stop. `toldAlready` when the user
    // was told when the link went that it might have (protectionInDoubt).
    void routeEndedUnasked(const QuelvaneRoute &route, bool toldAlready);
    // The link to the service went while routes of the user ran, unasked to stop.
    void protectionInDoubt();

public:
    static bool isServiceRoute(const QuelvaneRoute &route);
    // Countdown arithmetic of a reconnection: whole seconds, rounded up, at least 1.
    static int remainingSeconds(std::int64_t currentDelayMs, std::int64_t elapsedMs);

private:
    GlobalProvider();
    bool checkConnection();
    QCoro::Task<void> refreshRoute(std::int64_t routeId, UserRouteStatus status);
    QCoro::Task<void> applyRouteStatus(std::int64_t routeId, UserRouteStatus status);
    void holdStatus(std::int64_t routeId, UserRouteStatus status);
    void releaseHeldStatus(std::int64_t routeId);
    void notifyIfStatusChanged(std::int64_t routeId, UserRouteStatus status);
    // The kill switch of the feature whose mode the service is in.
    bool activeKillSwitch() const;
    void reportIfEndedUnasked(const QuelvaneRoute &before, const std::optional<QuelvaneRoute> &after);

    // A route whose query is in flight; `again` when an event came meanwhile.
    struct RouteRefresh {
        bool again = false;
        UserRouteStatus status = UserRouteStatus::PENDING_START;
    };
    std::map<std::int64_t, RouteRefresh> m_routeRefreshes;
    // Statuses of routes that are not in the table (yet), newest per route, a bounded few.
    std::map<std::int64_t, UserRouteStatus> m_heldStatuses;
    std::deque<std::int64_t> m_heldOrder;
    std::map<std::int64_t, UserRouteStatus> m_notifiedStatuses;
    std::set<std::int64_t> m_stopsAsked;
    // Routes that were running, unasked to stop, when the link went; the next route table
    // read tells whether they survived.
    std::map<std::int64_t, QuelvaneRoute> m_runningBeforeReset;
    // Routes the user was told about when the link went, until a route table read settles them.
    std::set<std::int64_t> m_lossesTold;
    // A reset begins a new generation; refreshes of an older one end quietly.
    int m_generation = 0;

    std::optional<QString> m_statusMessage;
    BootStep m_bootStep = BootStep::none;
    bool m_routesConnected = false;
    ApplicationMode m_applicationMode = ApplicationMode::invisibleAccess;
    RouteTable m_routeTable;
    bool m_platformRouteStarted = false;
    bool m_isTokenValid = true;
    bool m_hasSamePlan = true;
    std::function<QCoro::Task<void>()> m_tokenHandler;
    std::function<QCoro::Task<void>(ConsumptionThreshold, double)> m_dataConsumptionHandler;
};
