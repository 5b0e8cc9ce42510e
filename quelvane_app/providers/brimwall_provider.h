#pragma once

#include "quelvane_app/providers/feature_provider.h"
#include "quelvane_app/providers/single_flight.h"
#include "quelvane_models/brimwall_route_constraint.h"
#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_node_constraint.h"
#include "quelvane_models/quelvane_route_constraint.h"

#include <QCoro/QCoroTask>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

// The gateway mode's state: the network interfaces the service can capture from, the one chosen
// (and whether the local router traffic goes along), the hops of the one route all captured
// traffic leaves through, and the definition the service stores for it. Auto retry and the kill
// switch live in the client's preferences and reach the service with every start.
class BrimwallProvider : public FeatureProvider {
    Q_OBJECT

public:
    // The screen that asked, for alerts; each operation watches whether it is still shown.
    using Screen = QWidget *;

    static BrimwallProvider &instance();

    // --- reading (no service traffic) ---
    // The service's interfaces by their names, best kind first (Ethernet before WiFi before
    // virtual ones), never the local traffic capture.
    const std::vector<std::string> &dataSources() const { return m_dataSources; }
    const std::string &selectedDataSource() const { return m_selectedDataSource; }
    bool routerTraffic() const { return m_routerTraffic; }
    bool isModeOn() const { return m_modeOn; }
    bool autoRetry() const { return m_autoRetry; }
    bool killSwitch() const { return m_killSwitch; }
    const QuelvaneRouteConstraint &routeConstraint() const { return m_routeConstraint; }
    const BrimwallRouteConstraint &definition() const { return m_definition; }
    // While the mode is being switched on or off further presses are ignored.
    bool isSwitching() const { return m_switching; }
    // The status of the definition's route in the global route table; inactive without one.
    UserRouteStatus getRouteStatus() const;
    const QuelvaneNodeConstraint &getNodeConstraint(NodeRole role) const
    {
        return m_routeConstraint.hop(role);
    }
    // The hop of the definition's route while the service lists it; none otherwise.
    std::optional<std::string> getConnectedNodeIP(NodeRole role) const;
    // What a start asks the gateway to capture: the chosen interface, then the router traffic.
    std::vector<std::string> captureList() const;

    // --- data ---
    // The interfaces and the node cache. Platform refusals are retried every few seconds; any
    // other failure is logged and ends the fetch. One fetch at a time; reset() retires it.
    QCoro::Task<void> fetchData() override;
    // The stored definition with its hops, interface and flags, and the preferences' flags.
    // Failures are logged.
    QCoro::Task<void> fetchRouteConstraints() override;

    // --- changing the definition (each saved in the service) ---
    QCoro::Task<void> setNodeConstraint(NodeRole role, QuelvaneNodeConstraint choice);
    void setDataSourceConstarint(const std::string &name);
    void setRouterTrafficCapture(bool value);
    QCoro::Task<void> setStartOnBoot(bool value);
    QCoro::Task<void> saveRouteLocally();
    // Kept in the preferences; turning auto retry off also turns the kill switch off.
    void setAutoRetry(bool value);
    void setKillSwitch(bool value);
    // Below the plan that allows them both flags read as off and the preferences hold false.
    // Neither notifies nor tells the service: the panel calls it while it builds.
    void applyPlanLimits();

    // --- switching ---
    // Switches the gateway mode on and starts its route when it is idle, else stops the route
    // and switches the mode off. A press while a switch is under way is ignored. Every failure
    // ends in a logged alert over `screen`.
    QCoro::Task<void> connectOrDisconnect(Screen screen);
    // Asks the service to capture captureList(); the answer becomes the mode-on flag, which is
    // cleared first, so that a failed attempt never counts as on.
    QCoro::Task<void> setBrimwallMode(Screen screen);
    QCoro::Task<void> onStatusChanged(std::optional<QuelvaneRoute> route) override;
    // The flags again from the preferences and the node editor closed, when the screen goes.
    void clearReadyState();
    // Everything back to its value after creation; a running fetch ends without effect.
    void reset() override;

private:
    BrimwallProvider();
    QCoro::Task<void> fetchPasses(SingleFlight::Ticket ticket);
    QCoro::Task<void> switchOn(Screen screen);
    QCoro::Task<void> switchOff(Screen screen);
    QCoro::Task<void> updateRouteDetails(Screen screen, std::int64_t routeId);
    QCoro::Task<void> stopModeAfterFailedStart();
    void loadPreferences();

    std::vector<std::string> m_dataSources;
    std::string m_selectedDataSource;
    bool m_routerTraffic = false;
    bool m_modeOn = false;
    bool m_autoRetry = false;
    bool m_killSwitch = false;
    bool m_switching = false;
    QuelvaneRouteConstraint m_routeConstraint;
    BrimwallRouteConstraint m_definition;
    SingleFlight m_fetch;
};
