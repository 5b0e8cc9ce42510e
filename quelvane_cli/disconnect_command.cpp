// quelvane disconnect: stops every route the service runs, as the Invisible Access panel's
// Disconnect does, and waits until the service reports them stopped.
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_cli/commands.h"
#include "quelvane_cli/exit_code.h"
#include "quelvane_cli/output_printer.h"
#include "quelvane_cli/route_status_watch.h"
#include "quelvane_cli/signed_in_account.h"
#include "quelvane_config/config.h"
#include "quelvane_models/model_texts.h"

#include <algorithm>
#include <functional>

// Notes which routes are running, asks the service to stop them all, then waits for a status on
// each noted route. The account returned by the sign-in check is not used here.
QCoro::Task<int> runDisconnect(CommandContext context)
{
    RPCClient &client = context.client;
    const OutputPrinter &out = context.out;
    co_await requireSignedIn(client);

    const std::vector<QuelvaneRoute> routes = co_await client.getAllRoutes();
    std::vector<std::int64_t> running;
    for (const QuelvaneRoute &route : routes) {
        // Any status other than inactive counts as running, so a route that is still starting or
        // stopping is waited for too.
        if (route.status != UserRouteStatus::ROUTE_INACTIVE)
            running.push_back(route.id);
    }
    if (running.empty()) {
        out.line("Not connected: no route runs");
        out.document(Json{{"stopped", Json::array()}});
        co_return static_cast<int>(ExitCode::done);
    }

    // The watch exists before the stop request, so that a status arriving before the request's
    // answer is not missed.
    RouteStatusWatch watch(client);
    co_await client.stopAllRoutes();
    // The references point into this coroutine's frame, which outlives the wait below.
    const std::function<bool()> allStopped = [&watch, &running] {
        return std::all_of(running.begin(), running.end(), [&watch](std::int64_t id) {
            return watch.latest(id) == UserRouteStatus::ROUTE_INACTIVE;
        });
    };
    co_await watch.waitUntil(allStopped, Config::TIMEOUT_FOR_WAITING_STATUS());

    Json stopped = Json::array();
    for (std::int64_t id : running) {
        // A route without a status in the watch is shown as PENDING_STOP. The command ends with
        // `done` whatever the statuses are, so a script that needs certainty has to read them from
        // the output.
        const UserRouteStatus status = watch.latest(id).value_or(UserRouteStatus::PENDING_STOP);
        out.line("Route " + std::to_string(id) + ": " + model_texts::routeStatus(status));
        stopped.push_back(Json{{"routeId", id}, {"status", std::string(toString(status))}});
    }
    out.document(Json{{"stopped", stopped}});
    co_return static_cast<int>(ExitCode::done);
}
