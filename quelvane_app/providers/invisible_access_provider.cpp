/*
 * Mirrors the service's node pool, stored route constraint and retry flags for the views, and
 * starts or stops the privacy route. fetchData reads all of them over RPC and replaces the local
 * copies together, while the setters change the local copy and send the change to the service. The
 * route's status is not stored here: it is looked up in GlobalProvider's route table, which
 * startRoute also fills with a pending entry once the service accepts a start. A start holds a
 * waiting flag until a status event, a refusal or the status timer ends it. Views learn of changes
 * through notifyListeners.
 */
#include "quelvane_app/providers/invisible_access_provider.h"

#include "quelvane_app/providers/detached.h"
#include "quelvane_app/providers/global_provider.h"
#include "quelvane_app/providers/route_start_records.h"
#include "quelvane_app/rpc_client/access_route_start.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/utils/show_alert.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"
#include "quelvane_models/quelvane_node_pool.h"
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/quelvane_preferences.h"

#include <QWidget>
#include <algorithm>
#include <unordered_set>
#include <utility>

namespace {

constexpr int kMapWidthThreshold = 800;
constexpr QSize kWithoutMap{600, 720};
constexpr QSize kWithMap{1200, 720};

// Distinct values in order of first appearance.
template <typename Field>
std::vector<std::string> distinct(const std::vector<QuelvaneNode> &nodes, Field field)
{
    std::vector<std::string> out;
    std::unordered_set<std::string> seen;
    for (const QuelvaneNode &node : nodes) {
        const std::string &value = node.*field;
        // insert().second is true just for a value not seen before, so nodes in DE, FR, DE give
        // DE, FR. The set answers the lookup and the vector keeps the order.
        if (seen.insert(value).second)
            out.push_back(value);
    }
    return out;
}

// Takes the constraint by value: callers that do not wait may not keep theirs alive.
QCoro::Task<void> storeAccessRoute(QuelvaneRouteConstraint constraint)
{
    co_await RPCClient::instance().setAccessRoute(SetPlatformConstraintCommand::add, constraint);
}

} // namespace

InvisibleAccessProvider &InvisibleAccessProvider::instance()
{
    static InvisibleAccessProvider provider;
    return provider;
}

InvisibleAccessProvider::InvisibleAccessProvider()
{
    // The timer is the fallback end of the waiting state, for a start that no status event
    // follows. onStatusChanged stops it when an event comes first.
    m_statusTimer.setSingleShot(true);
    connect(&m_statusTimer, &QTimer::timeout, this, [this] {
        if (m_waitingToConnect) {
            m_waitingToConnect = false;
            notifyListeners();
        }
    });
    GlobalProvider &global = GlobalProvider::instance();
    // The slot takes the route and drops the signal's toldAlready argument. A loss first recorded
    // as serviceLost therefore becomes routeEnded once the route is known to have ended.
    connect(&global, &GlobalProvider::routeEndedUnasked, this, [this](const QuelvaneRoute &route) {
        if (GlobalProvider::isPrivacyRoute(route))
            noteProtectionLoss(ProtectionLoss::routeEnded);
    });
    // Emitted while the route table still holds what ran when the link went.
    connect(&global, &GlobalProvider::protectionInDoubt, this, [this] {
        const auto route = GlobalProvider::instance().getPrivacyRoute();
        // The signal concerns any route of the user, so a service route alone can raise it. The
        // loss is noted just when the privacy route itself was running.
        if (route && GlobalProvider::isRunning(route->status))
            noteProtectionLoss(ProtectionLoss::serviceLost);
    });
}

void InvisibleAccessProvider::noteProtectionLoss(ProtectionLoss loss)
{
    m_protectionLoss = loss;
    notifyListeners();
}

UserRouteStatus InvisibleAccessProvider::status() const
{
    const auto route = GlobalProvider::instance().getPrivacyRoute();
    return route ? route->status : UserRouteStatus::ROUTE_INACTIVE;
}

const std::vector<QuelvaneNode> &InvisibleAccessProvider::getNodePool(NodeRole role) const
{
    // The reference leads into a member that the next applyFetched overwrites. Copy the pool if it
    // must stay the same across a co_await; the country and continent getters work alike.
    return m_nodePools[roleIndex(role)];
}

const std::vector<std::string> &InvisibleAccessProvider::getCountryPool(NodeRole role) const
{
    return m_countryPools[roleIndex(role)];
}

