/*
 * Carries out what a route table does with its rows: looking them up, ticking them, starting and
 * stopping their routes, and following status events. A row only links a route by id; the live
 * status comes from the global route table, so most reads go through both. A start marks the row
 * as waiting, asks the feature to prepare and request it, files the new route globally and then
 * links it to the row. The waiting mark falls with the first status event or a failure. Since the
 * table may change at any suspension, rows are looked up again by key afterwards.
 */
#pragma once

// The definitions of RouteTableProvider. Only a feature holder's source includes this file, and
// instantiates the kit for its configuration: template class RouteTableProvider<Rows>;

#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/route_table_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

#include <QPointer>
#include <algorithm>
#include <charconv>
#include <set>
#include <stdexcept>
#include <utility>

namespace route_table_detail {

// A route id the service answers for a start it could not make.
inline constexpr std::int64_t kNoRoute = -1;

// The overload is chosen by the table's key type, so the template code below is the same for
// numbers and identifiers.
inline std::string keyText(std::int64_t key)
{
    return std::to_string(key);
}
inline std::string keyText(const std::string &key)
{
    return key;
}

inline bool keyFromText(const std::string &text, std::int64_t &key)
{
    // The whole text has to be a number: "12" gives 12, while "12a" stops before its end and is
    // refused, as is empty text.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
    return error == std::errc() && end == text.data() + text.size();
}
inline bool keyFromText(const std::string &text, std::string &key)
{
    key = text;
    return true;
}

// A table in key order finds by key; a table in the order of another list looks along it.
template <class K, class R> R *find(std::map<K, R> &table, const K &key)
{
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->second;
}
// Linear search; the returned pointer leads into the table and holds only until the table changes.
template <class K, class R> R *find(std::vector<std::pair<K, R>> &table, const K &key)
{
    const auto it =
        std::find_if(table.begin(), table.end(), [&key](const auto &row) { return row.first == key; });
    return it == table.end() ? nullptr : &it->second;
}

// A table in key order takes new keys (a created route); a table that follows another list (the
// account's services) only changes the rows that list gave it.
template <class K, class R> bool put(std::map<K, R> &table, const K &key, const R &record)
{
    table.insert_or_assign(key, record);
    return true;
}
template <class K, class R> bool put(std::vector<std::pair<K, R>> &table, const K &key, const R &record)
{
    // An unknown key is not appended; the false tells updateRouteConstraintTable to store nothing
    // either.
    R *row = find(table, key);
    if (row)
        *row = record;
    return row != nullptr;
}

} // namespace route_table_detail

// --- reading ---

template <class Rows> std::string RouteTableProvider<Rows>::keyText(const Key &key)
{
    return route_table_detail::keyText(key);
}

template <class Rows> std::string RouteTableProvider<Rows>::rowName(const Key &key) const
{
    return m_rules.noun + " route " + keyText(key);
}

template <class Rows> auto RouteTableProvider<Rows>::route(const Key &key) const -> const Record *
{
    // The shared find takes a table it may change; the const result keeps callers from writing
    // through it.
    return route_table_detail::find(const_cast<Table &>(m_routes), key);
}

template <class Rows> auto RouteTableProvider<Rows>::mutableRoute(const Key &key) -> Record *
{
    return route_table_detail::find(m_routes, key);
}

template <class Rows> bool RouteTableProvider<Rows>::putRow(const Key &key, const Record &record)
{
    return route_table_detail::put(m_routes, key, record);
}

// Follows the row's link into the global route table. Null means no such row, no linked route, or
// a link whose id the global table does not hold, so a stored link alone does not make a row
// running.
template <class Rows> const QuelvaneRoute *RouteTableProvider<Rows>::runningRoute(const Key &key) const
{
    const Record *entry = route(key);
    if (!entry || !entry->route)
        return nullptr;
    return GlobalProvider::instance().routeTable().find(entry->route->id);
}

