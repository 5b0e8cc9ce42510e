#pragma once

#include "quelvane_app/providers/destination_filter_texts.h"
#include "quelvane_app/providers/route_table_provider.h"
#include "quelvane_models/application_mode.h"
#include "quelvane_models/quelvane_platform_route_constraint.h"
#include "quelvane_models/quelvane_route_constraint.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The platform's route table: named routes keyed by whole numbers from 1, in key order. Stopping
// the selection stops the hidden routes too only when every row is selected.
struct PlatformRouteRows {
    using Key = std::int64_t;
    using Record = QuelvanePlatformRouteConstraint;
    using Table = std::map<Key, Record>;
    static constexpr ApplicationMode mode = ApplicationMode::anonymisationPlatform;
    static constexpr const char *noun = "platform";
    static constexpr bool stopsHiddenRoutesOnlyWithEveryRow = true;
};
// Instantiated in anonymization_platform_routes.cpp.
extern template class RouteTableProvider<PlatformRouteRows>;

// The Anonymisation Platform's state: the named platform routes the service stores (each a
// data source and destination filters bound to a five-hop route), kept by the route-table kit,
// the route editor's name and destination filters, and the configuration documents that import
// and export the routes.
class AnonymizationPlatformProvider : public RouteTableProvider<PlatformRouteRows> {
    Q_OBJECT

public:
    using RouteKey = std::int64_t;

    static AnonymizationPlatformProvider &instance();

    // One above the largest key of this table and of `other` (1 for two empty tables).
    RouteKey nextRouteKey(const Table &other = {}) const;
    void getselectedRouteIndicesForConnectDisconnect() { getselectedRouteIndices(); }

    const QString &routeNameField() const { return m_routeNameField; }
    const QString &destinationFilterField() const { return m_destinationFilterField; }
    // The hops of the route being created or edited.
    const QuelvaneRouteConstraint &editRouteConstraint() const { return m_editPrivacyConstraint; }
    const std::optional<std::vector<QuelvanePlatformDestinationConstraints>> &parsedDestinationFilters() const
    {
        return m_parsedDestinationFilters;
    }

    // --- data ---
    // Data sources, node pools and the auto-retry flags. Platform refusals are retried every few
    // seconds without limit; other failures reach the caller. One fetch runs at a time.
    QCoro::Task<void> fetchData() override;
    // The table as the service stores it. Platform refusals are logged and change nothing.
    QCoro::Task<void> fetchRouteConstraints() override;

    // --- the route editor ---
    void setRouteNameField(const QString &text);
    void setDestinationFilterField(const QString &text);
    void setEditRouteConstraint(const QuelvaneRouteConstraint &constraint);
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
    // Failures reach the caller; the row stays removed.
    QCoro::Task<void> deletePlatformRoute(RouteKey key);
    // Starts an idle row, stops a running one. Every failure ends in a logged alert.
    QCoro::Task<void> connectOrDisconnect(Screen screen, RouteKey key, bool shouldCleanRoute = true);
    QCoro::Task<void> restartRoute(std::int64_t routeId) override;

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

protected:
    QCoro::Task<std::map<Key, Record>> readStoredTable() override;
    QCoro::Task<void> storeRow(Key key, Record record) override;
    QCoro::Task<bool> prepareStart(Screen screen, Key key) override;
    QCoro::Task<RouteStartResponse> requestStart(Record row) override;
    QuelvaneRoute startedRoute(std::int64_t routeId, const Record &row) const override;
    QCoro::Task<void> followStatus(Key key, std::optional<Record> stored, QuelvaneRoute event) override;
    void reportNothingToStop(Screen screen, const Key &key) override;
    bool showsStoredStatus(const Record &row) const override { return row.startOnBoot; }
    void noteStartAnswer(std::int64_t routeId) override;
    void noteStopped() override;
    QCoro::Task<void> sendAutoRetryParams(AutoRetryParams params, AutoRetrySettingType type) override;

private:
    AnonymizationPlatformProvider();

    QCoro::Task<bool> saveFromEditor(std::optional<RouteKey> editedKey, Screen screen);
    QCoro::Task<void> fetchEditorData(SingleFlight::Ticket ticket);
    QCoro::Task<void> fetchTable(SingleFlight::Ticket ticket);
    // The printed filters of route `key`, one rule per line, in the table's words when
    // `forDisplay`; none after a failure, which is reported by an alert.
    QCoro::Task<std::optional<QString>> printFilters(RouteKey key, Screen screen, bool forDisplay = false);

    QString m_routeNameField;
    QString m_destinationFilterField;
    std::optional<std::vector<QuelvanePlatformDestinationConstraints>> m_parsedDestinationFilters;
    // The stored filters of the route being edited when they could not be printed into the
    // editor: a save with the field left empty keeps them instead of storing no filter.
    std::optional<std::vector<QuelvanePlatformDestinationConstraints>> m_unprintedFilters;
    DestinationFilterTexts m_filterTexts;
};
