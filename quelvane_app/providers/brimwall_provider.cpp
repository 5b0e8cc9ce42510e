/*
 * Runs the gateway feature: the choice of interfaces and hops, and the switching of traffic
 * capture and its route. m_definition is the record sent to the service; m_routeConstraint,
 * m_selectedDataSource and m_routerTraffic are working copies that the setters change along with
 * it. A press goes through connectOrDisconnect to switchOn, which turns capture on, asks for a
 * route and then links it, or to switchOff, which takes both down. The linked id leads to the
 * route's status in the global table. fetchRouteConstraints has to run before settings are
 * changed, or a save sends defaults over the stored definition.
 */
#include "quelvane_app/providers/brimwall_provider.h"

#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/fetch_with_retry.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_app/providers/route_start_records.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"
#include "quelvane_shared/data_sources.h"
#include "quelvane_shared/exceptions.h"

#include <QPointer>
#include <algorithm>

namespace {

// The service's names in picking order: interfaces of a better kind first, the service's order
// among equals, without the local traffic capture (the router-traffic switch stands for it).
std::vector<std::string> interfacesInPickingOrder(std::vector<std::string> names)
{
    // Erasing the end iterator is undefined, so the name is removed only when it was found.
    if (const auto local = std::find(names.begin(), names.end(), kLocalTrafficCapture); local != names.end())
        names.erase(local);
    // A lower priority value sorts first, and the stable sort keeps equals in place: names b, a, c
    // with priorities 2, 1, 2 come out as a, b, c.
    std::stable_sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        return getInterfacePriority(dataSourceStringToDisplay(a)) <
               getInterfacePriority(dataSourceStringToDisplay(b));
    });
    return names;
}

// Takes the definition by value: callers that do not wait may not keep theirs alive.
QCoro::Task<void> storeDefinition(BrimwallRouteConstraint definition)
{
    co_await RPCClient::instance().setBrimwallRoute(definition);
}

} // namespace

BrimwallProvider &BrimwallProvider::instance()
{
    static BrimwallProvider provider;
    return provider;
}

BrimwallProvider::BrimwallProvider() = default;

// --- reading ---

UserRouteStatus BrimwallProvider::getRouteStatus() const
{
    // The definition supplies only the id; the status comes from the table. No linked route, or a
    // linked one the table does not list, both count as inactive, and connectOrDisconnect then
    // takes the next press as a start.
    if (!m_definition.quelvaneRoute)
        return UserRouteStatus::ROUTE_INACTIVE;
    const QuelvaneRoute *listed =
        GlobalProvider::instance().routeTable().find(m_definition.quelvaneRoute->id);
    return listed ? listed->status : UserRouteStatus::ROUTE_INACTIVE;
}

std::optional<std::string> BrimwallProvider::getConnectedNodeIP(NodeRole role) const
{
    if (!m_definition.quelvaneRoute)
        return std::nullopt;
    // The table's copy is the one the service's events keep current.
    const QuelvaneRoute *listed =
        GlobalProvider::instance().routeTable().find(m_definition.quelvaneRoute->id);
    return listed ? listed->hopAddress(role) : std::nullopt;
}

std::vector<std::string> BrimwallProvider::captureList() const
{
    // Gives none, one or two entries, the chosen interface before the router traffic. An empty
    // list is possible and is sent to the service as it is by setBrimwallMode.
    std::vector<std::string> sources;
    if (!m_selectedDataSource.empty())
        sources.push_back(m_selectedDataSource);
    if (m_routerTraffic)
        sources.emplace_back(kLocalTrafficCapture);
    return sources;
}

// --- data ---

QCoro::Task<void> BrimwallProvider::fetchData()
{
    notifyListeners();
    // Named: GCC 12 copies a temporary argument into the coroutine bitwise and may destroy it twice.
    SingleFlight::Work work = [this](SingleFlight::Ticket ticket) { return fetchPasses(std::move(ticket)); };
    co_await m_fetch.run(std::move(work));
}

QCoro::Task<void> BrimwallProvider::fetchPasses(SingleFlight::Ticket ticket)
{
    std::function<QCoro::Task<void>()> attempt = [this, ticket]() -> QCoro::Task<void> {
        std::vector<std::string> names = co_await RPCClient::instance().getDataSources();
        co_await InvisibleAccessProvider::instance().fetchData();
        // Tested after both waits, because reset() may have cancelled the fetch meanwhile; an
        // outdated attempt must not refill the list that reset() cleared.
        if (!m_fetch.isCurrent(ticket))
            co_return;
        m_dataSources = interfacesInPickingOrder(std::move(names));
        notifyListeners();
    };
    co_await fetchWithRetryOrFailure(m_fetch, ticket, std::move(attempt));
}