const std::vector<std::string> &InvisibleAccessProvider::getContinentPool(NodeRole role) const
{
    return m_continentPools[roleIndex(role)];
}

QuelvaneNode InvisibleAccessProvider::getNodeByIP(const std::string &address) const
{
    const auto it = std::find_if(m_allNodes.begin(), m_allNodes.end(),
                                 [&](const QuelvaneNode &node) { return node.address == address; });
    return it != m_allNodes.end() ? *it : QuelvaneNode::emptyNode(address);
}

std::optional<std::string> InvisibleAccessProvider::getConnectedNodeIP(NodeRole role) const
{
    const GlobalProvider &global = GlobalProvider::instance();
    if (global.platformRouteStarted())
        return std::nullopt;
    const auto route = global.getPrivacyRoute();
    if (!route)
        return std::nullopt;
    return route->hopAddress(role);
}

std::optional<NodeRole> InvisibleAccessProvider::getNodeRole(const QuelvaneNode &node) const
{
    // The master is tested before the slave, as the map has always labelled them.
    static constexpr std::array<NodeRole, 5> kOrder = {NodeRole::pu1, NodeRole::pu2, NodeRole::master,
                                                       NodeRole::slave, NodeRole::holo};
    const auto route = GlobalProvider::instance().getPrivacyRoute();
    // Role order decides before pinned or running does: a node that runs as pu1 and is pinned as
    // holo is reported as pu1. Within one role the pinned address is compared first.
    for (NodeRole role : kOrder) {
        const auto &pinned = m_routeConstraint.hop(role).ip;
        if (pinned && *pinned == node.address)
            return role;
        if (route) {
            const auto &running = route->hopAddress(role);
            if (running && *running == node.address)
                return role;
        }
    }
    return std::nullopt;
}

bool InvisibleAccessProvider::screenBigEnoughForMap(const QWidget *screen)
{
    const QWidget *window = screen ? screen->window() : nullptr;
    // The bound is exclusive: a window 800 wide is too small, one 801 wide is enough. Without a
    // widget the answer is false.
    return window && window->width() > kMapWidthThreshold;
}

QCoro::Task<void> InvisibleAccessProvider::fetchData()
{
    // Named: GCC 12 copies a temporary argument into the coroutine bitwise and may destroy it twice.
    SingleFlight::Work work = [this](SingleFlight::Ticket ticket) {
        return fetchFromService(std::move(ticket));
    };
    co_await m_fetch.run(std::move(work));
}

QCoro::Task<void> InvisibleAccessProvider::fetchFromService(SingleFlight::Ticket ticket)
{
    RPCClient &client = RPCClient::instance();
    // The three answers are collected in locals and no member is written until the last one has
    // arrived. A throw from any of these awaits thus leaves the previous state whole instead of
    // mixing new nodes with old flags.
    const QuelvaneNodePool pool = co_await client.getNodePool();

    const auto stored = co_await getQuelvaneRouteConstraint();
    const AutoRetryParams params = co_await client.getInvAccessAutoRetryParams();

    if (!m_fetch.isCurrent(ticket))
        co_return; // reset meanwhile: what the service said belongs to a past state
    applyFetched(pool, stored, params);
    notifyListeners();
}

void InvisibleAccessProvider::applyFetched(const QuelvaneNodePool &pool,
                                           const std::optional<QuelvaneRouteConstraint> &stored,
                                           const AutoRetryParams &params)
{
    // The node pools must be filled before the second loop, which derives each role's country and
    // continent lists from them.
    for (NodeRole role : kAllNodeRoles)
        m_nodePools[roleIndex(role)] = pool.candidatesFor(role);
    m_allNodes = pool.allNodes();
    for (NodeRole role : kAllNodeRoles) {
        m_countryPools[roleIndex(role)] = distinct(m_nodePools[roleIndex(role)], &QuelvaneNode::country);
        m_continentPools[roleIndex(role)] = distinct(m_nodePools[roleIndex(role)], &QuelvaneNode::continent);
    }
    // When the service has nothing stored, a default constraint takes the place of whatever hops
    // were chosen locally.
    m_routeConstraint = stored.value_or(QuelvaneRouteConstraint());
    m_autoRetry = params.autoRetry;
    m_killSwitch = params.killSwitch;
}

QCoro::Task<std::optional<QuelvaneRouteConstraint>> InvisibleAccessProvider::getQuelvaneRouteConstraint()
{
    co_return co_await RPCClient::instance().getAccessRoute();
}

