/*
 * Holds the platform routes and the fields of the route editor, and exchanges them with the
 * service through RPCClient. The editor's data and the route table are fetched separately, each
 * through its own SingleFlight, and an answer is applied only while its ticket is current. Saving
 * parses the filters at the service, builds a record from the fields and stores it, and the local
 * table is put back if that fails. Methods that wait on the service hold the calling screen in a
 * QPointer, as it may be closed meanwhile.
 */
#include "quelvane_app/providers/anonymization_platform_provider.h"

#include "quelvane_app/providers/fetch_with_retry.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "quelvane_shared/data_sources.h"
#include "quelvane_shared/exceptions.h"

#include <algorithm>

AnonymizationPlatformProvider &AnonymizationPlatformProvider::instance()
{
    static AnonymizationPlatformProvider provider;
    return provider;
}

AnonymizationPlatformProvider::AnonymizationPlatformProvider()
    : RouteTableProvider({ApplicationMode::anonymisationPlatform, "platform", true})
{
}

// --- reading ---

AnonymizationPlatformProvider::RouteKey AnonymizationPlatformProvider::nextRouteKey(const Table &other) const
{
    // The tables are ordered by key, so the last entry has the largest. Keys 2 and 5 here and 7 in
    // the other table give 8; two empty tables give 1. Gaps left by deleted routes are not filled.
    RouteKey largest = 0;
    if (!m_routes.empty())
        largest = m_routes.rbegin()->first;
    if (!other.empty())
        largest = std::max(largest, other.rbegin()->first);
    return largest + 1;
}

// --- data ---

QCoro::Task<void> AnonymizationPlatformProvider::fetchData()
{
    // Named: GCC 12 copies a temporary argument into the coroutine bitwise and may destroy it twice.
    SingleFlight::Work work = [this](SingleFlight::Ticket ticket) {
        return fetchEditorData(std::move(ticket));
    };
    co_await m_dataFetch.run(std::move(work));
}

QCoro::Task<void> AnonymizationPlatformProvider::fetchEditorData(SingleFlight::Ticket ticket)
{
    RPCClient &client = RPCClient::instance();
    notifyListeners();
    // A refresh is the moment to try again the filters that could not be printed.
    m_filterTexts.forgetFailures();
    // One attempt, which fetchWithRetry may run again. The answers wait in locals until the last
    // call has returned, so an attempt that fails halfway leaves this provider's pool and switches
    // unchanged.
    std::function<QCoro::Task<void>()> attempt = [this, &client, ticket]() -> QCoro::Task<void> {
        std::vector<std::string> pool = co_await client.getDataSourcePool();
        co_await InvisibleAccessProvider::instance().fetchData();
        const AutoRetryParams params = co_await client.getAutoRetryParams();
        // Checked after the last suspension: a newer fetch may have taken over during the calls,
        // and this older answer must not overwrite its data.
        if (!m_dataFetch.isCurrent(ticket))
            co_return;
        m_dataSourcePool = std::move(pool);
        m_autoRetry = params.autoRetry;
        m_killSwitch = params.killSwitch;
        notifyListeners();
    };
    co_await fetchWithRetry(m_dataFetch, ticket, std::move(attempt));
}

QCoro::Task<void> AnonymizationPlatformProvider::fetchRouteConstraints()
{
    SingleFlight::Work work = [this](SingleFlight::Ticket ticket) { return fetchTable(std::move(ticket)); };
    co_await m_tableFetch.run(std::move(work));
}

// Replaces the whole table with the service's. A QuelvaneAPIException is only logged and the old
// table stays; any other exception reaches the caller.
QCoro::Task<void> AnonymizationPlatformProvider::fetchTable(SingleFlight::Ticket ticket)
{
    notifyListeners();
    std::map<RouteKey, QuelvanePlatformRouteConstraint> table;
    try {
        table = co_await RPCClient::instance().getPlatformRoute();
    } catch (const QuelvaneAPIException &e) {
        logger().error("Quelvane API error: " + e.message);
        co_return;
    }
    if (!m_tableFetch.isCurrent(ticket))
        co_return;
    m_routes = std::move(table);
    // A selected key must name a route in the table: with 2 and 3 selected and a new table of 1
    // and 3, only 3 stays selected.
    std::erase_if(m_selectedRouteKeys, [this](RouteKey key) { return !m_routes.contains(key); });
    // These come from the stored preferences, while fetchEditorData takes the same two from the
    // service; whichever fetch finishes later sets them.
    m_autoRetry = QuelvanePreferences::getAutoReconnect();
    m_killSwitch = QuelvanePreferences::getKillSwitch();
    notifyListeners();
}

