/*
 * Holds the list of services the user can reach and starts or stops a route for each one.
 * fetchData replaces the list through a single-flight fetch with retries, and connectOrDisconnect
 * chooses between start and stop by the service's route in GlobalProvider's table. A start raises
 * a waiting flag for that service id, which a failure or a later status event lowers. Since the
 * coroutines suspend on RPC calls, they work on copies and guarded widget pointers rather than on
 * references into the list.
 */
#include "quelvane_app/providers/invisible_service_provider.h"

#include "quelvane_app/providers/fetch_with_retry.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/route_start_records.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

#include <QPointer>
#include <algorithm>
#include <stdexcept>

InvisibleServiceProvider &InvisibleServiceProvider::instance()
{
    static InvisibleServiceProvider provider;
    return provider;
}

InvisibleServiceProvider::InvisibleServiceProvider() = default;

const QuelvaneTenantAccess *InvisibleServiceProvider::service(const std::string &id) const
{
    const auto it = std::find_if(m_services.begin(), m_services.end(),
                                 [&id](const QuelvaneTenantAccess &each) { return each.id == id; });
    // The pointer leads into m_services and dangles once a fetch or reset replaces the list, so it
    // must not be held across a co_await.
    return it == m_services.end() ? nullptr : &*it;
}

std::optional<QuelvaneRoute> InvisibleServiceProvider::routeOf(const std::string &id) const
{
    const std::map<std::string, QuelvaneRoute> routes = GlobalProvider::instance().getServiceRoutes();
    const auto it = routes.find(id);
    if (it == routes.end())
        return std::nullopt;
    // Returned by value because routes is a local map that ends with this call.
    return it->second;
}

UserRouteStatus InvisibleServiceProvider::statusOf(const std::string &id) const
{
    const std::optional<QuelvaneRoute> route = routeOf(id);
    return route ? route->status : UserRouteStatus::ROUTE_INACTIVE;
}

// --- data ---

QCoro::Task<void> InvisibleServiceProvider::fetchData(bool showLoading)
{
    // A quiet refresh marks the page ready at once and leaves the present list on view; a loading
    // one keeps it unready until a pass succeeds or the retries give up.
    m_ready = !showLoading;
    notifyListeners();
    // Named: GCC 12 copies a temporary argument into the coroutine bitwise and may destroy it twice.
    SingleFlight::Work work = [this, showLoading](SingleFlight::Ticket ticket) {
        return fetchPasses(std::move(ticket), showLoading);
    };
    co_await m_fetch.run(std::move(work));
}

QCoro::Task<void> InvisibleServiceProvider::fetchPasses(SingleFlight::Ticket ticket, bool showLoading)
{
    // May run several times, once per retry. A coroutine lambda's captures live in the closure,
    // not in the coroutine frame, so this function object has to outlive each attempt it starts.
    std::function<QCoro::Task<void>()> attempt = [this, ticket, showLoading]() -> QCoro::Task<void> {
        std::vector<QuelvaneTenantAccess> services =
            co_await RPCClient::instance().getUserInvisibleServices();
        // A reset during the call has emptied the list; without this check the late answer would
        // fill it again.
        if (!m_fetch.isCurrent(ticket))
            co_return;
        m_services = std::move(services);
        if (showLoading)
            m_ready = true;
        // Waiting flags are left alone: a start still in progress keeps its flag (else its
        // button would allow a second start); status events, failures and timers end them.
        notifyListeners();
    };
    const std::optional<std::string> failure =
        co_await fetchWithRetryOrFailure(m_fetch, ticket, std::move(attempt));
    if (failure) {
        // The previous list stays; the page shows that it could not be read.
        m_ready = true;
        notifyListeners();
        // Thrown after the notification, so the page has left its loading state by the time the
        // caller of fetchData sees the failure.
        throw std::runtime_error(*failure);
    }
}

// --- starting and stopping ---

