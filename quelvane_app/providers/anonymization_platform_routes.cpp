// What starting, stopping and following platform routes does that the route-table kit leaves to
// the feature: the platform's procedures, its duplicated-node test before the start and the
// global state's flag that a platform route was started.
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/route_start_records.h"
#include "quelvane_app/providers/route_table_provider_impl.h"

// This is the counterpart of the header's extern template declaration: other units generate no
// bodies for this kit, so without this line they would fail to link.
template class RouteTableProvider<PlatformRouteRows>;

QCoro::Task<void> AnonymizationPlatformProvider::connectOrDisconnect(Screen caller, RouteKey key,
                                                                     bool shouldCleanRoute)
{
    // The widget can be destroyed while the coroutine is suspended. QPointer turns null then,
    // where a raw pointer would dangle.
    const QPointer<QWidget> screen(caller);
    co_await startOrStop(screen, key, shouldCleanRoute, RouteAction::toggle);
}

QCoro::Task<void> AnonymizationPlatformProvider::restartRoute(std::int64_t routeId)
{
    co_await RPCClient::instance().restartRoute(routeId);
}

QCoro::Task<std::map<AnonymizationPlatformProvider::Key, AnonymizationPlatformProvider::Record>>
AnonymizationPlatformProvider::readStoredTable()
{
    co_return co_await RPCClient::instance().getPlatformRoute();
}

QCoro::Task<void> AnonymizationPlatformProvider::storeRow(Key key, Record record)
{
    // A named local lives in the coroutine's frame until the call below has finished, so the
    // request outlasts every suspension.
    const ModifyPlatformRouteRequest change(key, std::move(record));
    co_await RPCClient::instance().setPlatformRoute(change);
}

// Answers false when the start must not go ahead and the user has been told why; a row that is
// gone throws instead.
QCoro::Task<bool> AnonymizationPlatformProvider::prepareStart(Screen caller, Key key)
{
    const QPointer<QWidget> screen(caller);
    RPCClient &client = RPCClient::instance();
    const Record *entry = route(key);
    if (!entry)
        throw std::runtime_error("the route was deleted");
    if (entry->quelvaneRouteConstraint && entry->quelvaneRouteConstraint->hasDuplicatedNodes()) {
        // Stays waiting until the status timer ends it, so a second press cannot follow at once.
        showAlert(screen, i18n::tr.error.error_you_have_duplicated_nodes());
        notifyListeners();
        co_return false;
    }
    notifyListeners();
    // The flags go out before the start is requested, so the route starts under the current
    // auto-retry and kill-switch choices.
    co_await client.setConnectionSettings(connSettings(m_autoRetry, m_killSwitch));

    // The start uses the hops the service stores.
    const auto stored = co_await client.getPlatformRoute();
    // Looked up again because the table may have changed during the two awaits above, which can
    // leave `entry` dangling.
    Record *row = mutableRoute(key);
    if (!row)
        throw std::runtime_error("the route was deleted");
    // When the service has no such key, or a record without hops, the row keeps the hops it
    // already has.
    if (const auto found = stored.find(key); found != stored.end() && found->second.quelvaneRouteConstraint)
        row->quelvaneRouteConstraint = found->second.quelvaneRouteConstraint;
    co_return true;
}

QCoro::Task<RouteStartResponse> AnonymizationPlatformProvider::requestStart(Record row)
{
    co_return co_await RPCClient::instance().startPrivacyRouteFromConfig(row);
}

QuelvaneRoute AnonymizationPlatformProvider::startedRoute(std::int64_t routeId, const Record &) const
{
    return pendingPrivacyRoute(routeId);
}

void AnonymizationPlatformProvider::noteStartAnswer(std::int64_t routeId)
{
    // An answer of kNoRoute lowers the flag; any other id raises it.
    GlobalProvider::instance().setPlatformRouteStarted(routeId != route_table_detail::kNoRoute);
}

void AnonymizationPlatformProvider::noteStopped()
{
    GlobalProvider &global = GlobalProvider::instance();
    // Stopping one of several routes must not lower the flag, so it stays up while the global
    // state still reports an active platform route.
    if (!global.isanyAnonPlatformRouteActive())
        global.setPlatformRouteStarted(false);
}

void AnonymizationPlatformProvider::reportNothingToStop(Screen, const Key &key)
{
    logger().warning("Route " + keyText(key) + " does not exist to stop");
}

QCoro::Task<void> AnonymizationPlatformProvider::followStatus(Key key, std::optional<Record> stored,
                                                              QuelvaneRoute event)
{
    // Only the service's copy is taken over, whole: ours may not be linked yet.
    if (!stored)
        co_return;
    Record entry = *stored;
    if (event.status == UserRouteStatus::ROUTE_INACTIVE)
        entry.route.reset();
    else
        entry.route = event;
    // Also adds a row this table did not have yet. The save below works on the local `entry`, so a
    // table change during the await cannot invalidate it.
    m_routes.insert_or_assign(key, entry);
    notifyListeners();
    co_await saveRouteLocally(key, entry);
}

QCoro::Task<void> AnonymizationPlatformProvider::sendAutoRetryParams(AutoRetryParams params,
                                                                     AutoRetrySettingType type)
{
    co_await RPCClient::instance().setAutoRetryParams(params, type);
}
