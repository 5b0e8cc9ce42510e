/*
 * Joins two reads into one table: the account's list of services and the route records stored for
 * them. Full fetches and table fetches each run through their own single flight, gather answers in
 * locals and commit them only while their ticket is current; mapServiceToConstraint then merges
 * records into services. The editor's fields are separate state, filled from a row, copied back by
 * a save and emptied afterwards. A reset leaves a pending deletion that has to reach the service
 * before the stored table is read again, so both fetch paths send it first.
 */
#include "quelvane_app/providers/anonymization_service_provider.h"

#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/fetch_with_retry.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/data_sources.h"
#include "quelvane_shared/exceptions.h"

#include <QPointer>
#include <algorithm>
#include <map>

AnonymizationServiceProvider &AnonymizationServiceProvider::instance()
{
    static AnonymizationServiceProvider provider;
    return provider;
}

AnonymizationServiceProvider::AnonymizationServiceProvider()
    : RouteTableProvider({ApplicationMode::anonymisationServices, "service", false})
{
}

// --- reading ---

bool AnonymizationServiceProvider::isServiceActive(const ServiceKey &key) const
{
    if (getRouteStatusByKey(key) != UserRouteStatus::ROUTE_INACTIVE)
        return true;
    // A key without a row counts as not usable.
    const QuelvaneAnonServiceConstraint *entry = route(key);
    return entry && entry->quelvaneServices.active;
}

// --- data ---

QCoro::Task<void> AnonymizationServiceProvider::fetchData(bool showLoading)
{
    // A quiet refresh (`showLoading` false) marks the table ready at once, so the present rows
    // stay in use while the fetch runs.
    m_ready = !showLoading;
    notifyListeners();
    // Named: GCC 12 copies a temporary argument into the coroutine bitwise and may destroy it twice.
    SingleFlight::Work work = [this](SingleFlight::Ticket ticket) { return fetchPasses(std::move(ticket)); };
    co_await m_dataFetch.run(std::move(work));
    // fetchTable also lowers m_ready, so it may be down again although the fetch settled. After a
    // failed fetch m_lastFetchSettled is false and m_ready is left as it is.
    if (m_lastFetchSettled && !m_ready) {
        m_ready = true;
        notifyListeners();
    }
}

QCoro::Task<void> AnonymizationServiceProvider::fetchPasses(SingleFlight::Ticket ticket)
{
    RPCClient &client = RPCClient::instance();
    // Lowered before the first attempt, so a failure cannot pass for the success of an earlier
    // fetch.
    m_lastFetchSettled = false;
    // The captures live in the function object, not in the coroutine's frame, so that object has
    // to outlive each attempt it starts.
    std::function<QCoro::Task<void>()> attempt = [this, &client, ticket]() -> QCoro::Task<void> {
        co_await sendPendingDeleteAll();
        // The stored table the page asked for comes first, so that the rows keep their settings.
        if (m_tableFetch.isRunning())
            co_await fetchRouteConstraints();
        co_await InvisibleAccessProvider::instance().fetchData();
        std::vector<QuelvaneTenantAccess> services = co_await client.getUserInvisibleServices();
        std::vector<std::string> pool = co_await client.getDataSourcePool();
        // Both answers are still in locals here, so a fetch that is no longer current leaves the
        // members untouched.
        if (!m_dataFetch.isCurrent(ticket))
            co_return;
        m_services = std::move(services);
        m_dataSourcePool = std::move(pool);
        // The rows are rebuilt before the auto-retry flags are read. If that read fails, the new
        // rows are already in place but the fetch does not count as settled.
        mapServiceToConstraint();
        const AutoRetryParams params = co_await client.getAPServiceAutoRetryParams();
        if (!m_dataFetch.isCurrent(ticket))
            co_return;
        m_autoRetry = params.autoRetry;
        m_killSwitch = params.killSwitch;
        m_lastFetchSettled = true;
        m_ready = true;
        notifyListeners();
    };
    const std::optional<std::string> failure =
        co_await fetchWithRetryOrFailure(m_dataFetch, ticket, std::move(attempt));
    if (failure)
        notifyListeners();
}