QCoro::Task<void> InvisibleServiceProvider::connectOrDisconnect(Screen caller, std::string serviceId)
{
    // The widget may be destroyed while a call is awaited; QPointer then reads as null instead of
    // dangling.
    const QPointer<QWidget> screen(caller);
    if (m_startPresses.swallowsRepeat(serviceId))
        co_return;
    const QuelvaneTenantAccess *found = service(serviceId);
    if (!found) {
        logger().warning("Service " + serviceId + " is not in the list");
        co_return;
    }
    // Copied because found points into m_services, which a fetch can replace while the start is
    // suspended.
    const QuelvaneTenantAccess chosen = *found;
    const std::optional<QuelvaneRoute> route = routeOf(serviceId);
    if (!route || route->status == UserRouteStatus::ROUTE_INACTIVE) {
        // A start that waits for its first status is under way already.
        if (isWaitingToConnect(serviceId))
            co_return;
        m_startPresses.noteStart(serviceId);
        co_await connectService(screen, chosen);
    } else {
        co_await disconnectService(screen, serviceId, route->id);
    }
    notifyListeners();
}

QCoro::Task<void> InvisibleServiceProvider::connectService(Screen caller, QuelvaneTenantAccess chosen)
{
    const QPointer<QWidget> screen(caller);
    RPCClient &client = RPCClient::instance();
    GlobalProvider &global = GlobalProvider::instance();
    // Raised before the first await, so that another press for this service finds the flag and
    // does not start a second route.
    beginWaiting(chosen.id);
    notifyListeners();

    // Messages of the two Quelvane exception types are shown to the user in their own words. Other
    // exceptions are logged in detail, and the user sees a general text.
    std::optional<QString> shownError;
    std::optional<std::string> failure;
    try {
        co_await client.saveApplicationMode(ApplicationMode::invisibleServices);
        // The local mode follows once the service has saved it. If saving throws, the old mode
        // stays; if the route start after it throws, the new mode remains.
        global.setApplicationMode(ApplicationMode::invisibleServices);
        global.notifyListeners();
        const RouteStartResponse answer = co_await client.startTunnelRoute(chosen);
        logger().debug("routeInfo = " + answer.toJson().dump());
        // With the pending route in the table, routeOf finds it before the service sends its first
        // event.
        global.mutableRouteTable().put(answer.routeId, pendingTunnelRoute(answer.routeId, chosen));
        global.notifyListeners();
    } catch (const QuelvaneSDKException &e) {
        shownError = QString::fromStdString(e.message);
    } catch (const QuelvaneAPIException &e) {
        shownError = QString::fromStdString(e.message);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (shownError) {
        logger().error("Starting the route of service " + chosen.id +
                       " failed: " + shownError->toStdString());
        showAlert(screen, i18n::tr.error.error_message(*shownError));
    } else if (failure) {
        logger().error("Starting the route of service " + chosen.id + " failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    // After a successful start the flag stays up and onStatusChanged lowers it; a failed one has
    // to lower it here.
    if (shownError || failure)
        endWaiting(chosen.id);
    notifyListeners();
}

QCoro::Task<void> InvisibleServiceProvider::disconnectService(Screen caller, std::string serviceId,
                                                              std::int64_t routeId)
{
    const QPointer<QWidget> screen(caller);
    std::optional<std::string> failure;
    try {
        // The route table is not touched here: the new state arrives as a status event.
        co_await RPCClient::instance().stopRoute(routeId);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        // The card keeps its state until the service reports the route again.
        logger().error("Stopping the route of service " + serviceId + " failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
}

QCoro::Task<void> InvisibleServiceProvider::onStatusChanged(std::optional<QuelvaneRoute> route)
{
    // A route without a service, such as the privacy route, has no waiting flag here, yet
    // listeners are still told.
    if (route && route->service)
        endWaiting(route->service->id);
    notifyListeners();
    // Nothing is awaited, but this statement is what makes the function a coroutine and so yields
    // the Task it declares.
    co_return;
}

void InvisibleServiceProvider::clearReadyState()
{
    // Just the flag is dropped; the list stays until a fetch replaces it or reset clears it.
    m_ready = false;
    notifyListeners();
}

void InvisibleServiceProvider::reset()
{
    // The starts of the link that went are no longer awaited.
    FeatureProvider::reset();
    // Makes the ticket of a running fetch stale, so fetchPasses returns before it can refill the
    // list emptied below.
    m_fetch.cancel();
    m_ready = false;
    m_services.clear();
}

#include "moc_invisible_service_provider.cpp"