template <class Rows> UserRouteStatus RouteTableProvider<Rows>::getRouteStatusByKey(const Key &key) const
{
    const Record *entry = route(key);
    if (!entry)
        return UserRouteStatus::ROUTE_INACTIVE;
    // The live status wins; the one stored with the row counts only when the global table lacks
    // the route and the feature allows it.
    if (const QuelvaneRoute *running = runningRoute(key))
        return running->status;
    if (entry->route && showsStoredStatus(*entry))
        return entry->route->status;
    return UserRouteStatus::ROUTE_INACTIVE;
}

// Gives the linked id even when the global route table does not hold that route, so a result is no
// sign that the route runs.
template <class Rows> std::optional<std::int64_t> RouteTableProvider<Rows>::getRouteId(const Key &key) const
{
    const Record *entry = route(key);
    if (!entry || !entry->route)
        return std::nullopt;
    return entry->route->id;
}

template <class Rows> bool RouteTableProvider<Rows>::isCheckboxSelected(const Key &key) const
{
    return std::find(m_selectedRouteKeys.begin(), m_selectedRouteKeys.end(), key) !=
           m_selectedRouteKeys.end();
}

template <class Rows> bool RouteTableProvider<Rows>::canSelectCheckbox(const Key &key) const
{
    if (!isRowUsable(key))
        return false;
    // Compared with the first ticked row only: if that one is inactive, a row in PENDING_START is
    // refused. With nothing ticked, any usable row will do.
    return m_selectedRouteKeys.empty() ||
           getRouteStatusByKey(key) == getRouteStatusByKey(m_selectedRouteKeys.front());
}

template <class Rows> bool RouteTableProvider<Rows>::areAllRoutesInactive() const
{
    // A row counts as running when the global table holds its route, whatever status that route
    // has. An empty table gives true.
    return std::none_of(m_routes.begin(), m_routes.end(),
                        [this](const auto &row) { return runningRoute(row.first) != nullptr; });
}

template <class Rows> bool RouteTableProvider<Rows>::isAnyRoutesActive() const
{
    return !m_routes.empty() && !areAllRoutesInactive();
}

template <class Rows> MultirouteSelectionStatus RouteTableProvider<Rows>::getButtonMessage() const
{
    // The first ticked row speaks for the whole selection, which relies on callers asking
    // canSelectCheckbox before they tick.
    const bool firstSelectedIdle =
        !m_selectedRouteKeys.empty() &&
        getRouteStatusByKey(m_selectedRouteKeys.front()) == UserRouteStatus::ROUTE_INACTIVE;
    return multirouteButtonState(m_routes.size(), m_selectedRouteKeys.size(), firstSelectedIdle);
}

template <class Rows>
std::optional<std::string> RouteTableProvider<Rows>::getConnectedNodeIP(NodeRole role, const Key &key) const
{
    const QuelvaneRoute *running = runningRoute(key);
    if (!running)
        return std::nullopt;
    return running->hopAddress(role);
}

// --- the table ---

template <class Rows>
QCoro::Task<void> RouteTableProvider<Rows>::updateRouteConstraintTable(Record record, Key key)
{
    // The row is put first because saveRouteLocally turns away keys the table does not hold;
    // without this a newly created route would never be stored.
    if (!putRow(key, record))
        co_return;
    co_await saveRouteLocally(std::move(key), std::move(record));
}

template <class Rows> QCoro::Task<void> RouteTableProvider<Rows>::saveRouteLocally(Key key, Record record)
{
    // The row may have been deleted while the caller was suspended, and putting it into a
    // key-ordered table would bring it back.
    if (!route(key))
        co_return;
    putRow(key, record);
    // Listeners see the new record before the service has it. If storing throws, the caller gets
    // the failure and the table keeps the change.
    notifyListeners();
    co_await storeRow(std::move(key), std::move(record));
}

