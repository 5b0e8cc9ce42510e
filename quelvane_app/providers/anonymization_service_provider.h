#pragma once

#include "quelvane_app/providers/route_table_provider.h"
#include "quelvane_models/application_mode.h"
#include "quelvane_models/quelvane_anon_service_constraint.h"
#include "quelvane_models/quelvane_route_constraint.h"
#include "quelvane_models/quelvane_tenant_access.h"
#include "quelvane_models/route_constraint_type.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The services' route table: a row per service of the account, keyed by the service's
// identifier, in the order of the account's services. Stopping the selection always stops the
// hidden routes too.
struct ServiceRouteRows {
    using Key = std::string;
    using Record = QuelvaneAnonServiceConstraint;
    using Table = std::vector<std::pair<Key, Record>>;
    static constexpr ApplicationMode mode = ApplicationMode::anonymisationServices;
    static constexpr const char *noun = "service";
    static constexpr bool stopsHiddenRoutesOnlyWithEveryRow = false;
};
// Instantiated in anonymization_service_routes.cpp.
extern template class RouteTableProvider<ServiceRouteRows>;

// The Anonymisation Services' state: a route per service of the account (a tunnel part and a
// privacy part, with a data source, a refresh period and a start-on-boot flag), kept by the
// route-table kit, and the names the route editor shows. The service stores the records; a row
// whose service is offline cannot be used while its route does not run.
class AnonymizationServiceProvider : public RouteTableProvider<ServiceRouteRows> {
    Q_OBJECT

public:
    using ServiceKey = std::string;
    using Row = std::pair<ServiceKey, QuelvaneAnonServiceConstraint>;

    static AnonymizationServiceProvider &instance();

    // --- reading (no service traffic) ---
    const std::vector<QuelvaneTenantAccess> &services() const { return m_services; }
    bool ready() const override { return m_ready; }
    // A row can be used while its route runs or while its service is online.
    bool isServiceActive(const ServiceKey &key) const;
    const QString &serviceName() const { return m_serviceName; }
    const QString &tenantName() const { return m_tenantName; }

    // --- data ---
    // Node pools, the account's services, data sources and the auto-retry flags, then the table
    // rebuilt from the services. Platform refusals are retried every few seconds without limit;
    // any other failure is logged and ends the fetch (a loading fetch then stays not ready).
    QCoro::Task<void> fetchData(bool showLoading);
    QCoro::Task<void> fetchData() override { return fetchData(true); }
    // The table as the service stores it, in rows of the account's services once they are known.
    // Platform refusals are logged and change nothing; other failures reach the caller.
    QCoro::Task<void> fetchRouteConstraints() override;
    // Rows for the account's services: each keeps its stored settings; a new one starts with
    // automatic hops, no refresh and the local traffic capture.
    void mapServiceToConstraint();
    void clearReadyState();

    // --- the route editor ---
    // Fills the editor's fields (not the hops, see setEditConstraints) from row `key`.
    void showRouteDetails(const ServiceKey &key);
    void setEditConstraints(const QuelvaneRouteConstraint &tunnel, const QuelvaneRouteConstraint &privacy);
    // The editor's choices stay in the editor until Save; `key` names the row being edited.
    using RouteTableHolder::setDataSourceConstarint;
    using RouteTableHolder::setRefreshPeriod;
    void setDataSourceConstarint(const std::string &display, const ServiceKey &)
    {
        setDataSourceConstarint(display);
    }
    void setRefreshPeriod(const std::string &period, const ServiceKey &) { setRefreshPeriod(period); }
    // The editor back to automatic hops and empty fields.
    void resetRouteSettings();
    // Takes the editor's fields into row `key` and stores it. A failure is logged and reported
    // by an alert, and the row goes back to what the service holds; the editor is reset anyway.
    // Answers whether the service stored the row.
    QCoro::Task<bool> editandSaveRoute(const ServiceKey &key, Screen screen);

    // --- starting and stopping ---
    // Starts an idle row, stops a running one. Every failure ends in a logged alert.
    QCoro::Task<void> connectOrDisconnect(ServiceKey key, Screen screen, bool shouldCleanRoute = true);
    QCoro::Task<void> restartRoute(std::int64_t routeId) override;

    // Everything back to its value after creation. The service is asked to forget every stored
    // service route; without a link that happens before the next read of its table.
    void reset() override;

protected:
    QCoro::Task<std::map<Key, Record>> readStoredTable() override;
    QCoro::Task<void> storeRow(Key key, Record record) override;
    QCoro::Task<bool> prepareStart(Screen screen, Key key) override;
    QCoro::Task<RouteStartResponse> requestStart(Record row) override;
    QuelvaneRoute startedRoute(std::int64_t routeId, const Record &row) const override;
    QCoro::Task<void> followStatus(Key key, std::optional<Record> stored, QuelvaneRoute event) override;
    std::optional<std::int64_t> routeToStop(const Key &key) const override;
    void reportNothingToStop(Screen screen, const Key &key) override;
    bool isRowUsable(const Key &key) const override { return isServiceActive(key); }
    std::optional<Key> rowOfEvent(const QuelvaneRoute &event) const override;
    QCoro::Task<void> sendAutoRetryParams(AutoRetryParams params, AutoRetrySettingType type) override;

private:
    AnonymizationServiceProvider();

    QCoro::Task<void> fetchPasses(SingleFlight::Ticket ticket);
    QCoro::Task<void> fetchTable(SingleFlight::Ticket ticket);
    QCoro::Task<void> sendPendingDeleteAll();

    std::vector<QuelvaneTenantAccess> m_services;
    bool m_ready = false;
    QString m_serviceName;
    QString m_tenantName;
    bool m_lastFetchSettled = false;
    bool m_deleteAllPending = false;
};