void InvisibleAccessProvider::setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice)
{
    m_routeConstraint.hop(role) = choice;
    // The coroutine takes its arguments by value, so it owns the choice and a snapshot of the
    // constraint that already contains it. That snapshot is what gets sent if the service has no
    // stored constraint yet.
    startDetached(saveSelectedItem(role, choice, m_routeConstraint), "Saving the hop choice");
    notifyListeners();
}

QCoro::Task<void> InvisibleAccessProvider::saveSelectedItem(NodeRole role, QuelvaneNodeConstraint choice,
                                                            QuelvaneRouteConstraint constraint)
{
    const auto stored = co_await getQuelvaneRouteConstraint();
    if (stored) {
        // The service's stored constraint gains exactly the one changed hop; other local hop
        // choices give way to the stored ones. The start-on-boot flag stays local.
        for (NodeRole each : kAllNodeRoles)
            m_routeConstraint.hop(each) = stored->hop(each);
        // Example: the service stores pu1 = A and holo = B, the local copy has holo = C, and the
        // user picks D for slave. The loop restores holo = B, this line sets slave = D, and A, B
        // and D are sent.
        m_routeConstraint.hop(role) = mergeNode(stored->hop(role), choice);
        constraint = m_routeConstraint;
    }
    co_await storeAccessRoute(std::move(constraint));
}

QuelvaneNodeConstraint InvisibleAccessProvider::mergeNode(const QuelvaneNodeConstraint &,
                                                          const QuelvaneNodeConstraint &chosen)
{
    // The stored hop plays no part: the new choice replaces it whole, so no field of the old pin
    // lingers.
    return chosen;
}

void InvisibleAccessProvider::setStartOnBoot(bool value)
{
    m_routeConstraint.startOnBoot = value;
    notifyListeners();
    startDetached(storeAccessRoute(m_routeConstraint), "Saving start on boot");
}

QCoro::Task<void> InvisibleAccessProvider::setAutoRetry(bool value)
{
    RPCClient &client = RPCClient::instance();
    // Set before the first await, so a start pressed while the service is still answering already
    // uses the new value.
    m_autoRetry = value;
    if (!value) {
        // Auto retry never stays off with the kill switch on: the switch goes first.
        m_killSwitch = false;
        co_await client.setInvAccessAutoRetryParams(retryParams(false, false),
                                                    AutoRetrySettingType::killSwitchOnly);
    }
    // Turning auto retry off sends two calls, first as killSwitchOnly and then as autoRetryOnly,
    // both with (false, false). Turning it on sends just this one, with (true, false), and leaves
    // m_killSwitch as it is.
    co_await client.setInvAccessAutoRetryParams(retryParams(value, false),
                                                AutoRetrySettingType::autoRetryOnly);
    notifyListeners();
}

QCoro::Task<void> InvisibleAccessProvider::setKillSwitch(bool value)
{
    m_killSwitch = value;
    co_await RPCClient::instance().setInvAccessAutoRetryParams(retryParams(false, value),
                                                               AutoRetrySettingType::killSwitchOnly);
    notifyListeners();
}

void InvisibleAccessProvider::applyPlanLimits()
{
    m_autoRetry = false;
    m_killSwitch = false;
    QuelvanePreferences::clearRouteSwitches();
}

QCoro::Task<void> InvisibleAccessProvider::connectOrDisconnect(QWidget *screen)
{
    // This test comes before anything else so that a swallowed press has no effect at all, not
    // even clearing a recorded loss. Without it, the second press of a double click could find the
    // route pending and take the stop branch below.
    if (m_startPresses.swallowsRepeat())
        co_return;
    // The user acts on the route now: an earlier loss is no longer news.
    if (std::exchange(m_protectionLoss, ProtectionLoss::none) != ProtectionLoss::none)
        notifyListeners();
    if (status() == UserRouteStatus::ROUTE_INACTIVE) {
        // Noted before the await, because a second press can arrive while startRoute is suspended.
        m_startPresses.noteStart();
        co_await startRoute(screen);
        co_return;
    }
    // Any status other than ROUTE_INACTIVE leads here, a pending start or a reconnection included,
    // and service routes are stopped along with the privacy route.
    co_await RPCClient::instance().stopAllRoutes();
    notifyListeners();
    notifyListeners();
}

