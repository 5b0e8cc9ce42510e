#pragma once

#include "quelvane_app/providers/provider.h"
#include "quelvane_app/providers/single_flight.h"
#include "quelvane_app/providers/start_press_guard.h"
#include "quelvane_models/auto_retry_params.h"
#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_node.h"
#include "quelvane_models/quelvane_node_constraint.h"
#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/quelvane_route_constraint.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct QuelvaneNodePool;
class QWidget;

// Why the privacy route is gone though nobody stopped it: it ended, or the link to the service
// went while it ran (whether it still runs is unknown until the service answers again).
enum class ProtectionLoss { none, routeEnded, serviceLost };

// The device-wide privacy route's state: the five hops the user pins, the connection flags and
// the waiting state of a start. Also the client's one cache of the network's nodes, read by
// every route editor and by the world map.
class InvisibleAccessProvider : public Provider {
    Q_OBJECT

public:
    static InvisibleAccessProvider &instance();

    // --- reading (no service traffic) ---
    // The privacy route's status; ROUTE_INACTIVE when there is none.
    UserRouteStatus status() const;
    bool isWaitingToConnect() const { return m_waitingToConnect; }
    bool autoRetry() const { return m_autoRetry; }
    bool killSwitch() const { return m_killSwitch; }
    bool showCustomNodes() const { return m_showCustomNodes; }
    bool canToggleMap() const { return m_canToggleMap; }
    // Kept until the user presses connect (or disconnect) again or signs out, so that the tray
    // can go on telling that the protection was lost after the alert has been dismissed.
    ProtectionLoss protectionLoss() const { return m_protectionLoss; }
    const QuelvaneRouteConstraint &routeConstraint() const { return m_routeConstraint; }
    const std::vector<QuelvaneNode> &allNodes() const { return m_allNodes; }
    const std::vector<QuelvaneNode> &getNodePool(NodeRole role) const;
    const std::vector<std::string> &getCountryPool(NodeRole role) const;
    const std::vector<std::string> &getContinentPool(NodeRole role) const;
    // The first fetched node with this address, else an empty node ("unknown" country) carrying it.
    QuelvaneNode getNodeByIP(const std::string &address) const;
    // The running privacy route's hop address; none without one or once a platform route started.
    std::optional<std::string> getConnectedNodeIP(NodeRole role) const;
    // The hop this node fills, pinned or running; none when it fills none.
    std::optional<NodeRole> getNodeRole(const QuelvaneNode &node) const;
    // True when the window holding `screen` is wider than 800 logical pixels.
    static bool screenBigEnoughForMap(const QWidget *screen);

    // --- changing ---
    // Reloads nodes, pools, the stored route constraint and the auto-retry flags. Throws what the
    // service throws; nothing changes then. One fetch runs at a time: a call while one runs joins
    // it and ends with its outcome. reset() lets a running fetch end without changing anything.
    QCoro::Task<void> fetchData();
    bool isFetching() const { return m_fetch.isRunning(); }
    QCoro::Task<std::optional<QuelvaneRouteConstraint>> getQuelvaneRouteConstraint();
    // Shows the choice at once and saves it in the background.
    void setNodeConstraint(NodeRole role, const QuelvaneNodeConstraint &choice);
    // Puts the one chosen hop into the service's stored constraint.
    QCoro::Task<void> saveSelectedItem(NodeRole role, QuelvaneNodeConstraint choice,
                                       QuelvaneRouteConstraint constraint);
    static QuelvaneNodeConstraint mergeNode(const QuelvaneNodeConstraint &stored,
                                            const QuelvaneNodeConstraint &chosen);
    void setStartOnBoot(bool value);
    QCoro::Task<void> setAutoRetry(bool value);
    QCoro::Task<void> setKillSwitch(bool value);
    // Below the plan that allows them, auto retry and kill switch read as off and the stored
    // preferences hold false. Neither notifies nor tells the service: screens call it while
    // they build.
    void applyPlanLimits();
    // Starts the privacy route when none runs, else stops every route. `screen` carries alerts.
    QCoro::Task<void> connectOrDisconnect(QWidget *screen);
    void toggleCustomNodes();
    // Resizes the window of `screen` to 600x720 when it shows the map, else to 1200x720.
    void toggleMap(QWidget *screen);
    void setCanToggleMap(bool canToggle);
    // Any route status event while in Invisible Access mode ends the waiting state.
    void onStatusChanged();
    QCoro::Task<void> clearReadyState();
    // Back to the initial route constraint and a closed editor; does not notify.
    void reset();
    void clearInvisibleAccess();

    // For tests that drive the holder into a state without a service.
    void setWaitingToConnect(bool waiting);

private:
    InvisibleAccessProvider();
    void startStatusTimer();
    void stopWaiting();
    QCoro::Task<void> fetchFromService(SingleFlight::Ticket ticket);
    QCoro::Task<void> startRoute(QWidget *screen);
    void applyFetched(const QuelvaneNodePool &pool, const std::optional<QuelvaneRouteConstraint> &stored,
                      const AutoRetryParams &params);
    void noteProtectionLoss(ProtectionLoss loss);

    bool m_waitingToConnect = false;
    bool m_autoRetry = false;
    bool m_killSwitch = false;
    bool m_showCustomNodes = false;
    bool m_canToggleMap = true;
    // Survives reset(): a reboot follows the loss of the link.
    ProtectionLoss m_protectionLoss = ProtectionLoss::none;
    QTimer m_statusTimer;
    // The connect button's start press, so the second press of a double click stops nothing.
    StartPressGuard m_startPresses;
    SingleFlight m_fetch;
    QuelvaneRouteConstraint m_routeConstraint;
    std::vector<QuelvaneNode> m_allNodes;
    std::array<std::vector<QuelvaneNode>, 5> m_nodePools;
    std::array<std::vector<std::string>, 5> m_countryPools;
    std::array<std::vector<std::string>, 5> m_continentPools;
};
