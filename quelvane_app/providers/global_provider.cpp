/*
 * Keeps the app's table of routes and turns service events into table updates, notifications and
 * calls to the current mode's provider. A status passes from dispatchRouteStatusChanged() to
 * refreshRoute(), which coalesces what arrives meanwhile, and on to applyRouteStatus(), which
 * reads the route anew. A status for a route not in the table is held until RouteTable::put() adds
 * that route. The records of asked stops, of routes running before a reset and of losses already
 * told decide together how the end of a route is reported.
 */
#include "quelvane_app/providers/global_provider.h"

#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/anonymization_service_provider.h"
#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/providers/auth_provider.h"
#include "quelvane_app/providers/brimwall_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/invisible_service_provider.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/route_status_text.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/notification_desktop.h"

#include <QDateTime>
#include <algorithm>

namespace {
// Enough for every route a device runs at once; statuses of more unknown routes are dropped.
constexpr std::size_t kMaxHeldStatuses = 64;
} // namespace

// A replaced route keeps its place in m_order. The callback comes last and only for a new id,
// because the held status it releases is dispatched only if the table already finds the route.
void RouteTable::put(std::int64_t id, QuelvaneRoute route)
{
    const bool added = !m_routes.contains(id);
    if (added)
        m_order.push_back(id);
    m_routes.insert_or_assign(id, std::move(route));
    if (added && m_onAdded)
        m_onAdded(id);
}

void RouteTable::remove(std::int64_t id)
{
    // Both containers must hold the same ids: routes() uses at(), which throws for an id the map
    // lacks.
    if (m_routes.erase(id))
        std::erase(m_order, id);
}

const QuelvaneRoute *RouteTable::find(std::int64_t id) const
{
    auto it = m_routes.find(id);
    return it == m_routes.end() ? nullptr : &it->second;
}

// In order of insertion. The pointers lead into the table, so copy a route before anything that
// may change the table, a co_await included.
std::vector<const QuelvaneRoute *> RouteTable::routes() const
{
    std::vector<const QuelvaneRoute *> out;
    out.reserve(m_order.size());
    for (auto id : m_order)
        out.push_back(&m_routes.at(id));
    return out;
}

GlobalProvider &GlobalProvider::instance()
{
    static GlobalProvider provider;
    return provider;
}

GlobalProvider::GlobalProvider()
{
    m_routeTable.setOnAdded([this](std::int64_t id) { releaseHeldStatus(id); });
    RPCClient::instance().setStopAskedHandler([this](std::int64_t id) { noteStopAsked(id); });
}

bool GlobalProvider::isPrivacyRoute(const QuelvaneRoute &route)
{
    return route.isPrivacy();
}

bool GlobalProvider::isServiceRoute(const QuelvaneRoute &route)
{
    return !route.pr && (route.service.has_value() || route.mode == QuelvaneMode::tunnel);
}

QCoro::Task<void> GlobalProvider::init(ServiceInfo info)
{
    const std::string ours = Config::CI_COMMIT_SHA();
    // A service of another commit ends the start here: no route is read and no event subscribed,
    // only the message is shown.
    if (info.ciCommitSHA != ours) {
        m_statusMessage =
            QStringLiteral("The CI_COMMIT_SHA does not match\nValue of UI: %1\nValue of Service: %2\n"
                           "Hint: you may need to restart the quelvaned service.")
                .arg(QString::fromStdString(ours), QString::fromStdString(info.ciCommitSHA));
        notifyListeners();
        co_return;
    }
    co_await fetchRouteTable();
    m_applicationMode = co_await RPCClient::instance().getApplicationMode();

    auto &client = RPCClient::instance();
    // The arguments are copied into the dispatch coroutine, which may still be suspended after
    // this handler has returned.
    client.routeStatusEvent.subscribe([this](const UserRouteEventArgs *args) {
        if (args)
            startDetached(dispatchRouteStatusChanged(*args), "Route status handler failed");
    });
    client.tokenStatusEvent.subscribe([this](const TokenManagerEventArgs *args) {
        if (args)
            startDetached(dispatchTokenStatusChanged(*args), "Token status handler failed");
    });
    client.dataConsumptionEvent.subscribe([this](const DataConsumptionEventArgs *args) {
        if (args)
            startDetached(dispatchDataConsumptionStatusChanged(*args), "Data consumption handler failed");
    });

    m_statusMessage.reset();
    if (info.preBootError)
        m_statusMessage = QString::fromStdString(*info.preBootError);
    notifyListeners();
}