// --- the route editor ---

void AnonymizationPlatformProvider::setRouteNameField(const QString &text)
{
    m_routeNameField = text;
}

// Keeps the text as typed and does not notify listeners; the service sees it only when
// parseDestinationFilter runs.
void AnonymizationPlatformProvider::setDestinationFilterField(const QString &text)
{
    m_destinationFilterField = text;
}

void AnonymizationPlatformProvider::setEditRouteConstraint(const QuelvaneRouteConstraint &constraint)
{
    m_editPrivacyConstraint = constraint.clone();
    notifyListeners();
}

void AnonymizationPlatformProvider::clearMultiRouteTextControllers()
{
    m_routeNameField.clear();
    m_destinationFilterField.clear();
    m_dataSourceFilterField.clear();
    notifyListeners();
}

// Returns the editor to the state for a new route. saveFromEditor calls it only after the service
// has stored the record, so a failed save leaves the user's input in place.
void AnonymizationPlatformProvider::resetRouteSettings()
{
    clearMultiRouteTextControllers();
    m_dataSource.clear();
    m_editPrivacyConstraint = QuelvaneRouteConstraint();
    m_refreshPeriod = "Off";
    m_startOnBoot = false;
    m_unprintedFilters.reset();
    notifyListeners();
}

// Covers only part of a record: saveFromEditor adds the id, the filters and the privacy constraint
// to this form before it builds the route.
Json AnonymizationPlatformProvider::textControllerstoJson() const
{
    return Json{{"filterName", m_routeNameField.toStdString()},
                {"dataSource", dataSourceDisplayToString(m_dataSource)},
                {"dataSourceFilter", m_dataSourceFilterField.toStdString()}};
}

QCoro::Task<bool> AnonymizationPlatformProvider::createNewRoute(Screen caller)
{
    const QPointer<QWidget> screen(caller);
    co_return co_await saveFromEditor(std::nullopt, screen);
}

QCoro::Task<bool> AnonymizationPlatformProvider::editandSaveRoute(RouteKey key, Screen caller)
{
    const QPointer<QWidget> screen(caller);
    co_return co_await saveFromEditor(key, screen);
}

// Shared by creating, without a key, and editing, with one. It returns false once a failure has
// been logged and shown, but exceptions from parsing the filters pass through to the caller.
QCoro::Task<bool> AnonymizationPlatformProvider::saveFromEditor(std::optional<RouteKey> editedKey,
                                                                Screen caller)
{
    const QPointer<QWidget> screen(caller);
    const std::string failureLog =
        editedKey ? "Exception on editing filter: " : "Exception on creation of the new filter: ";
    // Capturing by reference holds across suspensions here, because the lambda and what it refers
    // to live in the same coroutine frame.
    const auto reportFailure = [&](const std::string &what) {
        logger().error(failureLog + what);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    };

    RouteKey key = 0;
    if (editedKey) {
        key = *editedKey;
        // The route may have been deleted while its editor was open; storing it now would bring it
        // back.
        if (!m_routes.contains(key)) {
            reportFailure("route " + keyText(key) + " no longer exists");
            co_return false;
        }
    } else {
        // The table shown may be older than the service's: a key taken from it alone could
        // replace a route stored meanwhile.
        std::optional<std::string> failure;
        try {
            const auto stored = co_await RPCClient::instance().getPlatformRoute();
            key = nextRouteKey(stored);
        } catch (const std::exception &e) {
            failure = e.what();
        }
        if (failure) {
            reportFailure(*failure);
            co_return false;
        }
    }

    // A refused filter (a service error) reaches the editor, which shows why.
    std::vector<QuelvanePlatformDestinationConstraints> filters;
    // showRouteDetails sets m_unprintedFilters when a route's filters could not be turned into
    // text. The empty field then does not mean that the user removed them, so the stored filters
    // are kept; once something is typed, the text is parsed instead.
    if (editedKey && m_unprintedFilters && m_destinationFilterField.isEmpty()) {
        filters = *m_unprintedFilters;
    } else {
        co_await handleParsingDestination(screen);
        filters = m_parsedDestinationFilters.value_or(std::vector<QuelvanePlatformDestinationConstraints>());
    }

    QuelvanePlatformRouteConstraint record;
    std::optional<std::string> failure;
    try {
        Json form = textControllerstoJson();
        form["Id"] = key;
        // Left empty in the form because the filters are already parsed objects; they are moved
        // into the record after fromJson.
        form["destinationFilters"] = Json::array();
        form["quelvaneRouteConstraint"] = m_editPrivacyConstraint.toJson();
        record = QuelvanePlatformRouteConstraint::fromJson(form);
        record.destinationFilters = std::move(filters);
        record.id = key;
        record.refreshPeriod = m_refreshPeriod;
        record.startOnBoot = m_startOnBoot;
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        reportFailure(*failure);
        co_return false;
    }

    // Copied before the update, so that a failure can restore the edited row. A new route has no
    // earlier record, and its row is erased instead.
    const std::optional<QuelvanePlatformRouteConstraint> previous =
        editedKey ? std::optional(m_routes.at(key)) : std::nullopt;
    try {
        co_await updateRouteConstraintTable(record, key);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        // The service did not store it: the table goes back to what the service holds.
        if (previous)
            m_routes.insert_or_assign(key, *previous);
        else
            m_routes.erase(key);
        notifyListeners();
        reportFailure(*failure);
        co_return false;
    }
    resetRouteSettings();
    co_return true;
}

