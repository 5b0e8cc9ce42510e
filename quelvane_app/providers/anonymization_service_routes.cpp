// Starting and stopping service routes, one or several, and following their statuses.
#include "quelvane_app/providers/anonymization_service_provider.h"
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
#include <QPointer>
#include <algorithm>
#include <set>

namespace {

// What a start sends: the row's hops and data source, never its stored refresh period or
// start-on-boot flag.
QuelvaneAnonServiceConstraint startRecord(const QuelvaneTenantAccess &service,
                                          const QuelvaneAnonServiceConstraint &entry)
{
    QuelvaneAnonServiceConstraint record;
    record.quelvaneServices = service;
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

// A route id the service answers for a start it could not make.
constexpr std::int64_t kNoRoute = -1;

} // namespace

QCoro::Task<void> AnonymizationServiceProvider::connectOrDisconnect(ServiceKey key, Screen caller,
                                                                    bool shouldCleanRoute)
{
    const QPointer<QWidget> screen(caller);
    co_await startOrStop(std::move(key), screen, shouldCleanRoute, RouteAction::toggle);
}

QCoro::Task<void> AnonymizationServiceProvider::startOrStop(ServiceKey key, Screen caller,
                                                            bool shouldCleanRoute, RouteAction action)
{
    const QPointer<QWidget> screen(caller);
    if (action == RouteAction::toggle && m_startPresses.swallowsRepeat("service route " + key))
        co_return;
    const QuelvaneAnonServiceConstraint *entry = route(key);
    if (!entry) {
        logger().warning("Service " + key + " is not in the table");
        co_return;
    }
    const QuelvaneTenantAccess service = entry->quelvaneServices;
    const std::map<std::string, QuelvaneRoute> running = GlobalProvider::instance().getServiceRoutes();
    const auto found = running.find(service.id);

    if (getRouteStatusByKey(key) == UserRouteStatus::ROUTE_INACTIVE) {
        // A row that waits for its first status is being started already.
        if (action == RouteAction::stopOnly || isRouteWaiting(key))
            co_return;
        if (action == RouteAction::toggle)
            m_startPresses.noteStart("service route " + key);
        std::optional<QString> serviceError;
        std::optional<std::string> failure;
        try {
            if (shouldCleanRoute)
                co_await RPCClient::instance().clearInactiveRoutes();
            co_await connectRoute(service, key, screen);
            if (const QuelvaneAnonServiceConstraint *started = route(key))
                co_await saveRouteLocally(key, *started);
        } catch (const QuelvaneSDKException &e) {
            serviceError = QString::fromStdString(e.message);
        } catch (const std::exception &e) {
            failure = e.what();
        }
        if (serviceError) {
            showAlert(screen, i18n::tr.error.error_message(*serviceError));
        } else if (failure) {
            logger().error("Starting service route " + key + " failed: " + *failure);
            showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
        }
    } else if (action != RouteAction::startOnly) {
        // The service's route for the service, else the one the row was linked to.
        std::optional<std::int64_t> routeId;
        if (found != running.end())
            routeId = found->second.id;
        else
            routeId = getRouteId(key);
        if (!routeId) {
            logger().warning("No route of service " + key + " to stop");
            showAlert(screen, i18n::tr.ornet.services.the_route_of_this_service_could_not_be_found());
        } else {
            co_await disconnectRoute(*routeId, key, screen);
        }
    }
    notifyListeners();
}

QCoro::Task<void> AnonymizationServiceProvider::connectRoute(QuelvaneTenantAccess service, ServiceKey key,
                                                             Screen caller)
{
    const QPointer<QWidget> screen(caller);
    RPCClient &client = RPCClient::instance();
    GlobalProvider &global = GlobalProvider::instance();
    beginWaiting(service.id);

    std::optional<QString> serviceError;
    std::optional<std::string> failure;
    try {
        co_await client.saveApplicationMode(ApplicationMode::anonymisationServices);
        global.setApplicationMode(ApplicationMode::anonymisationServices);
        global.notifyListeners();

        // The start uses the hops the service stores, when it stores any.
        const auto stored = co_await client.getAPServiceRoute();
        QuelvaneAnonServiceConstraint *entry = mutableRoute(key);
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
            endWaiting(service.id);
            notifyListeners();
            co_return;
        }
        co_await client.setConnectionSettings(connSettings(m_autoRetry, m_killSwitch));

        entry = mutableRoute(key);
        if (!entry)
            throw std::runtime_error("the service left the table");
        const QuelvaneAnonServiceConstraint toStart = startRecord(service, *entry);
        const RouteStartResponse answer = co_await client.startTunnelRouteWithConstraints(toStart);
        logger().debug("routeInfo = " + answer.toJson().dump());
        if (answer.routeId == kNoRoute)
            throw std::runtime_error("the service answered no route");
        m_startedRoutes.add(answer.routeId);
        global.mutableRouteTable().put(answer.routeId, pendingTunnelRoute(answer.routeId, service));
        global.notifyListeners();
        // Linked whether or not the screen is still shown: an unlinked route could not be stopped
        // from its row.
        co_await updateRouteDetails(answer.routeId, key, screen);
        notifyListeners();
    } catch (const QuelvaneSDKException &e) {
        serviceError = QString::fromStdString(e.message);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (serviceError) {
        showAlert(screen, i18n::tr.error.error_message(*serviceError));
    } else if (failure) {
        logger().error("Starting service route " + key + " failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    if (serviceError || failure)
        endWaiting(service.id);
    notifyListeners();
}

QCoro::Task<void> AnonymizationServiceProvider::updateRouteDetails(std::int64_t routeId, ServiceKey key,
                                                                   Screen caller)
{
    const QPointer<QWidget> screen(caller);
    std::optional<std::string> failure;
    try {
        const QuelvaneAnonServiceConstraint *found = route(key);
        if (!found)
            co_return;
        QuelvaneAnonServiceConstraint entry = *found;
        entry.route = pendingTunnelRoute(routeId, entry.quelvaneServices);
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

QCoro::Task<void> AnonymizationServiceProvider::disconnectRoute(std::int64_t routeId, ServiceKey key,
                                                                Screen caller)
{
    const QPointer<QWidget> screen(caller);
    std::optional<std::string> failure;
    try {
        co_await RPCClient::instance().stopRoute(routeId);
        if (const QuelvaneAnonServiceConstraint *entry = route(key))
            co_await saveRouteLocally(key, *entry);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        logger().error("Stopping service route " + key + " failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    notifyListeners();
}

QCoro::Task<void> AnonymizationServiceProvider::connectOrDisconnectMutlipleRoutes(Screen caller)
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
        const std::vector<ServiceKey> keys = m_selectedRouteKeys;
        for (const ServiceKey &key : keys) {
            startDetached(
                startOrStop(key, screen, false, stopping ? RouteAction::stopOnly : RouteAction::startOnly),
                "Starting or stopping a selected service route");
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
        logger().error("Starting or stopping the selected service routes failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
}

QCoro::Task<void> AnonymizationServiceProvider::cleanHiddenRoutes()
{
    std::set<std::int64_t> linked;
    for (const auto &[key, entry] : m_routes) {
        if (entry.route)
            linked.insert(entry.route->id);
    }
    co_await m_startedRoutes.stopHidden(std::move(linked), "service");
}

QCoro::Task<void> AnonymizationServiceProvider::stopAllRoutes()
{
    std::vector<ServiceKey> keys;
    for (const auto &[key, entry] : m_routes)
        keys.push_back(key);
    for (const ServiceKey &key : keys) {
        const auto routeId = getRouteId(key);
        if (!routeId || getRouteStatusByKey(key) == UserRouteStatus::ROUTE_INACTIVE)
            continue;
        co_await RPCClient::instance().stopRoutes(*routeId);
        QuelvaneAnonServiceConstraint *entry = mutableRoute(key);
        if (!entry)
            continue;
        entry->route.reset();
        co_await saveRouteLocally(key, *entry);
    }
}

QCoro::Task<void> AnonymizationServiceProvider::setAutoRetry(bool value)
{
    RPCClient &client = RPCClient::instance();
    m_autoRetry = value;
    if (!value) {
        // Auto retry never stays off with the kill switch on: the switch goes first.
        m_killSwitch = false;
        co_await client.setAPServiceAutoRetryParams(retryParams(false, false),
                                                    AutoRetrySettingType::killSwitchOnly);
    }
    co_await client.setAPServiceAutoRetryParams(retryParams(value, false),
                                                AutoRetrySettingType::autoRetryOnly);
    notifyListeners();
}

QCoro::Task<void> AnonymizationServiceProvider::onStatusChanged(std::optional<QuelvaneRoute> event)
{
    if (!event)
        co_return;
    const QuelvaneRoute changed = *event;
    std::optional<std::string> failure;
    try {
        // The service's copy first: the event may come before the start linked the row here.
        const auto stored = co_await RPCClient::instance().getAPServiceRoute();
        std::optional<ServiceKey> key;
        for (const auto &[storedKey, entry] : stored) {
            if (entry.route && entry.route->id == changed.id) {
                key = storedKey;
                break;
            }
        }
        if (!key) {
            for (const auto &[rowKey, entry] : m_routes) {
                if (entry.route && entry.route->id == changed.id) {
                    key = rowKey;
                    break;
                }
            }
        }
        if (key)
            endWaiting(*key);
        if (QuelvaneAnonServiceConstraint *entry = key ? mutableRoute(*key) : nullptr) {
            if (changed.status == UserRouteStatus::ROUTE_INACTIVE) {
                entry->route.reset();
            } else {
                entry->route = changed;
                entry->route->mode = QuelvaneMode::tunnel;
            }
        }
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure)
        logger().error("Following the service route " + std::to_string(changed.id) + " failed: " + *failure);
    if (changed.service)
        endWaiting(changed.service->id);
    notifyListeners();
}