QCoro::Task<void> GlobalProvider::fetchRouteTable()
{
    const auto routes = co_await RPCClient::instance().getAllRoutes();
    for (const auto &route : routes)
        m_routeTable.put(route.id, route);
    // Routes that ran before the link went and are gone or stopped now ended unasked: the
    // service restarted, or they fell while the client could not hear of it.
    const auto before = std::exchange(m_runningBeforeReset, {});
    // The exchange leaves the member empty for the next loss. If route 7 ran before and is now
    // missing from the table, the null pointer becomes an empty optional, which counts as ended;
    // if it is listed as active, nothing is reported.
    for (const auto &[id, route] : before) {
        const QuelvaneRoute *now = m_routeTable.find(id);
        reportIfEndedUnasked(route, now ? std::optional<QuelvaneRoute>(*now) : std::nullopt);
    }
    // The doubt is settled either way: lost routes were reported, the others still run.
    m_lossesTold.clear();
    notifyListeners();
}

// The running routes are gathered first, because the loop needs the table and the asked stops that
// are cleared below. m_lossesTold is left alone, so that fetchRouteTable() still knows which
// losses the user has heard of.
void GlobalProvider::reset()
{
    // Kept across resets until a route table is read again: a boot may fail several times
    // before the service answers.
    for (const QuelvaneRoute *route : m_routeTable.routes()) {
        if (isRunning(route->status) && !m_stopsAsked.contains(route->id))
            m_runningBeforeReset.insert_or_assign(route->id, *route);
    }
    m_stopsAsked.clear();
    m_routeTable.clear();
    m_statusMessage.reset();
    m_routeRefreshes.clear();
    m_heldStatuses.clear();
    m_heldOrder.clear();
    m_notifiedStatuses.clear();
    // A refresh suspended now will see the changed number and leave m_routeRefreshes alone, which
    // may by then hold the entry of a newer refresh of the same route.
    ++m_generation;
}

void GlobalProvider::setStatusMessage(std::optional<QString> message)
{
    m_statusMessage = std::move(message);
    notifyListeners();
}

void GlobalProvider::setBootStep(BootStep step)
{
    m_bootStep = step;
    notifyListeners();
}

void GlobalProvider::setAppCrash(QString message)
{
    // The link went while routes of the user ran: whether they still protect anyone is unknown
    // until the service is back, which may be never. The user hears of it now, once.
    bool newlyInDoubt = false;
    for (const QuelvaneRoute *route : m_routeTable.routes()) {
        // insert() stands before the || so that it runs for every such route; the other way round,
        // the first new id would keep later ones from being recorded. A second crash with the same
        // routes inserts nothing and so emits nothing.
        if (isRunning(route->status) && !m_stopsAsked.contains(route->id))
            newlyInDoubt = m_lossesTold.insert(route->id).second || newlyInDoubt;
    }
    if (newlyInDoubt) {
        logger().warning("Lost the service while routes were running");
        emit protectionInDoubt();
    }
    m_statusMessage = std::move(message);
    AppRouterProvider::instance().navigateTo(AppRoute::loading, true);
    notifyListeners();
}

void GlobalProvider::setApplicationMode(ApplicationMode mode)
{
    m_applicationMode = mode;
    notifyListeners();
}

bool GlobalProvider::isAnyRouteActive() const
{
    const auto routes = m_routeTable.routes();
    return std::any_of(routes.begin(), routes.end(),
                       [](const QuelvaneRoute *r) { return r->status != UserRouteStatus::ROUTE_INACTIVE; });
}

bool GlobalProvider::isAnyServiceActive() const
{
    const auto routes = m_routeTable.routes();
    return std::any_of(routes.begin(), routes.end(),
                       [](const QuelvaneRoute *r) { return isServiceRoute(*r); });
}

