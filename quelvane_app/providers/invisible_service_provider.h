#pragma once

#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/single_flight.h"
#include "quelvane_models/quelvane_tenant_access.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

// The organisation services the account may reach, each connected through a tunnel route of its
// own. The routes themselves are the global route table's; this holder keeps the list and, per
// service, whether a start waits for its first status (keyed by the service's identifier).
class InvisibleServiceProvider : public FeatureProvider {
    Q_OBJECT

public:
    // The screen that asked, for alerts; each operation watches whether it is still shown.
    using Screen = QWidget *;

    static InvisibleServiceProvider &instance();

    // --- reading (no service traffic) ---
    bool ready() const { return m_ready; }
    const std::vector<QuelvaneTenantAccess> &services() const { return m_services; }
    const QuelvaneTenantAccess *service(const std::string &id) const;
    // The route that carries the service, if the service runs one.
    std::optional<QuelvaneRoute> routeOf(const std::string &id) const;
    // That route's status; inactive without one.
    UserRouteStatus statusOf(const std::string &id) const;

    // --- data ---
    // The account's services. A loading fetch shows the loading indicator until it ends; a start
    // in progress keeps its waiting flag. Platform refusals are retried every few seconds; any
    // other failure is logged and reaches the caller, and the previous list stays. One fetch at
    // a time.
    QCoro::Task<void> fetchData(bool showLoading);
    QCoro::Task<void> fetchData() override { return fetchData(true); }

    // --- starting and stopping ---
    // Starts the service's route when it has none running, else stops it. A press while its
    // start waits for a first status is ignored. Every failure ends in a logged alert.
    QCoro::Task<void> connectOrDisconnect(Screen screen, std::string serviceId);
    QCoro::Task<void> onStatusChanged(std::optional<QuelvaneRoute> route) override;
    void clearReadyState();
    // Not ready, no services; the waiting flags stay. A running fetch ends without effect.
    void reset() override;

private:
    InvisibleServiceProvider();
    QCoro::Task<void> fetchPasses(SingleFlight::Ticket ticket, bool showLoading);
    QCoro::Task<void> connectService(Screen screen, QuelvaneTenantAccess service);
    QCoro::Task<void> disconnectService(Screen screen, std::string serviceId, std::int64_t routeId);

    bool m_ready = false;
    std::vector<QuelvaneTenantAccess> m_services;
    SingleFlight m_fetch;
};