QCoro::Task<void> BrimwallProvider::fetchRouteConstraints()
{
    notifyListeners();
    std::optional<std::string> failure;
    try {
        const std::optional<BrimwallRouteConstraint> stored =
            co_await RPCClient::instance().getBrimwallRoute();
        // When the service stores nothing, the values in memory stay. A stored definition without
        // hops gives a default hop set, so hops from an earlier definition do not linger in the
        // working copy.
        if (stored) {
            m_definition = *stored;
            m_selectedDataSource = stored->dataSource;
            m_routerTraffic = stored->isRoutertrafficEnabled;
            m_routeConstraint = stored->quelvaneRouteConstraint.value_or(QuelvaneRouteConstraint());
        }
        loadPreferences();
        notifyListeners();
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure)
        logger().error("Unexpected exception: " + *failure);
}

void BrimwallProvider::loadPreferences()
{
    m_autoRetry = QuelvanePreferences::getAutoReconnect();
    m_killSwitch = QuelvanePreferences::getKillSwitch();
}

// --- changing the definition ---

QCoro::Task<void> BrimwallProvider::setNodeConstraint(NodeRole role, QuelvaneNodeConstraint choice)
{
    // Both copies have to change: switchOn checks and starts from m_routeConstraint, while saving
    // sends m_definition. The listeners see the choice before the service has stored it.
    m_routeConstraint.hop(role) = choice;
    m_definition.quelvaneRouteConstraint = m_routeConstraint;
    notifyListeners();
    co_await saveRouteLocally();
}

void BrimwallProvider::setDataSourceConstarint(const std::string &name)
{
    m_selectedDataSource = name;
    m_definition.dataSource = name;
    notifyListeners();
    // This setter is no coroutine, so it returns before the save ends. The coroutine owns a copy
    // of the definition, and a later change to m_definition does not alter what this save sends.
    startDetached(storeDefinition(m_definition), "Saving the gateway's interface");
}

void BrimwallProvider::setRouterTrafficCapture(bool value)
{
    m_routerTraffic = value;
    m_definition.isRoutertrafficEnabled = value;
    notifyListeners();
    startDetached(storeDefinition(m_definition), "Saving the gateway's router traffic");
}

QCoro::Task<void> BrimwallProvider::setStartOnBoot(bool value)
{
    m_definition.startOnBoot = value;
    notifyListeners();
    co_await saveRouteLocally();
}

QCoro::Task<void> BrimwallProvider::saveRouteLocally()
{
    // Despite the method's name the definition goes to the service. An exception skips the
    // notification below and reaches the caller, which is why updateRouteDetails and switchOff
    // catch it themselves.
    co_await storeDefinition(m_definition);
    notifyListeners();
}

void BrimwallProvider::setAutoRetry(bool value)
{
    m_autoRetry = value;
    // Switching auto retry off takes the kill switch with it, in memory and in the preferences.
    // Switching it on leaves the kill switch as it was.
    if (!value) {
        // The kill switch never stays on without auto retry.
        m_killSwitch = false;
        QuelvanePreferences::setKillSwitch(false);
    }
    QuelvanePreferences::setAutoReconnect(value);
    notifyListeners();
}

void BrimwallProvider::setKillSwitch(bool value)
{
    m_killSwitch = value;
    QuelvanePreferences::setKillSwitch(value);
    notifyListeners();
}

void BrimwallProvider::applyPlanLimits()
{
    // The memory copies are cleared along with the preferences because switchOn builds its
    // connection settings from the memory copies.
    m_autoRetry = false;
    m_killSwitch = false;
    QuelvanePreferences::clearRouteSwitches();
}

// --- switching ---

QCoro::Task<void> BrimwallProvider::connectOrDisconnect(Screen caller)
{
    // A second press while the first one still runs would start a second route and leave the
    // first one running with nothing linked to it.
    if (m_switching || m_startPresses.swallowsRepeat())
        co_return;
    // A QPointer becomes null when the widget is destroyed, which can happen during the waits
    // below; a plain pointer would dangle.
    const QPointer<QWidget> screen(caller);
    // Set before the first wait, so a second press that arrives while this one is suspended is
    // turned away above. AppRouterProvider also reads the switching state to keep the user on the
    // screen.
    m_switching = true;
    notifyListeners();
    // Everything but inactive counts as on, so a press while the route is still connecting stops
    // it.
    if (getRouteStatus() == UserRouteStatus::ROUTE_INACTIVE) {
        m_startPresses.noteStart();
        co_await switchOn(screen);
    } else {
        co_await switchOff(screen);
    }
    // Reached after failed service calls too, because switchOn and switchOff catch std::exception
    // around them and return normally. If one escaped, the flag would stay set and block later
    // presses.
    m_switching = false;
    notifyListeners();
}