// Stricter than isAnyRouteActive(): a route that is reconnecting does not count here.
bool GlobalProvider::isanyAnonPlatformRouteActive() const
{
    const auto routes = m_routeTable.routes();
    return std::any_of(routes.begin(), routes.end(),
                       [](const QuelvaneRoute *r) { return r->status == UserRouteStatus::ROUTE_ACTIVE; });
}

std::optional<QuelvaneRoute> GlobalProvider::getPrivacyRoute() const
{
    for (const auto *route : m_routeTable.routes()) {
        if (isPrivacyRoute(*route))
            return *route;
    }
    return std::nullopt;
}

std::map<std::string, QuelvaneRoute> GlobalProvider::getServiceRoutes() const
{
    std::map<std::string, QuelvaneRoute> out;
    for (const auto *route : m_routeTable.routes()) {
        // isServiceRoute() also accepts tunnel routes without a service, which have no id to serve
        // as key. Of two routes with the same service the later one stays.
        if (isServiceRoute(*route) && route->service)
            out.insert_or_assign(route->service->id, *route);
    }
    return out;
}

int GlobalProvider::getTotalActiveRoutes() const
{
    const auto routes = m_routeTable.routes();
    return static_cast<int>(std::count_if(routes.begin(), routes.end(), [](const QuelvaneRoute *r) {
        return r->status != UserRouteStatus::ROUTE_INACTIVE;
    }));
}

// Everything but ROUTE_INACTIVE counts, reconnecting routes included. Three routes with one
// inactive give 2 against 3, so false; an empty table is false too.
bool GlobalProvider::areAllRoutesActive() const
{
    return !m_routeTable.empty() && getTotalActiveRoutes() == int(m_routeTable.size());
}

// Rounds up to whole seconds and never shows less than 1. A delay of 5000 ms with 1200 ms elapsed
// leaves 3800, and (3800 + 999) / 1000 gives 4; with 6000 ms elapsed the remainder is held at 0
// and the answer is 1.
int GlobalProvider::remainingSeconds(std::int64_t currentDelayMs, std::int64_t elapsedMs)
{
    const std::int64_t remaining = std::max<std::int64_t>(0, currentDelayMs - elapsedMs);
    return static_cast<int>(std::max<std::int64_t>(1, (remaining + 999) / 1000));
}

QCoro::Task<std::optional<int>> GlobalProvider::getAutoReconnectStatus(std::int64_t routeId)
{
    try {
        const auto status = co_await RPCClient::instance().getAutoReconnectStatus(routeId);
        const QDateTime stopTime =
            QDateTime::fromString(QString::fromStdString(status.routeStopTime), Qt::ISODateWithMs);
        // Thrown inside the try so that an unreadable time ends like a failed call: logged and
        // answered with nothing.
        if (!stopTime.isValid())
            throw std::runtime_error("unreadable time of last attempt: " + status.routeStopTime);
        const std::int64_t elapsed = stopTime.msecsTo(QDateTime::currentDateTime());
        co_return remainingSeconds(status.currentDelay, elapsed);
    } catch (const std::exception &e) {
        logger().error(std::string("Cannot read the reconnection countdown: ") + e.what());
        co_return std::nullopt;
    }
}

// Not a pure query: the first inactive route found is also removed from the table, at most one per
// call. Returning at once means the loop never goes on after changing the table.
bool GlobalProvider::checkConnection()
{
    if (m_routeTable.empty())
        return false;
    for (auto id : m_routeTable.ids()) {
        if (m_routeTable.find(id)->status == UserRouteStatus::ROUTE_INACTIVE) {
            m_routeTable.remove(id);
            return false;
        }
    }
    return true;
}

