#pragma once

#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_models/multiroute_selection_status.h"
#include "quelvane_models/user_route_status.h"

#include <QString>

// How the client names a route status on screens and in notifications: "Connecting...",
// "Connected", "Disconnecting...", "Disconnected", and "Reconnecting..." for the three
// reconnecting statuses.
QString routeStatusText(UserRouteStatus status);

// The three statuses of a route that lost its connection and is being rebuilt.
bool isReconnecting(UserRouteStatus status);

// While a route is rebuilt, the kill switch holds the traffic back; without it the traffic flows
// unprotected. `killSwitch` is the feature's switch, for a retry that has not begun yet.
bool retryBlocksTraffic(UserRouteStatus status, bool killSwitch);

// The desktop notification of a status change: "Status: " and the status, and for a rebuild
// without the kill switch that the traffic is not protected meanwhile.
QString statusNotificationText(UserRouteStatus status, bool killSwitch);

// The label of a feature's connect button: "Waiting..." while a start waits for its first status,
// else what pressing it does or what is under way.
QString connectButtonLabel(UserRouteStatus status, bool waitingToConnect);

// The status indicator of a route: active, inactive, or turning while anything is under way.
QVStatusIndicatorState indicatorStateFor(UserRouteStatus status);

// The status column of the multi-route tables, which names a retry of its own ("Retrying").
QString multiRouteStatusText(UserRouteStatus status);

// The label of the button above a multi-route table ("Connect all", "Disconnect Selected", ...).
QString multiRouteButtonLabel(MultirouteSelectionStatus status);