QCoro::Task<void> AnonymizationServiceProvider::fetchRouteConstraints()
{
    SingleFlight::Work work = [this](SingleFlight::Ticket ticket) { return fetchTable(std::move(ticket)); };
    co_await m_tableFetch.run(std::move(work));
}

QCoro::Task<void> AnonymizationServiceProvider::fetchTable(SingleFlight::Ticket ticket)
{
    // Readiness is raised again by fetchPasses or fetchData, not by this method.
    m_ready = false;
    notifyListeners();
    std::map<std::string, QuelvaneAnonServiceConstraint> table;
    try {
        // Must precede the read, which would otherwise bring back the routes that reset() asked
        // the service to forget. A platform refusal of the deletion ends in the same handler.
        co_await sendPendingDeleteAll();
        table = co_await RPCClient::instance().getAPServiceRoute();
    } catch (const QuelvaneAPIException &e) {
        logger().error("Quelvane API error: " + e.message);
        co_return;
    }
    if (!m_tableFetch.isCurrent(ticket))
        co_return;
    // The map delivers the rows in key order. That order lasts only while no services are known;
    // mapServiceToConstraint puts them in the account's order.
    m_routes.clear();
    for (auto &[key, record] : table)
        m_routes.emplace_back(key, std::move(record));
    // Once the account's services are known, the table holds exactly their rows.
    if (!m_services.empty())
        mapServiceToConstraint();
    // Needed when the mapping above was skipped: a selected key whose row has vanished must not
    // stay selected.
    std::erase_if(m_selectedRouteKeys, [this](const ServiceKey &key) { return !route(key); });
    notifyListeners();
}

QCoro::Task<void> AnonymizationServiceProvider::sendPendingDeleteAll()
{
    if (!m_deleteAllPending)
        co_return;
    // Lowered before the await, so a second caller arriving during the suspension does not send
    // the deletion twice.
    m_deleteAllPending = false;
    co_await RPCClient::instance().setAPServiceRoute(SetPlatformConstraintCommand::deleteAll);
    m_routes.clear();
}

void AnonymizationServiceProvider::mapServiceToConstraint()
{
    // Built apart from m_routes because route() below still reads the old rows. With services a
    // and c and old rows a and b, the result is a with its stored settings, then c with defaults;
    // b is dropped.
    std::vector<Row> table;
    table.reserve(m_services.size());
    for (const QuelvaneTenantAccess &service : m_services) {
        // A new row's hops are automatic, whatever an editor holds.
        QuelvaneAnonServiceConstraint record;
        record.quelvaneServices = service;
        record.dataSource = kLocalTrafficCapture;
        if (const QuelvaneAnonServiceConstraint *stored = route(service.id)) {
            record.tunnelRouteConstraint = stored->tunnelRouteConstraint;
            record.quelvaneRouteConstraint = stored->quelvaneRouteConstraint;
            record.route = stored->route;
            record.refreshPeriod = stored->refreshPeriod;
            record.startOnBoot = stored->startOnBoot;
            // An empty stored data source leaves the local traffic capture set above in place.
            if (!stored->dataSource.empty())
                record.dataSource = stored->dataSource;
            record.dataSourceFilter = stored->dataSourceFilter;
        }
        if (record.route)
            record.route->mode = QuelvaneMode::tunnel;
        table.emplace_back(service.id, std::move(record));
    }
    // Replaces every row, so pointers obtained earlier from route() or mutableRoute() are invalid
    // from here on.
    m_routes = std::move(table);
    std::erase_if(m_selectedRouteKeys, [this](const ServiceKey &key) { return !route(key); });
}

void AnonymizationServiceProvider::clearReadyState()
{
    m_ready = false;
    notifyListeners();
}

// --- the route editor ---

