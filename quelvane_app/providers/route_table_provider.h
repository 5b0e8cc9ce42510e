#pragma once

#include "quelvane_app/providers/route_table_holder.h"
#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/route_start_response.h"

#include <QCoro/QCoroTask>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The rows of a route table and everything done with them, for a feature described by `Feature`:
//
//   struct Feature {
//       using Key = ...;      // the row key (a whole number, a service identifier)
//       using Record = ...;   // a QuelvaneConstraintBase: the stored route definition of a row
//       using Table = ...;    // std::map<Key, Record> (key order, new keys welcome) or
//                             // std::vector<std::pair<Key, Record>> (the order of another list,
//                             // whose rows change but never come from a save)
//       static constexpr ApplicationMode mode = ...;   // saved before each start
//       static constexpr const char *noun = ...;       // names the table in the log
//       static constexpr bool stopsHiddenRoutesOnlyWithEveryRow = ...;
//   };
//
// The feature's holder derives from RouteTableProvider<Feature> and supplies the procedures
// below (reading and storing the service's copy, preparing and sending a start); its source
// includes route_table_provider_impl.h and instantiates the kit for its description.
template <class Feature> class RouteTableProvider : public RouteTableHolder {
public:
    using Key = typename Feature::Key;
    using Record = typename Feature::Record;
    using Table = typename Feature::Table;

    // --- reading (no service traffic) ---
    const Table &routes() const { return m_routes; }
    const Record *route(const Key &key) const;
    const std::vector<Key> &selectedRouteKeys() const { return m_selectedRouteKeys; }
    bool isRouteWaiting(const Key &key) const { return isWaitingToConnect(keyText(key)); }
    // The status of the row's route in the global route table; inactive without one (a feature
    // may let a row show the status stored with it, see showsStoredStatus).
    UserRouteStatus getRouteStatusByKey(const Key &key) const;
    std::optional<std::int64_t> getRouteId(const Key &key) const;
    bool isCheckboxSelected(const Key &key) const;
    // Usable rows of the same status as the first ticked one: rows of different status cannot
    // be selected together.
    bool canSelectCheckbox(const Key &key) const;
    bool isMultipleRoutesSelected() const override { return !m_selectedRouteKeys.empty(); }
    bool areAllRoutesInactive() const;
    bool isAnyRoutesActive() const override;
    MultirouteSelectionStatus getButtonMessage() const override;
    std::optional<std::string> getConnectedNodeIP(NodeRole role, const Key &key) const;

    // --- the table ---
    // Shows the record under its key (a table that follows another list only changes its rows)
    // and stores it.
    QCoro::Task<void> updateRouteConstraintTable(Record record, Key key);
    // Shows the record under its key and stores it; a row deleted meanwhile stays deleted.
    QCoro::Task<void> saveRouteLocally(Key key, Record record);
    void selectCheckbox(const Key &key, bool selected);
    void getselectedRouteIndices();
    void clearcheckBox() override;

    // --- starting and stopping ---
    QCoro::Task<void> connectOrDisconnectMutlipleRoutes(Screen screen) override;
    // Stops the running routes this table started that no row links any more (never a route of
    // another feature).
    QCoro::Task<void> cleanHiddenRoutes();
    QCoro::Task<void> stopAllRoutes() override;
    // Links the event's route to the row the service's copy (or else this table) links it to.
    QCoro::Task<void> onStatusChanged(std::optional<QuelvaneRoute> route) override;

    // --- the rows as the shared widgets see them ---
    std::vector<RowId> rowIds() const override;
    const QuelvaneConstraintBase *rowRecord(const RowId &id) const override;
    UserRouteStatus rowStatus(const RowId &id) const override;
    std::optional<std::int64_t> rowRouteId(const RowId &id) const override;
    bool isRowSelected(const RowId &id) const override;
    bool canSelectRow(const RowId &id) const override;
    void selectRow(const RowId &id, bool selected) override;
    std::optional<std::string> rowConnectedNodeIP(NodeRole role, const RowId &id) const override;
    QCoro::Task<void> pressRow(Screen screen, const RowId &id) override;
    bool hasRows() const override { return !m_routes.empty(); }
    void selectAllRows() override { getselectedRouteIndices(); }

    static std::string keyText(const Key &key);

protected:
    enum class RouteAction { toggle, startOnly, stopOnly };

    // --- what the feature supplies ---
    // The service's copy of the table.
    virtual QCoro::Task<std::map<Key, Record>> readStoredTable() = 0;
    // Sends one row to the service.
    virtual QCoro::Task<void> storeRow(Key key, Record record) = 0;
    // Everything between saving the application mode and the start request: the connection
    // settings, the hops the service stores, the duplicated-node test. False when the start
    // ends here (it was reported).
    virtual QCoro::Task<bool> prepareStart(Screen screen, Key key) = 0;
    virtual QCoro::Task<RouteStartResponse> requestStart(Record row) = 0;
    // The record of a route just started for `row`, until its first status arrives.
    virtual QuelvaneRoute startedRoute(std::int64_t routeId, const Record &row) const = 0;
    // Follows a status event in row `key`; `stored` is the service's copy of the row when that
    // copy links the event's route.
    virtual QCoro::Task<void> followStatus(Key key, std::optional<Record> stored, QuelvaneRoute event) = 0;
    // The route a stop of a running row ends; none when there is none to end.
    virtual std::optional<std::int64_t> routeToStop(const Key &key) const { return getRouteId(key); }
    virtual void reportNothingToStop(Screen screen, const Key &key) = 0;
    // A row may not be usable (a service that is offline): it is neither selected nor started.
    virtual bool isRowUsable(const Key &) const { return true; }
    // Whether a row whose route the global route table does not hold shows the stored status.
    virtual bool showsStoredStatus(const Record &) const { return false; }
    // The answer of a start, before the route is filed (-1: the service made no route).
    virtual void noteStartAnswer(std::int64_t /*routeId*/) {}
    virtual void noteStopped() {}
    // The row an event names by itself (a service route carries its service).
    virtual std::optional<Key> rowOfEvent(const QuelvaneRoute &) const { return std::nullopt; }

    // --- the steps, for the feature's own operations ---
    QCoro::Task<void> startOrStop(Screen screen, Key key, bool shouldCleanRoute, RouteAction action);
    QCoro::Task<void> connectRoute(Screen screen, Key key);
    QCoro::Task<void> disconnectRoute(Screen screen, std::int64_t routeId, Key key);
    QCoro::Task<void> updateRouteDetails(std::int64_t routeId, Key key, Screen screen);
    Record *mutableRoute(const Key &key);
    const QuelvaneRoute *runningRoute(const Key &key) const;
    // Puts a row into the table; false when the table does not take it.
    bool putRow(const Key &key, const Record &record);
    // Unticks the rows that left the table.
    void forgetLeftSelections();
    // "platform route 3", "service route svc-a".
    static std::string rowName(const Key &key);
    // The key a shared widget's row id names; none for text that names no key of this type.
    static std::optional<Key> keyOf(const RowId &id);

    Table m_routes;
    std::vector<Key> m_selectedRouteKeys;
};
