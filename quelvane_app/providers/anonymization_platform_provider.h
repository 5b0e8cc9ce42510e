#pragma once

#include "quelvane_app/providers/destination_filter_texts.h"
#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/single_flight.h"
#include "quelvane_app/providers/started_routes.h"
#include "quelvane_models/multiroute_selection_status.h"
#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_platform_route_constraint.h"
#include "quelvane_models/quelvane_route_constraint.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The Anonymisation Platform's state: the named platform routes the service stores (each a
// data source and destination filters bound to a five-hop route), the rows the user ticked,
// the rows waiting for their first status after a start, and the fields of the route editor.
// Route keys are whole numbers from 1; a row's `route` is the route last started for it.
class AnonymizationPlatformProvider : public FeatureProvider {
    Q_OBJECT

public:
    using RouteKey = std::int64_t;
    // The screen that asked, for alerts; each operation watches whether it is still shown.
    using Screen = QWidget *;

    static AnonymizationPlatformProvider &instance();

    // --- reading (no service traffic) ---
    const std::map<RouteKey, QuelvanePlatformRouteConstraint> &routes() const { return m_routes; }
    const std::vector<RouteKey> &selectedRouteKeys() const { return m_selectedRouteKeys; }
    bool isRouteWaiting(RouteKey key) const { return isWaitingToConnect(std::to_string(key)); }
    // The row's status: its route's in the global route table; a start-on-boot row whose route
    // the table does not (yet) hold shows the status stored with it; otherwise inactive.
    UserRouteStatus getRouteStatusByKey(RouteKey key) const;
    std::optional<std::int64_t> getRouteId(RouteKey key) const;
    bool isCheckboxSelected(RouteKey key) const;
    bool isMultipleRoutesSelected() const { return !m_selectedRouteKeys.empty(); }
    // Rows of different status cannot be selected together.
    bool canSelectCheckbox(RouteKey key) const;
    bool areAllRoutesInactive() const;
    bool isAnyRoutesActive() const;
    MultirouteSelectionStatus getButtonMessage() const;
    std::optional<std::string> getConnectedNodeIP(NodeRole role, RouteKey key) const;
    // One above the largest key of this table and of `other` (1 for two empty tables).
    RouteKey nextRouteKey(const std::map<RouteKey, QuelvanePlatformRouteConstraint> &other = {}) const;

    const std::vector<std::string> &dataSourcePool() const { return m_dataSourcePool; }
    const std::string &dataSource() const { return m_dataSource; }
    bool autoRetry() const { return m_autoRetry; }
    bool killSwitch() const { return m_killSwitch; }
    const QString &routeNameField() const { return m_routeNameField; }
    const QString &destinationFilterField() const { return m_destinationFilterField; }
    const QString &dataSourceFilterField() const { return m_dataSourceFilterField; }
    const QuelvaneRouteConstraint &editRouteConstraint() const { return m_editRouteConstraint; }
    const std::optional<std::vector<QuelvanePlatformDestinationConstraints>> &parsedDestinationFilters() const
    {
        return m_parsedDestinationFilters;
    }
    const std::string &refreshPeriod() const { return m_refreshPeriod; }
    bool startOnBoot() const { return m_startOnBoot; }

    // --- data ---
    // Data sources, node pools and the auto-retry flags. Platform refusals are retried every few
    // seconds without limit; other failures reach the caller. One fetch runs at a time.
    QCoro::Task<void> fetchData() override;
    // The table as the service stores it. Platform refusals are logged and change nothing.
    QCoro::Task<void> fetchRouteConstraints() override;