template <class Rows> void RouteTableProvider<Rows>::selectCheckbox(const Key &key, bool selected)
{
    // Ticking a ticked row adds nothing, so keys stay unique and in the order they were ticked.
    if (selected && !isCheckboxSelected(key))
        m_selectedRouteKeys.push_back(key);
    else if (!selected)
        std::erase(m_selectedRouteKeys, key);
    notifyListeners();
}

template <class Rows> void RouteTableProvider<Rows>::getselectedRouteIndices()
{
    // Decided once for the whole pass: with one of three rows running only that row is ticked,
    // with none running all usable rows are.
    const bool allInactive = areAllRoutesInactive();
    m_selectedRouteKeys.clear();
    for (const auto &[key, entry] : m_routes) {
        if (allInactive ? isRowUsable(key) : runningRoute(key) != nullptr)
            m_selectedRouteKeys.push_back(key);
    }
}

template <class Rows> void RouteTableProvider<Rows>::clearcheckBox()
{
    m_selectedRouteKeys.clear();
    notifyListeners();
}

template <class Rows> void RouteTableProvider<Rows>::forgetLeftSelections()
{
    // Needed after rows were removed, since a key without a row would still count in the
    // selection's size and could be its first entry.
    std::erase_if(m_selectedRouteKeys, [this](const Key &key) { return !route(key); });
}

// --- starting and stopping ---

