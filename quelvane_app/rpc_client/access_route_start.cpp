/*
 * Runs the start as a chain of awaited calls, each answered before the next is sent. Only a
 * refusal of the final call is turned into an outcome; an exception from an earlier step ends the
 * coroutine and reaches the caller.
 */
#include "quelvane_app/rpc_client/access_route_start.h"

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_models/quelvane_sdk_conn_settings.h"
#include "quelvane_shared/exceptions.h"

#include <optional>

QCoro::Task<AccessRouteStartOutcome> startAccessRoute(RPCClient &client, AccessRouteStart start)
{
    AccessRouteStartOutcome outcome;
    co_await client.saveApplicationMode(ApplicationMode::invisibleAccess);
    if (start.modeSaved)
        start.modeSaved();
    // By now the mode is already saved and modeSaved has run, so this outcome leaves the service
    // in the new mode with no route started.
    if (start.held.hasDuplicatedNodes()) {
        outcome.result = AccessRouteStartOutcome::Result::duplicatedNodes;
        co_return outcome;
    }
    const QuelvaneSDKConnSettings settings =
        connSettings(start.switches.autoRetry, start.switches.killSwitch);
    co_await client.setConnectionSettings(settings);
    const std::optional<QuelvaneRouteConstraint> stored = co_await client.getAccessRoute();
    if (stored && start.storedRead)
        start.storedRead(*stored);
    const QuelvaneRouteConstraint constraint = stored.value_or(start.held);
    // The result begins as refused and changes only after the call has returned, so the handlers
    // need to fill in just the reason.
    try {
        outcome.answer = co_await client.startPrivacyRoute(constraint);
        outcome.result = AccessRouteStartOutcome::Result::started;
    } catch (const QuelvaneSDKException &e) {
        outcome.refusal = e.message;
    } catch (const QuelvaneAPIException &e) {
        outcome.refusal = e.message;
    }
    co_return outcome;
}
