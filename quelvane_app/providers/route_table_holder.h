#pragma once

#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/single_flight.h"
#include "quelvane_app/providers/started_routes.h"
#include "quelvane_models/application_mode.h"
#include "quelvane_models/auto_retry_params.h"
#include "quelvane_models/multiroute_selection_status.h"
#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_constraint_base.h"
#include "quelvane_models/quelvane_route_constraint.h"
#include "quelvane_models/route_constraint_type.h"
#include "quelvane_runtime/cancellable_wait.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A route table (the Anonymisation Platform's routes, the Anonymisation Services' rows): what its
// holder keeps whatever its rows are keyed by. Each row is a stored route definition whose
// `route` is the route last started for it; rows are ticked, started and stopped one by one or
// together, and wait for their first status after a start; auto retry and the kill switch hold
// for every route of the table; the route editor has a data source, a source filter, a refresh
// period, a start-on-boot flag and the hops of the route being edited.
//
// RouteTableProvider<Config> keeps the rows themselves. The shared widgets of
// screens/route_table/ see a table through this class, naming a row by its key written as text
// (`RowId`: a platform route's number in decimal, a service's identifier).
class RouteTableHolder : public FeatureProvider {
    Q_OBJECT

public:
    using RowId = std::string;
    // The screen that asked, for alerts; each operation watches whether it is still shown.
    using Screen = QWidget *;

    // What sets one route table apart beyond the types of its rows.
    struct Rules {
        // Saved before each start.
        ApplicationMode mode;
        // Names the table in the log ("platform").
        std::string noun;
        // Stopping the selection stops the hidden routes too only when every row is selected.
        bool stopsHiddenRoutesOnlyWithEveryRow = false;
    };

    // --- the rows, by key text, in table order ---
    virtual std::vector<RowId> rowIds() const = 0;
    virtual const QuelvaneConstraintBase *rowRecord(const RowId &id) const = 0;
    virtual UserRouteStatus rowStatus(const RowId &id) const = 0;
    virtual std::optional<std::int64_t> rowRouteId(const RowId &id) const = 0;
    bool isRowWaiting(const RowId &id) const { return isWaitingToConnect(id); }
    virtual bool isRowSelected(const RowId &id) const = 0;
    virtual bool canSelectRow(const RowId &id) const = 0;
    virtual void selectRow(const RowId &id, bool selected) = 0;
    virtual std::optional<std::string> rowConnectedNodeIP(NodeRole role, const RowId &id) const = 0;
    // A row's connect button: starts the row when idle, stops it when running.
    virtual QCoro::Task<void> pressRow(Screen screen, const RowId &id) = 0;
    // The refresh icon of a row: the service rebuilds the running route.
    virtual QCoro::Task<void> restartRoute(std::int64_t routeId) = 0;

    // --- the whole table ---
    virtual bool hasRows() const = 0;
    // False while a fetch that shows the loading indicator runs.
    virtual bool ready() const { return true; }
    virtual bool isMultipleRoutesSelected() const = 0;
    virtual MultirouteSelectionStatus getButtonMessage() const = 0;
    virtual bool isAnyRoutesActive() const = 0;
    // Select-all: the usable rows while nothing runs, otherwise the rows whose route runs.
    virtual void selectAllRows() = 0;
    virtual void clearcheckBox() = 0;
    // Starts every selected idle row, or stops every selected running row, one after the other.
    virtual QCoro::Task<void> connectOrDisconnectMutlipleRoutes(Screen screen) = 0;
    // Stops every running row's route and forgets the link. Failures reach the caller.
    virtual QCoro::Task<void> stopAllRoutes() = 0;

    // --- auto retry and the kill switch, for every route of the table ---
    bool autoRetry() const { return m_autoRetry; }
    bool killSwitch() const { return m_killSwitch; }
    // Off, it takes the kill switch with it (sent first).
    QCoro::Task<void> setAutoRetry(bool value);
    QCoro::Task<void> setKillSwitch(bool value);

    // --- the route editor ---
    const std::vector<std::string> &dataSourcePool() const { return m_dataSourcePool; }
    // The chosen data source, display form; "" while none is chosen.
    const std::string &dataSource() const { return m_dataSource; }
    const QString &dataSourceFilterField() const { return m_dataSourceFilterField; }
    const std::string &refreshPeriod() const { return m_refreshPeriod; }
    bool startOnBoot() const { return m_startOnBoot; }
    const QuelvaneRouteConstraint &editPrivacyConstraint() const { return m_editPrivacyConstraint; }
    const QuelvaneRouteConstraint &editTunnelConstraint() const { return m_editTunnelConstraint; }
    // The hop of the edited route's privacy or tunnel part.
    const QuelvaneNodeConstraint &getNodeConstraint(NodeRole role, RouteConstraintType type) const;
    // The editor's choices stay in the editor until it saves.
    void setDataSourceConstarint(const std::string &display);
    void setDataSourceFilterField(const QString &text);
    void setRefreshPeriod(const std::string &period);
    void setStartOnBoot(bool value);
    void setTempNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice,
                               RouteConstraintType type = RouteConstraintType::privacy);

    // Ends the waiting, the fetches, the multi-route loop and what this link started; the feature
    // empties the rest.
    void reset() override;

protected:
    explicit RouteTableHolder(Rules rules);

    virtual QCoro::Task<void> sendAutoRetryParams(AutoRetryParams params, AutoRetrySettingType type) = 0;

    const Rules m_rules;
    bool m_autoRetry = false;
    bool m_killSwitch = false;
    std::vector<std::string> m_dataSourcePool;
    std::string m_dataSource;
    QString m_dataSourceFilterField;
    std::string m_refreshPeriod = "Off";
    bool m_startOnBoot = false;
    QuelvaneRouteConstraint m_editPrivacyConstraint;
    QuelvaneRouteConstraint m_editTunnelConstraint;
    SingleFlight m_dataFetch;
    SingleFlight m_tableFetch;
    StartedRoutes m_startedRoutes;
    // The pause between two rows of a multi-route start or stop; a reset, or a newer multi-route
    // press, ends the loop that waits in it.
    CancellableWait m_stagger;
};
