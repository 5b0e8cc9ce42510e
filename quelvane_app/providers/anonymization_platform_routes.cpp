// Starting and stopping platform routes, one or several, and following their statuses.
#include "quelvane_app/providers/anonymization_platform_provider.h"
#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/route_start_records.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_shared/exceptions.h"

#include <QCoro/QCoroTimer>
#include <algorithm>
#include <set>

namespace {

// A route id the service answers for a start it could not make.
constexpr std::int64_t kNoRoute = -1;

std::string pressKey(std::int64_t key)
{
    return "platform route " + std::to_string(key);
}

} // namespace

QCoro::Task<void> AnonymizationPlatformProvider::connectOrDisconnect(Screen caller, RouteKey key,
                                                                     bool shouldCleanRoute)
{
    const QPointer<QWidget> screen(caller);
    co_await startOrStop(screen, key, shouldCleanRoute, RouteAction::toggle);
}

QCoro::Task<void> AnonymizationPlatformProvider::startOrStop(Screen caller, RouteKey key,
                                                             bool shouldCleanRoute, RouteAction action)
{
    const QPointer<QWidget> screen(caller);
    if (action == RouteAction::toggle && m_startPresses.swallowsRepeat(pressKey(key)))
        co_return;
    std::optional<std::string> failure;
    try {
        if (!m_routes.contains(key))
            co_return;
        if (getRouteStatusByKey(key) == UserRouteStatus::ROUTE_INACTIVE) {
            // A row that waits for its first status is being started already.
            if (action == RouteAction::stopOnly || isRouteWaiting(key))
                co_return;
            if (action == RouteAction::toggle)
                m_startPresses.noteStart(pressKey(key));
            if (shouldCleanRoute)
                co_await RPCClient::instance().clearInactiveRoutes();
            co_await connectRoute(screen, key);
        } else {
            if (action == RouteAction::startOnly)
                co_return;
            co_await disconnectRoute(screen, key);
        }
        if (const auto it = m_routes.find(key); it != m_routes.end())
            startDetached(saveRouteLocally(key, it->second), "Saving the platform route");
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        logger().error("Starting or stopping platform route " + std::to_string(key) + " failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
}

QCoro::Task<void> AnonymizationPlatformProvider::connectRoute(Screen caller, RouteKey key)
{
    const QPointer<QWidget> screen(caller);
    RPCClient &client = RPCClient::instance();
    GlobalProvider &global = GlobalProvider::instance();
    beginWaiting(std::to_string(key));

    std::optional<QString> serviceError;
    std::optional<std::string> failure;
    try {
        co_await client.saveApplicationMode(ApplicationMode::anonymisationPlatform);
        global.setApplicationMode(ApplicationMode::anonymisationPlatform);

        auto it = m_routes.find(key);
        if (it == m_routes.end())
            throw std::runtime_error("the route was deleted");
        if (it->second.quelvaneRouteConstraint && it->second.quelvaneRouteConstraint->hasDuplicatedNodes()) {
            // Stays waiting until the status timer ends it, so a second press cannot follow at once.
            showAlert(screen, i18n::tr.error.error_you_have_duplicated_nodes());
            notifyListeners();
            co_return;
        }
        notifyListeners();
        co_await client.setConnectionSettings(connSettings(m_autoRetry, m_killSwitch));

        // The start uses the hops the service stores.
        const auto stored = co_await client.getPlatformRoute();
        it = m_routes.find(key);
        if (it == m_routes.end())
            throw std::runtime_error("the route was deleted");
        if (const auto found = stored.find(key);
            found != stored.end() && found->second.quelvaneRouteConstraint)
            it->second.quelvaneRouteConstraint = found->second.quelvaneRouteConstraint;

        const QuelvanePlatformRouteConstraint toStart = it->second;
        const RouteStartResponse answer = co_await client.startPrivacyRouteFromConfig(toStart);
        logger().debug("routeInfo = " + answer.toJson().dump());
        if (answer.routeId == kNoRoute) {
            global.setPlatformRouteStarted(false);
            throw std::runtime_error("the service answered no route");
        }
        global.setPlatformRouteStarted(true);
        m_startedRoutes.add(answer.routeId);
        global.mutableRouteTable().put(answer.routeId, pendingPrivacyRoute(answer.routeId));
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
        std::erase(m_selectedRouteKeys, key);
    } else if (failure) {
        logger().error("Starting platform route " + std::to_string(key) + " failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    if (serviceError || failure) {
        endWaiting(std::to_string(key));
        notifyListeners();
    }
}

QCoro::Task<void> AnonymizationPlatformProvider::updateRouteDetails(std::int64_t routeId, RouteKey key,
                                                                    Screen caller)
{
    const QPointer<QWidget> screen(caller);
    std::optional<std::string> failure;
    try {
        const auto it = m_routes.find(key);
        if (it == m_routes.end())
            co_return;
        QuelvanePlatformRouteConstraint entry = it->second;
        entry.route = pendingPrivacyRoute(routeId);
        co_await updateRouteConstraintTable(entry, key);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        logger().error("Exception on updating multiroute: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
}

QCoro::Task<void> AnonymizationPlatformProvider::disconnectRoute(Screen caller, RouteKey key)
{
    const QPointer<QWidget> screen(caller);
    std::optional<std::string> failure;
    try {
        const auto routeId = getRouteId(key);
        if (!routeId) {
            logger().warning("Route " + std::to_string(key) + " does not exist to stop");
            co_return;
        }
        co_await RPCClient::instance().stopRoute(*routeId);
        if (const auto it = m_routes.find(key); it != m_routes.end())
            co_await saveRouteLocally(key, it->second);
        GlobalProvider &global = GlobalProvider::instance();
        if (!global.isanyAnonPlatformRouteActive())
            global.setPlatformRouteStarted(false);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        logger().error("Stopping platform route " + std::to_string(key) + " failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
}

QCoro::Task<void> AnonymizationPlatformProvider::connectOrDisconnectMutlipleRoutes(Screen caller)
{
    const QPointer<QWidget> screen(caller);
    if (m_selectedRouteKeys.empty())
        co_return;
    // What the button says is what happens: stopping never starts a row, starting never stops one.
    const bool stopping = !isConnectState(getButtonMessage());
    const int generation = m_generation;
    std::optional<QString> serviceError;
    std::optional<std::string> failure;
    try {
        co_await RPCClient::instance().clearInactiveRoutes();
        if (stopping)
            co_await cleanHiddenRoutes();
        const std::vector<RouteKey> keys = m_selectedRouteKeys;
        for (RouteKey key : keys) {
            startDetached(
                startOrStop(screen, key, false, stopping ? RouteAction::stopOnly : RouteAction::startOnly),
                "Starting or stopping a selected platform route");
            co_await QCoro::sleepFor(Config::timings().multiRouteStagger);
            if (generation != m_generation)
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
        logger().error("Starting or stopping the selected platform routes failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
}

QCoro::Task<void> AnonymizationPlatformProvider::cleanHiddenRoutes()
{
    if (m_selectedRouteKeys.size() != m_routes.size())
        co_return;
    std::set<std::int64_t> linked;
    for (const auto &[key, entry] : m_routes) {
        if (entry.route)
            linked.insert(entry.route->id);
    }
    co_await m_startedRoutes.stopHidden(std::move(linked), "platform");
}

QCoro::Task<void> AnonymizationPlatformProvider::stopAllRoutes()
{
    std::vector<RouteKey> keys;
    for (const auto &[key, entry] : m_routes)
        keys.push_back(key);
    for (RouteKey key : keys) {
        const auto routeId = getRouteId(key);
        if (!routeId || getRouteStatusByKey(key) == UserRouteStatus::ROUTE_INACTIVE)
            continue;
        co_await RPCClient::instance().stopRoute(*routeId);
        const auto it = m_routes.find(key);
        if (it == m_routes.end())
            continue;
        it->second.route.reset();
        const ModifyPlatformRouteRequest change(key, it->second);
        co_await RPCClient::instance().setPlatformRoute(change);
    }
}

QCoro::Task<void> AnonymizationPlatformProvider::setAutoRetry(bool value)
{
    RPCClient &client = RPCClient::instance();
    m_autoRetry = value;
    if (!value) {
        // Auto retry never stays off with the kill switch on: the switch goes first.
        m_killSwitch = false;
        co_await client.setAutoRetryParams(retryParams(false, false), AutoRetrySettingType::killSwitchOnly);
    }
    co_await client.setAutoRetryParams(retryParams(value, false), AutoRetrySettingType::autoRetryOnly);
    notifyListeners();
}

QCoro::Task<void> AnonymizationPlatformProvider::setKillSwitch(bool value)
{
    m_killSwitch = value;
    co_await RPCClient::instance().setAutoRetryParams(retryParams(false, value),
                                                      AutoRetrySettingType::killSwitchOnly);
    notifyListeners();
}

QCoro::Task<void> AnonymizationPlatformProvider::onStatusChanged(std::optional<QuelvaneRoute> route)
{
    if (!route)
        co_return;
    std::optional<std::string> failure;
    try {
        // The service's copy, not ours: the event may come before the start linked the row.
        const auto stored = co_await RPCClient::instance().getPlatformRoute();
        const auto match = std::find_if(stored.begin(), stored.end(), [&route](const auto &item) {
            return item.second.route && item.second.route->id == route->id;
        });
        if (match != stored.end()) {
            const RouteKey key = match->first;
            QuelvanePlatformRouteConstraint entry = match->second;
            if (route->status == UserRouteStatus::ROUTE_INACTIVE)
                entry.route.reset();
            else
                entry.route = *route;
            m_routes.insert_or_assign(key, entry);
            endWaiting(std::to_string(key));
            notifyListeners();
            co_await saveRouteLocally(key, entry);
            co_return;
        }
        // Not stored yet: the row whose start is still being linked stops waiting all the same.
        for (const auto &[key, entry] : m_routes) {
            if (entry.route && entry.route->id == route->id && isRouteWaiting(key)) {
                endWaiting(std::to_string(key));
                notifyListeners();
                break;
            }
        }
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure)
        logger().error("Following the platform route " + std::to_string(route->id) + " failed: " + *failure);
}