// Loads a stored route into the editor's fields. Without preserveData, or with an unknown key, the
// fields stay as they are. If the filters cannot be printed, the other fields are still filled.
QCoro::Task<void> AnonymizationPlatformProvider::showRouteDetails(Screen caller, RouteKey key,
                                                                  bool preserveData)
{
    const QPointer<QWidget> screen(caller);
    const auto it = m_routes.find(key);
    if (!preserveData || it == m_routes.end())
        co_return;
    // A copy, because fetchTable can replace m_routes while the filters are being printed, which
    // would leave the iterator invalid.
    const QuelvanePlatformRouteConstraint entry = it->second;
    m_unprintedFilters.reset();
    const std::optional<QString> printed = co_await printFilters(key, screen);
    m_routeNameField = QString::fromStdString(entry.filterName.value_or(""));
    m_destinationFilterField = printed.value_or(QString());
    // Remembers the filters only when there are some and their text is missing, so that
    // saveFromEditor can store them unchanged.
    if (!printed && !entry.destinationFilters.empty())
        m_unprintedFilters = entry.destinationFilters;
    m_dataSource = dataSourceStringToDisplay(entry.dataSource);
    m_startOnBoot = entry.startOnBoot;
    m_dataSourceFilterField = QString::fromStdString(entry.dataSourceFilter);
    notifyListeners();
}

// --- the table ---

QCoro::Task<void> AnonymizationPlatformProvider::deletePlatformRoute(RouteKey key)
{
    if (!m_routes.contains(key)) {
        logger().warning("Route " + keyText(key) + " to delete does not exist");
        co_return;
    }
    // The selection is cleaned before listeners hear of the change, so they do not find a selected
    // key without a route.
    std::erase(m_selectedRouteKeys, key);
    m_routes.erase(key);
    // The row goes at once; the service's copy follows (a failure reaches the caller).
    notifyListeners();
    const DeletePlatformRouteRequest change(key);
    co_await RPCClient::instance().setPlatformRoute(change);
    notifyListeners();
}

// --- lifecycle ---

void AnonymizationPlatformProvider::reset()
{
    RouteTableHolder::reset();
    // The printed texts go as well, so filters shown afterwards have to be printed by the service
    // again.
    m_filterTexts.clear();
    m_dataSource.clear();
    m_routeNameField.clear();
    m_destinationFilterField.clear();
    m_dataSourceFilterField.clear();
    m_editPrivacyConstraint = QuelvaneRouteConstraint();
    m_unprintedFilters.reset();
}

// Goes further than reset: the table, the selection, the data source pool, the switches and the
// last parse result are emptied too, leaving nothing of the earlier routes in these fields.
void AnonymizationPlatformProvider::restoreInitialState()
{
    reset();
    m_routes.clear();
    m_selectedRouteKeys.clear();
    m_dataSourcePool.clear();
    m_autoRetry = false;
    m_killSwitch = false;
    m_parsedDestinationFilters.reset();
    m_refreshPeriod = "Off";
    m_startOnBoot = false;
}

#include "moc_anonymization_platform_provider.cpp"
