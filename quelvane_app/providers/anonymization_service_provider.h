#pragma once

#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/single_flight.h"
#include "quelvane_app/providers/started_routes.h"
#include "quelvane_models/multiroute_selection_status.h"
#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_anon_service_constraint.h"
#include "quelvane_models/quelvane_route_constraint.h"
#include "quelvane_models/quelvane_tenant_access.h"
#include "quelvane_models/route_constraint_type.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The Anonymisation Services' state: a route per service of the account (a tunnel part and a
// privacy part, with a data source, a refresh period and a start-on-boot flag), keyed by the
// service's identifier, the rows the user ticked, the rows waiting for the first status of a
// start, and the fields of the route editor. The service stores the records; a row's `route` is
// the route last started for it.
class AnonymizationServiceProvider : public FeatureProvider {
    Q_OBJECT

public:
    using ServiceKey = std::string;
    using Row = std::pair<ServiceKey, QuelvaneAnonServiceConstraint>;
    // The screen that asked, for alerts; each operation watches whether it is still shown.
    using Screen = QWidget *;

    static AnonymizationServiceProvider &instance();

    // --- reading (no service traffic) ---
    const std::vector<QuelvaneTenantAccess> &services() const { return m_services; }
    bool ready() const { return m_ready; }
    // The table, in the order of the account's services.
    const std::vector<Row> &routes() const { return m_routes; }
    const QuelvaneAnonServiceConstraint *route(const ServiceKey &key) const;
    const std::vector<ServiceKey> &selectedRouteKeys() const { return m_selectedRouteKeys; }
    bool isRouteWaiting(const ServiceKey &key) const { return isWaitingToConnect(key); }
    // The status of the row's route in the global route table; inactive without one.
    UserRouteStatus getRouteStatusByKey(const ServiceKey &key) const;
    std::optional<std::int64_t> getRouteId(const ServiceKey &key) const;
    // A row can be used while its route runs or while its service is online.
    bool isServiceActive(const ServiceKey &key) const;
    bool isCheckboxSelected(const ServiceKey &key) const;
    // Usable rows of the same status as the first ticked one.
    bool canSelectCheckbox(const ServiceKey &key) const;
    bool isMultipleRoutesSelected() const { return !m_selectedRouteKeys.empty(); }
    bool areAllRoutesInactive() const;
    bool isAnyRoutesActive() const;
    MultirouteSelectionStatus getButtonMessage() const;
    // The hop of the editor's tunnel or privacy part.
    const QuelvaneNodeConstraint &getNodeConstraint(NodeRole role, RouteConstraintType type) const;
    std::optional<std::string> getConnectedNodeIP(NodeRole role, const ServiceKey &key) const;

    bool autoRetry() const { return m_autoRetry; }
    bool killSwitch() const { return m_killSwitch; }
    const std::vector<std::string> &dataSourcePool() const { return m_dataSourcePool; }
    // --- the route editor's fields ---
    const QuelvaneRouteConstraint &editTunnelConstraint() const { return m_editTunnelConstraint; }
    const QuelvaneRouteConstraint &editPrivacyConstraint() const { return m_editPrivacyConstraint; }
    const std::string &refreshPeriod() const { return m_refreshPeriod; }
    bool startOnBoot() const { return m_startOnBoot; }
    const QString &serviceName() const { return m_serviceName; }
    const QString &tenantName() const { return m_tenantName; }
    const std::string &dataSource() const { return m_dataSource; }
    const QString &dataSourceFilterField() const { return m_dataSourceFilterField; }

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
    void setTempNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice, RouteConstraintType type);
    // The editor's choices stay in the editor until Save; `key` names the row being edited.
    void setDataSourceConstarint(const std::string &display, const ServiceKey &key);
    void setRefreshPeriod(const std::string &period, const ServiceKey &key);
    void setStartOnBoot(bool value);
    void setDataSourceFilterField(const QString &text);
    // The editor back to automatic hops and empty fields.
    void resetRouteSettings();
    // Takes the editor's fields into row `key` and stores it. A failure is logged and reported
    // by an alert, and the row goes back to what the service holds; the editor is reset anyway.
    // Answers whether the service stored the row.
    QCoro::Task<bool> editandSaveRoute(const ServiceKey &key, Screen screen);

    // --- the table ---
    QCoro::Task<void> updateRouteConstraintTable(QuelvaneAnonServiceConstraint record, ServiceKey key);
    QCoro::Task<void> saveRouteLocally(ServiceKey key, QuelvaneAnonServiceConstraint record);
    void selectCheckbox(const ServiceKey &key, bool selected);
    // Select-all: the usable rows while nothing runs, else the rows whose route runs.
    void getselectedRouteIndices();
    void clearcheckBox();

    // --- starting and stopping ---
    // Starts an idle row, stops a running one. Every failure ends in a logged alert.
    QCoro::Task<void> connectOrDisconnect(ServiceKey key, Screen screen, bool shouldCleanRoute = true);
    // Starts every selected idle row, or stops every selected running row, one every 100 ms.
    QCoro::Task<void> connectOrDisconnectMutlipleRoutes(Screen screen);
    // Stops the running routes this table started that no row links any more (never a route of
    // another feature).
    QCoro::Task<void> cleanHiddenRoutes();
    // Stops every running row's route and forgets the link. Failures reach the caller.
    QCoro::Task<void> stopAllRoutes();
    QCoro::Task<void> setAutoRetry(bool value);
    QCoro::Task<void> onStatusChanged(std::optional<QuelvaneRoute> route) override;

    // Everything back to its value after creation. The service is asked to forget every stored
    // service route; without a link that happens before the next read of its table.
    void reset() override;

private:
    AnonymizationServiceProvider();

    enum class RouteAction { toggle, startOnly, stopOnly };
    QCoro::Task<void> startOrStop(ServiceKey key, Screen screen, bool shouldCleanRoute, RouteAction action);
    QCoro::Task<void> connectRoute(QuelvaneTenantAccess service, ServiceKey key, Screen screen);
    QCoro::Task<void> disconnectRoute(std::int64_t routeId, ServiceKey key, Screen screen);
    QCoro::Task<void> updateRouteDetails(std::int64_t routeId, ServiceKey key, Screen screen);
    QCoro::Task<void> fetchPasses(SingleFlight::Ticket ticket);
    QCoro::Task<void> fetchTable(SingleFlight::Ticket ticket);
    QCoro::Task<void> sendPendingDeleteAll();
    QuelvaneAnonServiceConstraint *mutableRoute(const ServiceKey &key);
    const QuelvaneRoute *runningRoute(const ServiceKey &key) const;

    std::vector<QuelvaneTenantAccess> m_services;
    bool m_ready = false;
    std::vector<Row> m_routes;
    std::vector<ServiceKey> m_selectedRouteKeys;
    bool m_autoRetry = false;
    bool m_killSwitch = false;
    std::vector<std::string> m_dataSourcePool;
    QuelvaneRouteConstraint m_editTunnelConstraint;
    QuelvaneRouteConstraint m_editPrivacyConstraint;
    std::string m_refreshPeriod = "Off";
    bool m_startOnBoot = false;
    QString m_serviceName;
    QString m_tenantName;
    std::string m_dataSource;
    QString m_dataSourceFilterField;
    SingleFlight m_dataFetch;
    StartedRoutes m_startedRoutes;
    SingleFlight m_tableFetch;
    bool m_lastFetchSettled = false;
    bool m_deleteAllPending = false;
    // A reset begins a new generation; multi-route loops of an older one stop.
    int m_generation = 0;
};
