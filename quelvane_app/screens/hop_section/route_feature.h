#pragma once

#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_node_constraint.h"
#include "quelvane_models/user_route_status.h"

#include <QString>
#include <optional>
#include <string>

class FeatureHopEditor;
class Provider;
class QWidget;
struct QuelvaneEntity;

// What the panel and the node editor of a feature that runs one five-hop route (Invisible
// Access, Brimwall) read from the feature's holder and hand back to it. Each feature answers
// from its own holder; the node cache and the editor's open state are always the Invisible
// Access holder's. A `screen` carries the alerts of a failed change.
class RouteFeature {
public:
    virtual ~RouteFeature() = default;

    // The holder the panel re-renders for.
    virtual Provider &holder() const = 0;
    virtual QString title() const = 0;

    virtual UserRouteStatus status() const = 0;
    bool isRunning() const { return status() != UserRouteStatus::ROUTE_INACTIVE; }
    // A start that waits for the route's first status: the connect button reads "Waiting...".
    virtual bool isWaitingToConnect() const { return false; }
    // The feature being switched on or off: the panel's choices are locked meanwhile.
    virtual bool isSwitching() const { return false; }
    // Starts the route when none runs, else stops it; `retrying` is a press on the countdown of
    // a route being rebuilt.
    virtual void connectOrDisconnect(QWidget *screen, bool retrying) const = 0;
    // What a press of the connect button does or what is under way ("Connect", "Waiting...",
    // "Disconnect"), and whether a press is taken now: every place that offers the press (the
    // panel's button, the tray's menu) says and allows the same.
    QString connectLabel() const;
    bool connectBlocked() const;

    // The hop as chosen, and its address while the holder lists the route.
    virtual const QuelvaneNodeConstraint &hop(NodeRole role) const = 0;
    virtual std::optional<std::string> connectedNodeIP(NodeRole role) const = 0;
    virtual void setHop(QWidget *screen, NodeRole role, const QuelvaneNodeConstraint &choice) const = 0;

    virtual bool autoRetry() const = 0;
    virtual bool killSwitch() const = 0;
    virtual bool startOnBoot() const = 0;
    virtual void setAutoRetry(QWidget *screen, bool value) const = 0;
    virtual void setKillSwitch(QWidget *screen, bool value) const = 0;
    virtual void setStartOnBoot(QWidget *screen, bool value) const = 0;
    // Clears auto retry and the kill switch when `account`'s plan does not allow them; run on
    // every build of the panel, without notifying.
    virtual void applyPlanLimits(const QuelvaneEntity *account) const = 0;

    // Why "Customize nodes" may not open the editor; none when it may.
    virtual std::optional<QString> customizeNodesRefusal(const QuelvaneEntity *account) const = 0;
    virtual FeatureHopEditor *makeEditor(QWidget *parent) const = 0;
};