template <class Rows>
QCoro::Task<void> RouteTableProvider<Rows>::startOrStop(Screen caller, Key key, bool shouldCleanRoute,
                                                        RouteAction action)
{
    // The widget may be destroyed while this coroutine is suspended; QPointer then turns null
    // instead of dangling.
    const QPointer<QWidget> screen(caller);
    const std::string name = rowName(key);
    // Only a press on the row's own button is checked for repeats. The multi-route loop passes
    // startOnly or stopOnly and goes past this.
    if (action == RouteAction::toggle && m_startPresses.swallowsRepeat(name))
        co_return;
    if (!route(key)) {
        logger().warning("No " + name + " in the table");
        co_return;
    }
    // Any status but inactive leads to a stop, PENDING_START included. A startOnly call leaves
    // such a row alone.
    if (getRouteStatusByKey(key) != UserRouteStatus::ROUTE_INACTIVE) {
        if (action == RouteAction::startOnly)
            co_return;
        // The feature may name another route than the linked one, or none, in which case the user
        // is told instead.
        const std::optional<std::int64_t> routeId = routeToStop(key);
        if (routeId)
            co_await disconnectRoute(screen, *routeId, key);
        else
            reportNothingToStop(screen, key);
        notifyListeners();
        co_return;
    }
    // A row that waits for its first status is being started already.
    if (action == RouteAction::stopOnly || isRouteWaiting(key))
        co_return;
    if (action == RouteAction::toggle)
        m_startPresses.noteStart(name);
    // Failures are carried out of the handlers and reported once below: a service error shows its
    // own message, anything else goes to the log with a general alert.
    std::optional<QString> serviceError;
    std::optional<std::string> failure;
    try {
        // A single press clears the inactive routes itself; the multi-route loop has done so once
        // for all its rows and passes false.
        if (shouldCleanRoute)
            co_await RPCClient::instance().clearInactiveRoutes();
        // connectRoute reports its own failures and returns normally, so what is caught here comes
        // mainly from the clearing or the save. The row is looked up again because the start may
        // have changed or removed it.
        co_await connectRoute(screen, key);
        if (const Record *started = route(key))
            co_await saveRouteLocally(key, *started);
    } catch (const QuelvaneSDKException &e) {
        serviceError = QString::fromStdString(e.message);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (serviceError) {
        showAlert(screen, i18n::tr.error.error_message(*serviceError));
    } else if (failure) {
        logger().error("Starting " + name + " failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    notifyListeners();
}

template <class Rows> QCoro::Task<void> RouteTableProvider<Rows>::connectRoute(Screen caller, Key key)
{
    const QPointer<QWidget> screen(caller);
    RPCClient &client = RPCClient::instance();
    GlobalProvider &global = GlobalProvider::instance();
    // Set before the first suspension in this coroutine, so another start of the row that arrives
    // meanwhile finds it waiting and gives up.
    beginWaiting(keyText(key));

    std::optional<QString> serviceError;
    std::optional<std::string> failure;
    try {
        // The process takes over the mode only after the service has saved it; if the save throws,
        // the global mode stays as it was.
        co_await client.saveApplicationMode(m_rules.mode);
        global.setApplicationMode(m_rules.mode);
        const bool prepared = co_await prepareStart(screen, key);
        if (!prepared)
            co_return;
        // Preparation may have suspended and changed the table, so the row is fetched only now,
        // with whatever the feature stored in it.
        const Record *entry = route(key);
        if (!entry)
            throw std::runtime_error("the row left the table");
        // A copy, because a pointer into the table might not outlive the request. The route is
        // later filed from the same record that was sent.
        const Record toStart = *entry;
        const RouteStartResponse answer = co_await requestStart(toStart);
        logger().debug("routeInfo = " + answer.toJson().dump());
        // The feature hears the answer before it is tested, so it sees -1 as well.
        noteStartAnswer(answer.routeId);
        // Thrown to reach the general failure path below: logged, a general alert, and the waiting
        // ended.
        if (answer.routeId == route_table_detail::kNoRoute)
            throw std::runtime_error("the service answered no route");
        // Noted as started before it is linked: should the linking fail, cleanHiddenRoutes can
        // still find the route and stop it.
        m_startedRoutes.add(answer.routeId);
        // Filed globally before the row links it, so that runningRoute finds the route as soon as
        // the link is there.
        global.mutableRouteTable().put(answer.routeId, startedRoute(answer.routeId, toStart));
        global.notifyListeners();
        notifyListeners();
        // Linked whether or not the screen is still shown: an unlinked route could not be stopped
        // from its row.
        co_await updateRouteDetails(answer.routeId, key, screen);
    } catch (const QuelvaneSDKException &e) {
        serviceError = QString::fromStdString(e.message);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (serviceError) {
        showAlert(screen, i18n::tr.error.error_message(*serviceError));
        // A start the service refused also loses its tick; after other failures the row stays
        // ticked.
        std::erase(m_selectedRouteKeys, key);
    } else if (failure) {
        logger().error("Starting " + rowName(key) + " failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    // After a successful start the mark stays until onStatusChanged sees the first status.
    if (serviceError || failure)
        endWaiting(keyText(key));
    notifyListeners();
}

// Links a started route to its row and stores the link. Failures are reported here and not passed
// on, so connectRoute still treats the start as made and the row goes on waiting for its status.
template <class Rows>
QCoro::Task<void> RouteTableProvider<Rows>::updateRouteDetails(std::int64_t routeId, Key key, Screen caller)
{
    const QPointer<QWidget> screen(caller);
    std::optional<std::string> failure;
    try {
        // If the row was deleted during the start there is nothing to link, and the route remains
        // among the started ones.
        const Record *found = route(key);
        if (!found)
            co_return;
        Record entry = *found;
        entry.route = startedRoute(routeId, entry);
        co_await updateRouteConstraintTable(std::move(entry), key);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        logger().error("Exception on updating multiroute: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    notifyListeners();
}

template <class Rows>
QCoro::Task<void> RouteTableProvider<Rows>::disconnectRoute(Screen caller, std::int64_t routeId, Key key)
{
    const QPointer<QWidget> screen(caller);
    std::optional<std::string> failure;
    try {
        co_await RPCClient::instance().stopRoute(routeId);
        // Read again after the stop, so that a change made meanwhile is what gets stored. The link
        // to the route is not cleared here, unlike in stopAllRoutes.
        if (const Record *entry = route(key))
            co_await saveRouteLocally(key, *entry);
        // Reached only when both the stop and the save went through.
        noteStopped();
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        logger().error("Stopping " + rowName(key) + " failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
}

template <class Rows>
QCoro::Task<void> RouteTableProvider<Rows>::connectOrDisconnectMutlipleRoutes(Screen caller)
{
    const QPointer<QWidget> screen(caller);
    if (m_selectedRouteKeys.empty())
        co_return;
    // What the button says is what happens: stopping never starts a row, starting never stops one.
    const bool stopping = !isConnectState(getButtonMessage());
    const std::string noun = m_rules.noun;
    std::optional<QString> serviceError;
    std::optional<std::string> failure;
    try {
        // Done once before the loop, which is why the rows below are started without a clearing of
        // their own.
        co_await RPCClient::instance().clearInactiveRoutes();
        if (stopping)
            co_await cleanHiddenRoutes();
        // A copy, as a failed start unticks its row while this loop is suspended.
        const std::vector<Key> keys = m_selectedRouteKeys;
        for (const Key &key : keys) {
            // The row is not awaited: the loop only pauses for the stagger, so a slow start may
            // overlap the next one, and one row's failure does not hold up the others.
            startDetached(
                startOrStop(screen, key, false, stopping ? RouteAction::stopOnly : RouteAction::startOnly),
                "Starting or stopping a selected route");
            // A cancelled pause ends the loop, and rows it has not reached are left as they are.
            // The pause also follows the last row.
            const bool waited = co_await m_stagger.wait(Config::timings().multiRouteStagger);
            if (!waited)
                co_return;
            notifyListeners();
        }
    } catch (const QuelvaneSDKException &e) {
        serviceError = QString::fromStdString(e.message);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (serviceError) {
        showAlert(screen, i18n::tr.error.error_message(*serviceError));
    } else if (failure) {
        logger().error("Starting or stopping the selected " + noun + " routes failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
}

template <class Rows> QCoro::Task<void> RouteTableProvider<Rows>::cleanHiddenRoutes()
{
    // Under this rule two ticked rows out of three stop no hidden route; three out of three do.
    if (m_rules.stopsHiddenRoutesOnlyWithEveryRow && m_selectedRouteKeys.size() != m_routes.size())
        co_return;
    // These ids are spared: a started route counts as hidden only when no row links it.
    std::set<std::int64_t> linked;
    for (const auto &[key, entry] : m_routes) {
        if (entry.route)
            linked.insert(entry.route->id);
    }
    const std::string noun = m_rules.noun;
    co_await m_startedRoutes.stopHidden(std::move(linked), noun);
}

template <class Rows> QCoro::Task<void> RouteTableProvider<Rows>::stopAllRoutes()
{
    // The keys are copied first, since the table may change during the awaits below and invalidate
    // an iterator into it. A stop that throws ends the loop, so later rows keep their routes.
    std::vector<Key> keys;
    for (const auto &[key, entry] : m_routes)
        keys.push_back(key);
    for (const Key &key : keys) {
        const auto routeId = getRouteId(key);
        if (!routeId || getRouteStatusByKey(key) == UserRouteStatus::ROUTE_INACTIVE)
            continue;
        co_await RPCClient::instance().stopRoute(*routeId);
        // Looked up after the stop, as the row may have gone meanwhile; then there is no link left
        // to clear.
        Record *entry = mutableRoute(key);
        if (!entry)
            continue;
        // Cleared before storing, so the service's copy loses the link too.
        entry->route.reset();
        co_await storeRow(key, *entry);
    }
}

template <class Rows>
QCoro::Task<void> RouteTableProvider<Rows>::onStatusChanged(std::optional<QuelvaneRoute> event)
{
    if (!event)
        co_return;
    const QuelvaneRoute changed = *event;
    std::optional<std::string> failure;
    try {
        // The service's copy first: the event may come before the start linked the row here.
        const std::map<Key, Record> stored = co_await readStoredTable();
        std::optional<Key> key;
        std::optional<Record> storedRow;
        for (const auto &[storedKey, entry] : stored) {
            if (entry.route && entry.route->id == changed.id) {
                key = storedKey;
                storedRow = entry;
                break;
            }
        }
        // Tried only when the service's copy links no row to this route. storedRow then stays
        // empty, which tells followStatus that the match came from this table.
        for (const auto &[rowKey, entry] : m_routes) {
            if (!key && entry.route && entry.route->id == changed.id)
                key = rowKey;
        }
        // Without a match the route belongs to no row here, and no row is followed.
        if (key) {
            // Ended before the feature follows the event, so a failure there cannot leave the row
            // waiting.
            endWaiting(keyText(*key));
            co_await followStatus(*key, storedRow, changed);
        }
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure)
        logger().error("Following the " + m_rules.noun + " route " + std::to_string(changed.id) +
                       " failed: " + *failure);
    // Outside the try block on purpose of order: even when reading the service's copy failed, a
    // row the event names itself stops waiting.
    if (const std::optional<Key> named = rowOfEvent(changed))
        endWaiting(keyText(*named));
    notifyListeners();
}

// --- the rows as the shared widgets see them ---

template <class Rows> auto RouteTableProvider<Rows>::rowIds() const -> std::vector<RowId>
{
    std::vector<RowId> ids;
    for (const auto &[key, entry] : m_routes)
        ids.push_back(keyText(key));
    return ids;
}

// The single gate from widget text to a typed key. Text that is no key makes the row functions
// below answer as for a missing row: null, inactive, not selected, or no action.
template <class Rows> auto RouteTableProvider<Rows>::keyOf(const RowId &id) -> std::optional<Key>
{
    Key key{};
    if (!route_table_detail::keyFromText(id, key))
        return std::nullopt;
    return key;
}

template <class Rows> const QuelvaneConstraintBase *RouteTableProvider<Rows>::rowRecord(const RowId &id) const
{
    const std::optional<Key> key = keyOf(id);
    return key ? route(*key) : nullptr;
}

template <class Rows> UserRouteStatus RouteTableProvider<Rows>::rowStatus(const RowId &id) const
{
    const std::optional<Key> key = keyOf(id);
    return key ? getRouteStatusByKey(*key) : UserRouteStatus::ROUTE_INACTIVE;
}

template <class Rows> std::optional<std::int64_t> RouteTableProvider<Rows>::rowRouteId(const RowId &id) const
{
    const std::optional<Key> key = keyOf(id);
    return key ? getRouteId(*key) : std::nullopt;
}

template <class Rows> bool RouteTableProvider<Rows>::isRowSelected(const RowId &id) const
{
    const std::optional<Key> key = keyOf(id);
    return key && isCheckboxSelected(*key);
}

template <class Rows> bool RouteTableProvider<Rows>::canSelectRow(const RowId &id) const
{
    const std::optional<Key> key = keyOf(id);
    return key && canSelectCheckbox(*key);
}

template <class Rows> void RouteTableProvider<Rows>::selectRow(const RowId &id, bool selected)
{
    if (const std::optional<Key> key = keyOf(id))
        selectCheckbox(*key, selected);
}

template <class Rows>
std::optional<std::string> RouteTableProvider<Rows>::rowConnectedNodeIP(NodeRole role, const RowId &id) const
{
    const std::optional<Key> key = keyOf(id);
    return key ? getConnectedNodeIP(role, *key) : std::nullopt;
}

template <class Rows> QCoro::Task<void> RouteTableProvider<Rows>::pressRow(Screen caller, const RowId &id)
{
    const QPointer<QWidget> screen(caller);
    // The id is a reference, so it is turned into a key before the first suspension and not used
    // afterwards.
    const std::optional<Key> key = keyOf(id);
    if (!key)
        co_return;
    co_await startOrStop(screen, *key, true, RouteAction::toggle);
}