QCoro::Task<void> BrimwallProvider::switchOn(Screen caller)
{
    const QPointer<QWidget> screen(caller);
    RPCClient &client = RPCClient::instance();
    GlobalProvider &global = GlobalProvider::instance();
    // Failures are carried out of the try block in these two, because C++ allows no co_await
    // inside a catch handler and the clean-up after a failed start has to wait for the service.
    std::optional<QString> serviceError;
    std::optional<std::string> failure;
    bool routeAsked = false;
    try {
        // The service is told first, so a failed save leaves the global mode unchanged.
        // AppRouterProvider compares that mode when it decides whether the screen may be left.
        co_await client.saveApplicationMode(ApplicationMode::brimwall);
        global.setApplicationMode(ApplicationMode::brimwall);
        global.notifyListeners();
        if (m_routeConstraint.hasDuplicatedNodes()) {
            showAlert(screen, i18n::tr.error.error_you_have_duplicated_nodes());
            co_return;
        }
        notifyListeners();
        co_await client.setConnectionSettings(connSettings(m_autoRetry, m_killSwitch));
        co_await setBrimwallMode(screen);
        // The service refused to capture (nothing chosen), or the attempt failed and was reported.
        if (!m_modeOn)
            co_return;
        // The start uses the hops the service stores, when it stores any.
        const std::optional<BrimwallRouteConstraint> stored = co_await client.getBrimwallRoute();
        if (stored && stored->quelvaneRouteConstraint)
            m_routeConstraint = *stored->quelvaneRouteConstraint;
        // The definition takes over the hops the start uses, so that updateRouteDetails stores the
        // same ones together with the link.
        m_definition.quelvaneRouteConstraint = m_routeConstraint;

        // Set before the request, so a start that throws already counts as asked. The clean-up at
        // the end then switches capture off if the definition links no route.
        routeAsked = true;
        const RouteStartResponse answer = co_await client.startPrivacyRoute(m_routeConstraint);
        logger().debug("routeInfo = " + answer.toJson().dump());
        logger().info("Brimwall started");
        // The pending entry goes into the table before the route is linked. Without it
        // getRouteStatus would find the id unlisted and answer inactive until an event brought the
        // route in.
        global.mutableRouteTable().put(answer.routeId, pendingPrivacyRoute(answer.routeId));
        global.notifyListeners();
        // Linked whether or not the screen is still shown: an unlinked route could not be stopped
        // from the screen.
        co_await updateRouteDetails(screen, answer.routeId);
    } catch (const QuelvaneSDKException &e) {
        serviceError = QString::fromStdString(e.message);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (serviceError) {
        logger().error("Starting Brimwall failed: " + serviceError->toStdString());
        showAlert(screen, i18n::tr.error.error_message(*serviceError));
    } else if (failure) {
        logger().error("Starting Brimwall failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    // A gateway that captures traffic no route carries is switched off again.
    if ((serviceError || failure) && routeAsked && m_modeOn && !m_definition.quelvaneRoute)
        co_await stopModeAfterFailedStart();
    notifyListeners();
}

QCoro::Task<void> BrimwallProvider::stopModeAfterFailedStart()
{
    std::optional<std::string> failure;
    try {
        const bool stopped = co_await RPCClient::instance().setStopBrimwallMode();
        // If the service answers false, or the request throws, m_modeOn stays true, since the
        // gateway may still be capturing. The user gets no second alert, as switchOn has already
        // shown one.
        m_modeOn = !stopped;
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure)
        logger().error("Switching the gateway mode off after a failed start failed: " + *failure);
}

QCoro::Task<void> BrimwallProvider::setBrimwallMode(Screen caller)
{
    const QPointer<QWidget> screen(caller);
    const std::vector<std::string> sources = captureList();
    // Cleared first so that an exception leaves it false. switchOn learns the outcome from this
    // field alone, as the method returns nothing and handles its own failures.
    m_modeOn = false;
    std::optional<QString> serviceError;
    std::optional<std::string> failure;
    try {
        // The count has to match the list: an interface plus router traffic sends 2 with two
        // names, and nothing chosen sends 0 with an empty list.
        const auto count = static_cast<std::int64_t>(sources.size());
        m_modeOn = co_await RPCClient::instance().setstartBrimwallWithDataSources(count, sources);
    } catch (const QuelvaneSDKException &e) {
        serviceError = QString::fromStdString(e.message);
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (serviceError) {
        logger().error("Switching the gateway mode on failed: " + serviceError->toStdString());
        showAlert(screen, i18n::tr.error.error_message(*serviceError));
    } else if (failure) {
        logger().error("Switching the gateway mode on failed: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
}

QCoro::Task<void> BrimwallProvider::updateRouteDetails(Screen caller, std::int64_t routeId)
{
    const QPointer<QWidget> screen(caller);
    // Linked before saving, so a failed save still leaves the id in memory for switchOff. The
    // save's exception is handled here, so switchOn does not treat a route that has started as a
    // failed start.
    m_definition.quelvaneRoute = pendingPrivacyRoute(routeId);
    std::optional<std::string> failure;
    try {
        co_await saveRouteLocally();
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure) {
        logger().error("Exception on updating brimwall: " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    notifyListeners();
}

QCoro::Task<void> BrimwallProvider::switchOff(Screen caller)
{
    const QPointer<QWidget> screen(caller);
    RPCClient &client = RPCClient::instance();
    notifyListeners();
    // Each step runs whatever the one before did: the gateway must never stay on because its
    // route could not be stopped.
    std::optional<std::string> failure;
    const std::int64_t routeId = m_definition.quelvaneRoute ? m_definition.quelvaneRoute->id : -1;
    try {
        co_await client.stopRoutes(routeId);
    } catch (const std::exception &e) {
        failure = std::string("stopping the route: ") + e.what();
    }
    // Cleared before saveRouteLocally, so that the definition stored below no longer links the
    // route.
    m_definition.quelvaneRoute.reset();
    try {
        // The service answers whether it switched the mode off.
        const bool stopped = co_await client.setStopBrimwallMode();
        m_modeOn = !stopped;
    } catch (const std::exception &e) {
        failure = std::string("switching the gateway mode off: ") + e.what();
    }
    logger().info("Brimwall stopped");
    try {
        co_await saveRouteLocally();
    } catch (const std::exception &e) {
        failure = std::string("saving the definition: ") + e.what();
    }
    // One alert covers all three steps, and the log names the last step that failed.
    if (failure) {
        logger().error("Stopping Brimwall failed at " + *failure);
        showAlert(screen, i18n::tr.error.unknown_error_please_try_again());
    }
    notifyListeners();
}

QCoro::Task<void> BrimwallProvider::onStatusChanged(std::optional<QuelvaneRoute> event)
{
    if (!event)
        co_return;
    // The stored definition read below only has to exist; its contents are not taken over. The ids
    // are compared after that wait, so a route that switchOff unlinked meanwhile is not linked
    // again by a late event.
    const QuelvaneRoute changed = *event;
    std::optional<std::string> failure;
    try {
        const std::optional<BrimwallRouteConstraint> stored =
            co_await RPCClient::instance().getBrimwallRoute();
        // Only the definition's own route: other routes' events say nothing about the gateway.
        if (stored && m_definition.quelvaneRoute && m_definition.quelvaneRoute->id == changed.id)
            m_definition.quelvaneRoute = changed;
    } catch (const std::exception &e) {
        failure = e.what();
    }
    if (failure)
        logger().error("Following the Brimwall route " + std::to_string(changed.id) + " failed: " + *failure);
    notifyListeners();
}

void BrimwallProvider::clearReadyState()
{
    loadPreferences();
    InvisibleAccessProvider &access = InvisibleAccessProvider::instance();
    // The call flips the setting, so without this test it would open the custom nodes when they
    // are hidden.
    if (access.showCustomNodes())
        access.toggleCustomNodes();
    notifyListeners();
}

void BrimwallProvider::reset()
{
    FeatureProvider::reset();
    // Cancelled before the fields are cleared, so that a fetch still waiting finds its ticket
    // outdated. The resets here touch memory only: the preferences and the definition at the
    // service are not rewritten by them.
    m_fetch.cancel();
    m_dataSources.clear();
    m_selectedDataSource.clear();
    m_routerTraffic = false;
    m_modeOn = false;
    m_autoRetry = false;
    m_killSwitch = false;
    m_switching = false;
    m_routeConstraint = QuelvaneRouteConstraint();
    m_definition = BrimwallRouteConstraint();
}

#include "moc_brimwall_provider.cpp"