QCoro::Task<void> GlobalProvider::dispatchRouteStatusChanged(UserRouteEventArgs args)
{
    // Seen before coalescing, which may skip it: a route that passes through stopping was
    // asked to stop.
    if (args.status == UserRouteStatus::PENDING_STOP)
        noteStopAsked(args.routeId);
    // A refresh of this route is under way and takes only the newest status: if B and C arrive
    // while A is applied, C overwrites B and one more round runs with C.
    if (auto it = m_routeRefreshes.find(args.routeId); it != m_routeRefreshes.end()) {
        it->second.again = true;
        it->second.status = args.status;
        co_return;
    }
    // The table must know the route before a refresh starts; releaseHeldStatus() sends the held
    // status through here again once it does.
    if (!m_routeTable.find(args.routeId)) {
        holdStatus(args.routeId, args.status);
        co_return;
    }
    co_await refreshRoute(args.routeId, args.status);
}

QCoro::Task<void> GlobalProvider::refreshRoute(std::int64_t routeId, UserRouteStatus status)
{
    const int generation = m_generation;
    // Entered before the first co_await, so that a status arriving during it finds the entry and
    // is coalesced.
    m_routeRefreshes[routeId] = RouteRefresh{false, status};
    const auto finish = [this, generation, routeId] {
        if (generation == m_generation)
            m_routeRefreshes.erase(routeId);
    };
    try {
        for (;;) {
            co_await applyRouteStatus(routeId, status);
            if (generation != m_generation)
                co_return;
            auto it = m_routeRefreshes.find(routeId);
            if (it == m_routeRefreshes.end() || !it->second.again)
                break;
            it->second.again = false;
            status = it->second.status;
        }
    } catch (...) {
        // Without this a failed refresh would leave its entry behind, and later statuses of the
        // route would be noted there but not applied.
        finish();
        throw;
    }
    finish();
}

QCoro::Task<void> GlobalProvider::applyRouteStatus(std::int64_t routeId, UserRouteStatus status)
{
    auto &client = RPCClient::instance();
    const auto route = co_await client.getRoute(routeId);
    // Must come before the table changes, while the old status can still be read from it.
    if (const QuelvaneRoute *before = m_routeTable.find(routeId))
        reportIfEndedUnasked(*before, route);
    if (!route) {
        logger().debug("route removed routeId=" + std::to_string(routeId));
        m_routeTable.remove(routeId);
    } else {
        m_routeTable.put(routeId, *route);
    }
    logger().debug("Received status change from SDK " + std::string(toString(status)));
    notifyIfStatusChanged(routeId, status);
    // May remove the route just stored when it is inactive, so the steps below work with the local
    // copy.
    m_routesConnected = checkConnection();
    const auto mode = co_await client.getApplicationMode();
    setApplicationMode(mode);

    // The mode was read from the service just above, so the change reaches the provider of the
    // mode in force now. Only the services provider is also told of a removed route, as an empty
    // optional. It runs detached, whereas a failure in an awaited provider ends this refresh.
    switch (m_applicationMode) {
    case ApplicationMode::invisibleAccess:
        InvisibleAccessProvider::instance().onStatusChanged();
        break;
    case ApplicationMode::invisibleServices:
        startDetached(InvisibleServiceProvider::instance().onStatusChanged(route),
                      "Services status handler failed");
        break;
    case ApplicationMode::anonymisationPlatform:
        if (route)
            co_await AnonymizationPlatformProvider::instance().onStatusChanged(*route);
        break;
    case ApplicationMode::anonymisationServices:
        if (route)
            co_await AnonymizationServiceProvider::instance().onStatusChanged(*route);
        break;
    case ApplicationMode::brimwall:
        if (route)
            co_await BrimwallProvider::instance().onStatusChanged(*route);
        break;
    }
    notifyListeners();
}

void GlobalProvider::holdStatus(std::int64_t routeId, UserRouteStatus status)
{
    // Only a new id joins the queue; a repeated one replaces its status and keeps its place.
    if (m_heldStatuses.insert_or_assign(routeId, status).second) {
        logger().debug("Status of an unknown route held back routeId=" + std::to_string(routeId));
        m_heldOrder.push_back(routeId);
        // The 65th unknown route pushes out the one that has waited longest, from the map and the
        // queue alike.
        if (m_heldOrder.size() > kMaxHeldStatuses) {
            m_heldStatuses.erase(m_heldOrder.front());
            m_heldOrder.pop_front();
        }
    }
}