    // --- the route editor ---
    void setRouteNameField(const QString &text);
    void setDestinationFilterField(const QString &text);
    void setDataSourceFilterField(const QString &text);
    void setDataSourceConstarint(const std::string &display);
    void setTempNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice);
    void setEditRouteConstraint(const QuelvaneRouteConstraint &constraint);
    void setRefreshPeriod(const std::string &period);
    void setStartOnBoot(bool value);
    void clearMultiRouteTextControllers();
    void resetRouteSettings();
    Json textControllerstoJson() const;
    // Stores a new route from the editor's fields. Answers false after a failure that was
    // already reported by an alert; a refused destination filter throws QuelvaneSDKException.
    QCoro::Task<bool> createNewRoute(Screen screen);
    // The same for route `key`, which keeps its key.
    QCoro::Task<bool> editandSaveRoute(RouteKey key, Screen screen);
    // Fills the editor's fields from route `key` (only with `preserveData`).
    QCoro::Task<void> showRouteDetails(Screen screen, RouteKey key, bool preserveData = false);

    // --- the table ---
    QCoro::Task<void> updateRouteConstraintTable(QuelvanePlatformRouteConstraint record, RouteKey key);
    // Shows the record under its key and stores it; a row deleted meanwhile stays deleted.
    QCoro::Task<void> saveRouteLocally(RouteKey key, QuelvanePlatformRouteConstraint record);
    // Failures reach the caller; the row stays removed.
    QCoro::Task<void> deletePlatformRoute(RouteKey key);
    void selectCheckbox(RouteKey key, bool selected);
    void getselectedRouteIndicesForConnectDisconnect();
    void clearcheckBox();

    // --- starting and stopping ---
    // Starts an idle row, stops a running one. Every failure ends in a logged alert.
    QCoro::Task<void> connectOrDisconnect(Screen screen, RouteKey key, bool shouldCleanRoute = true);
    // Starts every selected idle row, or stops every selected running row, one every 100 ms.
    QCoro::Task<void> connectOrDisconnectMutlipleRoutes(Screen screen);
    // With every row selected: stops the routes this table started that no row links any more
    // (never a route of another feature).
    QCoro::Task<void> cleanHiddenRoutes();
    // Stops every running row's route and forgets the link. Failures reach the caller.
    QCoro::Task<void> stopAllRoutes();
    QCoro::Task<void> setAutoRetry(bool value);
    QCoro::Task<void> setKillSwitch(bool value);
    QCoro::Task<void> onStatusChanged(std::optional<QuelvaneRoute> route) override;

    // --- destination filters ---
    QCoro::Task<void> parseDestinationFilter(Screen screen);
    QCoro::Task<void> handleParsingDestination(Screen screen);
    // The filters of route `key` one rule per line; "" after a reported failure.
    QCoro::Task<QString> serializeDestinationFilter(RouteKey key, Screen screen);
    // The same in the table's words ("Protocol: tcp; Address: any; Port: !80").
    QCoro::Task<QString> displayDestinationFilter(RouteKey key, Screen screen);
    // What the table shows for route `key` now: none until its text has been fetched once.
    std::optional<QString> shownDestinationFilter(RouteKey key) const;
    // Has the text of route `key` printed for the table, once per distinct set of filters;
    // notifies when it is there.
    void requestDestinationFilterText(RouteKey key, Screen screen);

    // --- configuration documents ---
    QCoro::Task<void> selectConfigFile(Screen screen);
    // Adds the routes of a document's text; "Invalid JSON format." for anything unreadable.
    QCoro::Task<void> importConfigText(const QByteArray &text, Screen screen);
    // Adds one route per element; the first element that fails stops the loop and throws.
    QCoro::Task<void> parseConfigFile(Json document);
    QCoro::Task<void> exportConfigFile(Screen screen);
    // The document of the service's routes, as export writes it.
    QCoro::Task<QByteArray> exportConfigText();
    // What the user reads once the document is written into `writtenFile`: the saved text and
    // the folder the file went into.
    static QString exportSuccessMessage(const QString &writtenFile);

    // Ends waiting timers and fetches and empties the editor; the table stays until refetched.
    void reset() override;
    // Everything back to its value after creation (tests and a fresh session).
    void restoreInitialState();

private:
    AnonymizationPlatformProvider();

    enum class RouteAction { toggle, startOnly, stopOnly };
    QCoro::Task<void> startOrStop(Screen screen, RouteKey key, bool shouldCleanRoute, RouteAction action);
    QCoro::Task<void> connectRoute(Screen screen, RouteKey key);
    QCoro::Task<void> disconnectRoute(Screen screen, RouteKey key);
    QCoro::Task<void> updateRouteDetails(std::int64_t routeId, RouteKey key, Screen screen);
    QCoro::Task<void> stopSelection(Screen screen);
    QCoro::Task<bool> saveFromEditor(std::optional<RouteKey> editedKey, Screen screen);
    QCoro::Task<void> fetchEditorData(SingleFlight::Ticket ticket);
    QCoro::Task<void> fetchTable(SingleFlight::Ticket ticket);
    // The printed filters of route `key`, one rule per line, in the table's words when
    // `forDisplay`; none after a failure, which is reported by an alert.
    QCoro::Task<std::optional<QString>> printFilters(RouteKey key, Screen screen, bool forDisplay = false);
    const QuelvaneRoute *runningRoute(RouteKey key) const;

    std::map<RouteKey, QuelvanePlatformRouteConstraint> m_routes;
    std::vector<RouteKey> m_selectedRouteKeys;
    std::vector<std::string> m_dataSourcePool;
    std::string m_dataSource;
    bool m_autoRetry = false;
    bool m_killSwitch = false;
    QString m_routeNameField;
    QString m_destinationFilterField;
    QString m_dataSourceFilterField;
    QuelvaneRouteConstraint m_editRouteConstraint;
    std::optional<std::vector<QuelvanePlatformDestinationConstraints>> m_parsedDestinationFilters;
    std::string m_refreshPeriod = "Off";
    bool m_startOnBoot = false;
    // The stored filters of the route being edited when they could not be printed into the
    // editor: a save with the field left empty keeps them instead of storing no filter.
    std::optional<std::vector<QuelvanePlatformDestinationConstraints>> m_unprintedFilters;
    SingleFlight m_dataFetch;
    StartedRoutes m_startedRoutes;
    SingleFlight m_tableFetch;
    DestinationFilterTexts m_filterTexts;
    // A reset begins a new generation; multi-route loops of an older one stop.
    int m_generation = 0;
};
