#pragma once

#include "quelvane_app/providers/invisible_access_provider.h"
#include "quelvane_models/user_route_status.h"

#include <QString>

// What the tray icon shows of Invisible Access, one picture each.
enum class TrayState {
    disconnected,
    // Connecting, waiting for the first status, reconnecting or disconnecting: under way.
    connecting,
    connected,
    // The route is gone though nobody stopped it: the user is no longer protected.
    stoppedUnasked,
};

// A route that runs (or is under way) shows as such; only without one does a loss show.
TrayState trayStateOf(UserRouteStatus status, bool waitingToConnect, ProtectionLoss loss);

// The tray's tooltip, a line each: `title` (the client's name), "Status: " with the status, the
// exit country, and what a loss means when there was one (wrapped at about 60 characters).
// `exitCountry` is in the user's language.
QString trayToolTip(const QString &title, UserRouteStatus status, const QString &exitCountry,
                    ProtectionLoss loss);