QCoro::Task<void> InvisibleAccessProvider::startRoute(QWidget *screen)
{
    // The flag is raised before the first suspension, and the timer bounds how long it can last if
    // nothing else ends it.
    m_waitingToConnect = true;
    startStatusTimer();

    AccessRouteStart start;
    // The start works on copies of the constraint and switches taken here, so edits made while it
    // runs do not reach them. The two callbacks carry its progress back: one records the saved
    // mode, the other replaces the local constraint with the stored one.
    start.held = m_routeConstraint;
    start.switches = retryParams(m_autoRetry, m_killSwitch);
    start.modeSaved = [this] {
        GlobalProvider::instance().setApplicationMode(ApplicationMode::invisibleAccess);
        notifyListeners();
    };
    start.storedRead = [this](const QuelvaneRouteConstraint &stored) { m_routeConstraint = stored; };
    const AccessRouteStartOutcome outcome = co_await startAccessRoute(RPCClient::instance(), start);
    switch (outcome.result) {
    case AccessRouteStartOutcome::Result::duplicatedNodes:
        // Stays waiting until the status timer ends it, so a second press cannot follow at once.
        showAlert(screen, i18n::tr.error.error_you_have_duplicated_nodes());
        break;
    case AccessRouteStartOutcome::Result::refused:
        showAlert(screen, i18n::tr.error.error_message(QString::fromStdString(outcome.refusal)));
        stopWaiting();
        break;
    case AccessRouteStartOutcome::Result::started: {
        GlobalProvider &global = GlobalProvider::instance();
        // The pending entry makes status() report the new route before the service's first event,
        // so the next unswallowed press can stop it. The waiting flag stays up here;
        // onStatusChanged or the timer ends it.
        global.mutableRouteTable().put(outcome.answer.routeId, pendingPrivacyRoute(outcome.answer.routeId));
        global.notifyListeners();
        notifyListeners();
        logger().debug("routeInfo = " + outcome.answer.toJson().dump());
        break;
    }
    }
    notifyListeners();
}

void InvisibleAccessProvider::startStatusTimer()
{
    m_statusTimer.stop();
    m_statusTimer.start(Config::TIMEOUT_FOR_WAITING_STATUS());
}

void InvisibleAccessProvider::stopWaiting()
{
    // Does not notify; both callers, startRoute and onStatusChanged, do so afterwards.
    m_waitingToConnect = false;
    m_statusTimer.stop();
}

void InvisibleAccessProvider::toggleCustomNodes()
{
    m_showCustomNodes = !m_showCustomNodes;
    notifyListeners();
}

void InvisibleAccessProvider::toggleMap(QWidget *screen)
{
    QWidget *window = screen ? screen->window() : nullptr;
    if (!window)
        return;
    // The two widths lie on either side of the 800 threshold, so each toggle undoes the last: a
    // window 900 wide shrinks to 600, and the next call grows it to 1200.
    window->resize(screenBigEnoughForMap(screen) ? kWithoutMap : kWithMap);
}

void InvisibleAccessProvider::setCanToggleMap(bool canToggle)
{
    m_canToggleMap = canToggle;
    notifyListeners();
}

void InvisibleAccessProvider::onStatusChanged()
{
    stopWaiting();
    notifyListeners();
}

QCoro::Task<void> InvisibleAccessProvider::clearReadyState()
{
    // Takes the flags from the service again, which also replaces the off values applyPlanLimits
    // may have set. If the read throws, the flags and the custom node editor stay as they were.
    const AutoRetryParams params = co_await RPCClient::instance().getInvAccessAutoRetryParams();
    m_autoRetry = params.autoRetry;
    m_killSwitch = params.killSwitch;
    m_showCustomNodes = false;
    notifyListeners();
}

void InvisibleAccessProvider::reset()
{
    m_fetch.cancel(); // a running fetch finishes without changing anything
    // Forgets the noted start, so that a press after the reset is not taken for the second half of
    // an earlier double click. Cached nodes, pools, retry flags and the waiting flag are kept.
    m_startPresses.clear();
    m_showCustomNodes = false;
    m_routeConstraint = QuelvaneRouteConstraint();
}

void InvisibleAccessProvider::clearInvisibleAccess()
{
    reset();
    // Signed out: every route was stopped on the user's word.
    m_protectionLoss = ProtectionLoss::none;
    notifyListeners();
}

void InvisibleAccessProvider::setWaitingToConnect(bool waiting)
{
    m_waitingToConnect = waiting;
    notifyListeners();
}

#include "moc_invisible_access_provider.cpp"