void AnonymizationServiceProvider::showRouteDetails(const ServiceKey &key)
{
    // An unknown key leaves the editor as it was and notifies nobody.
    const QuelvaneAnonServiceConstraint *entry = route(key);
    if (!entry)
        return;
    // An empty stored period is shown as "Off"; saving the editor then writes "Off" into the
    // record.
    m_refreshPeriod = entry->refreshPeriod.empty() ? "Off" : entry->refreshPeriod;
    m_startOnBoot = entry->startOnBoot;
    m_serviceName = QString::fromStdString(entry->quelvaneServices.nickname);
    m_tenantName = QString::fromStdString(entry->quelvaneServices.tenantName);
    m_dataSourceFilterField = QString::fromStdString(entry->dataSourceFilter);
    m_dataSource = dataSourceStringToDisplay(entry->dataSource);
    notifyListeners();
}

// Has to accompany showRouteDetails before a save: editandSaveRoute stores whatever hops the
// editor holds, and after resetRouteSettings those are the defaults.
void AnonymizationServiceProvider::setEditConstraints(const QuelvaneRouteConstraint &tunnel,
                                                      const QuelvaneRouteConstraint &privacy)
{
    m_editTunnelConstraint = tunnel.clone();
    m_editPrivacyConstraint = privacy.clone();
    notifyListeners();
}

void AnonymizationServiceProvider::resetRouteSettings()
{
    m_editTunnelConstraint = QuelvaneRouteConstraint();
    m_editPrivacyConstraint = QuelvaneRouteConstraint();
    m_refreshPeriod = "Off";
    m_startOnBoot = false;
    m_serviceName.clear();
    m_tenantName.clear();
    m_dataSource.clear();
    m_dataSourceFilterField.clear();
    notifyListeners();
}

QCoro::Task<bool> AnonymizationServiceProvider::editandSaveRoute(const ServiceKey &keyRef, Screen caller)
{
    const QPointer<QWidget> screen(caller);
    // The reference may point to a string of the caller that is gone after the first suspension,
    // hence the copy.
    const ServiceKey key = keyRef;
    std::optional<QuelvaneAnonServiceConstraint> previous;
    std::optional<std::string> failure;
    try {
        // A missing row throws into the handler below and ends like a refused save, with an alert
        // and false. `previous` is still empty then, so nothing is rolled back.
        QuelvaneAnonServiceConstraint *entry = mutableRoute(key);
        if (!entry)
            throw std::runtime_error("service " + key + " is not in the table");
        previous = *entry;
        QuelvaneAnonServiceConstraint edited = *entry;
        edited.tunnelRouteConstraint = m_editTunnelConstraint.clone();
        edited.quelvaneRouteConstraint = m_editPrivacyConstraint.clone();
        edited.refreshPeriod = m_refreshPeriod;
        edited.startOnBoot = m_startOnBoot;
        edited.dataSourceFilter = m_dataSourceFilterField.toStdString();
        edited.dataSource = dataSourceDisplayToString(m_dataSource);
        co_await updateRouteConstraintTable(std::move(edited), key);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        // The service did not store it: the row goes back to what the service holds.
        if (QuelvaneAnonServiceConstraint *entry = mutableRoute(key); entry && previous)
            *entry = *previous;
        logger().error("Exception on editing filter: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    resetRouteSettings();
    co_return !failure;
}

// --- lifecycle ---

void AnonymizationServiceProvider::reset()
{
    RouteTableHolder::reset();
    m_services.clear();
    m_ready = false;
    m_routes.clear();
    m_selectedRouteKeys.clear();
    m_autoRetry = false;
    m_killSwitch = false;
    m_dataSourcePool.clear();
    m_editTunnelConstraint = QuelvaneRouteConstraint();
    m_editPrivacyConstraint = QuelvaneRouteConstraint();
    m_refreshPeriod = "Off";
    m_startOnBoot = false;
    m_serviceName.clear();
    m_tenantName.clear();
    m_dataSource.clear();
    m_dataSourceFilterField.clear();
    m_lastFetchSettled = false;
    // Set before the connection test because sendPendingDeleteAll returns at once without it. When
    // there is no link the flag stays up, and the next fetchPasses or fetchTable sends the
    // deletion.
    m_deleteAllPending = true;
    // Detached because reset() is no coroutine and cannot await the call.
    if (RPCClient::instance().isConnected())
        startDetached(sendPendingDeleteAll(), "Deleting the stored service routes");
}

#include "moc_anonymization_service_provider.cpp"
