#pragma once

#include "quelvane_models/auto_retry_params.h"
#include "quelvane_models/quelvane_route.h"
#include "quelvane_models/quelvane_sdk_conn_settings.h"
#include "quelvane_models/quelvane_tenant_access.h"

#include <cstdint>

// Small records the feature holders send or file when they start a route (the connection
// settings: connSettings, beside their record). Built by plain functions: braced aggregates built
// inside coroutines are miscompiled by GCC 12.
inline AutoRetryParams retryParams(bool autoRetry, bool killSwitch)
{
    AutoRetryParams params;
    params.autoRetry = autoRetry;
    params.killSwitch = killSwitch;
    return params;
}

// The privacy route a start has asked for, filed until its first status arrives.
inline QuelvaneRoute pendingPrivacyRoute(std::int64_t routeId)
{
    QuelvaneRoute route;
    route.id = routeId;
    route.status = UserRouteStatus::PENDING_START;
    route.mode = QuelvaneMode::privacy;
    return route;
}

// The tunnel route a start has asked for to reach `service`, filed until its first status arrives.
inline QuelvaneRoute pendingTunnelRoute(std::int64_t routeId, const QuelvaneTenantAccess &service)
{
    QuelvaneRoute route;
    route.id = routeId;
    route.status = UserRouteStatus::PENDING_START;
    route.mode = QuelvaneMode::tunnel;
    route.service = service;
    return route;
}
