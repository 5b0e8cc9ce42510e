// What starting, stopping and following service routes does that the route-table kit leaves to
// the feature: the services' procedures, the tunnel start with both route parts tested for
// duplicated nodes, and the service's own route found again for a stop.
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/route_start_records.h"
#include "quelvane_app/providers/route_table_provider_impl.h"

template class RouteTableProvider<ServiceRouteRows>;

namespace {

// What a start sends: the row's hops and data source, never its stored refresh period or
// start-on-boot flag.
QuelvaneAnonServiceConstraint startRecord(const QuelvaneAnonServiceConstraint &entry)
{
    QuelvaneAnonServiceConstraint record;
    record.quelvaneServices = entry.quelvaneServices;
    record.tunnelRouteConstraint = entry.tunnelRouteConstraint;
    record.quelvaneRouteConstraint = entry.quelvaneRouteConstraint;
    record.refreshPeriod = "Off";
    record.startOnBoot = false;
    record.dataSource = entry.dataSource;
    record.dataSourceFilter = entry.dataSourceFilter;
    return record;
}

bool hasDuplicatedNodes(const std::optional<QuelvaneRouteConstraint> &constraint)
{
    return constraint && constraint->hasDuplicatedNodes();
}

} // namespace

QCoro::Task<void> AnonymizationServiceProvider::connectOrDisconnect(ServiceKey key, Screen caller,
                                                                    bool shouldCleanRoute)
{
    const QPointer<QWidget> screen(caller);
    co_await startOrStop(screen, std::move(key), shouldCleanRoute, RouteAction::toggle);
}

QCoro::Task<void> AnonymizationServiceProvider::restartRoute(std::int64_t routeId)
{
    co_await RPCClient::instance().restartApServiceRoute(routeId);
}

QCoro::Task<std::map<AnonymizationServiceProvider::Key, AnonymizationServiceProvider::Record>>
AnonymizationServiceProvider::readStoredTable()
{
    co_return co_await RPCClient::instance().getAPServiceRoute();
}

QCoro::Task<void> AnonymizationServiceProvider::storeRow(Key key, Record record)
{
    const std::optional<QuelvaneAnonServiceConstraint> toStore(std::move(record));
    const std::optional<std::string> storedKey(std::move(key));
    co_await RPCClient::instance().setAPServiceRoute(SetPlatformConstraintCommand::add, toStore, storedKey);
}

QCoro::Task<bool> AnonymizationServiceProvider::prepareStart(Screen caller, Key key)
{
    const QPointer<QWidget> screen(caller);
    RPCClient &client = RPCClient::instance();
    // The start uses the hops the service stores, when it stores any.
    const auto stored = co_await client.getAPServiceRoute();
    Record *entry = mutableRoute(key);
    if (!entry)
        throw std::runtime_error("the service left the table");
    if (const auto it = stored.find(key); it != stored.end() && it->second.tunnelRouteConstraint) {
        entry->tunnelRouteConstraint = it->second.tunnelRouteConstraint;
        if (it->second.quelvaneRouteConstraint)
            entry->quelvaneRouteConstraint = it->second.quelvaneRouteConstraint;
    }
    // Whatever the service stores, two hops on one node never start.
    if (hasDuplicatedNodes(entry->tunnelRouteConstraint) ||
        hasDuplicatedNodes(entry->quelvaneRouteConstraint)) {
        showAlert(screen, i18n::tr.error.error_you_have_duplicated_nodes());
        endWaiting(key);
        notifyListeners();
        co_return false;
    }
    co_await client.setConnectionSettings(connSettings(m_autoRetry, m_killSwitch));
    co_return true;
}

QCoro::Task<RouteStartResponse> AnonymizationServiceProvider::requestStart(Record row)
{
    const QuelvaneAnonServiceConstraint toStart = startRecord(row);
    co_return co_await RPCClient::instance().startTunnelRouteWithConstraints(toStart);
}

QuelvaneRoute AnonymizationServiceProvider::startedRoute(std::int64_t routeId, const Record &row) const
{
    return pendingTunnelRoute(routeId, row.quelvaneServices);
}

std::optional<std::int64_t> AnonymizationServiceProvider::routeToStop(const Key &key) const
{
    // The service's route for the service, else the one the row was linked to.
    const std::map<std::string, QuelvaneRoute> running = GlobalProvider::instance().getServiceRoutes();
    const Record *entry = route(key);
    if (const auto found = entry ? running.find(entry->quelvaneServices.id) : running.end();
        found != running.end())
        return found->second.id;
    return getRouteId(key);
}

void AnonymizationServiceProvider::reportNothingToStop(Screen screen, const Key &key)
{
    logger().warning("No route of service " + key + " to stop");
    showAlert(screen, i18n::tr.ornet.services.the_route_of_this_service_could_not_be_found());
}

QCoro::Task<void> AnonymizationServiceProvider::followStatus(Key key, std::optional<Record>,
                                                             QuelvaneRoute event)
{
    // Only the row's link changes; its settings stay as this table holds them.
    if (Record *entry = mutableRoute(key)) {
        if (event.status == UserRouteStatus::ROUTE_INACTIVE) {
            entry->route.reset();
        } else {
            entry->route = event;
            entry->route->mode = QuelvaneMode::tunnel;
        }
    }
    co_return;
}

std::optional<AnonymizationServiceProvider::Key>
AnonymizationServiceProvider::rowOfEvent(const QuelvaneRoute &event) const
{
    if (!event.service)
        return std::nullopt;
    return event.service->id;
}

QCoro::Task<void> AnonymizationServiceProvider::sendAutoRetryParams(AutoRetryParams params,
                                                                    AutoRetrySettingType type)
{
    co_await RPCClient::instance().setAPServiceAutoRetryParams(params, type);
}