void GlobalProvider::releaseHeldStatus(std::int64_t routeId)
{
    auto it = m_heldStatuses.find(routeId);
    if (it == m_heldStatuses.end())
        return;
    UserRouteEventArgs args;
    args.routeId = routeId;
    args.status = it->second;
    // Taken out before the dispatch, with the status already copied from the iterator that erase()
    // invalidates.
    m_heldStatuses.erase(it);
    std::erase(m_heldOrder, routeId);
    startDetached(dispatchRouteStatusChanged(args), "Route status handler failed");
}

// A route trying to reconnect still counts as running, so its end is a loss. PENDING_STOP falls
// under the default and does not count.
bool GlobalProvider::isRunning(UserRouteStatus status)
{
    switch (status) {
    case UserRouteStatus::ROUTE_ACTIVE:
    case UserRouteStatus::RECONNECTING:
    case UserRouteStatus::RECONNECTING_WITH_KILLSW:
    case UserRouteStatus::PENDING_RECONNECTION:
        return true;
    default:
        return false;
    }
}

void GlobalProvider::reportIfEndedUnasked(const QuelvaneRoute &before,
                                          const std::optional<QuelvaneRoute> &after)
{
    const bool ended = !after || after->status == UserRouteStatus::ROUTE_INACTIVE;
    if (!ended)
        return;
    // The stop request is used up even if the route was not running, so that it cannot hide a
    // later unasked end of the same id.
    const bool asked = m_stopsAsked.erase(before.id) > 0;
    if (asked || !isRunning(before.status))
        return;
    logger().warning("Route " + std::to_string(before.id) + " ended without a stop request (was " +
                     std::string(toString(before.status)) + ")");
    const bool toldAlready = m_lossesTold.erase(before.id) > 0;
    // A removed route has no new state, so listeners get its last known one. The flag tells them
    // whether setAppCrash() has already announced the doubt about this route.
    emit routeEndedUnasked(after.value_or(before), toldAlready);
}

// Refreshes may repeat a status; the sequence active, active, reconnecting for one route calls
// dispatchSendNotification() twice. The status is recorded even if no notification is sent because
// nobody is logged in.
void GlobalProvider::notifyIfStatusChanged(std::int64_t routeId, UserRouteStatus status)
{
    auto [it, added] = m_notifiedStatuses.try_emplace(routeId, status);
    if (!added && it->second == status)
        return;
    it->second = status;
    dispatchSendNotification(status);
}

// The notification text depends on the kill switch of the current mode. Modes without a case here,
// such as invisibleServices, count as having it off.
bool GlobalProvider::activeKillSwitch() const
{
    switch (m_applicationMode) {
    case ApplicationMode::invisibleAccess:
        return InvisibleAccessProvider::instance().killSwitch();
    case ApplicationMode::anonymisationPlatform:
        return AnonymizationPlatformProvider::instance().killSwitch();
    case ApplicationMode::anonymisationServices:
        return AnonymizationServiceProvider::instance().killSwitch();
    case ApplicationMode::brimwall:
        return BrimwallProvider::instance().killSwitch();
    default:
        return false;
    }
}

void GlobalProvider::dispatchSendNotification(UserRouteStatus status)
{
    if (AuthProvider::instance().status() != AuthStatus::loggedIn)
        return;
    PushNotification().send(statusNotificationText(status, activeKillSwitch()));
}

QCoro::Task<void> GlobalProvider::dispatchTokenStatusChanged(TokenManagerEventArgs args)
{
    // Both flags are set before the handler runs, so it already sees the new values. If it throws,
    // the listeners are not notified and startDetached() logs the failure.
    m_isTokenValid = args.isTokenValid;
    m_hasSamePlan = args.hasSamePlan;
    if (m_tokenHandler)
        co_await m_tokenHandler();
    notifyListeners();
}

QCoro::Task<void> GlobalProvider::dispatchDataConsumptionStatusChanged(DataConsumptionEventArgs args)
{
    // The handler is optional; listeners are notified after it has finished, or at once without
    // one.
    if (m_dataConsumptionHandler)
        co_await m_dataConsumptionHandler(args.threshold, args.monthlyPercentUsed);
    notifyListeners();
}

#include "moc_global_provider.cpp"
