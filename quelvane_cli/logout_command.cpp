// quelvane logout: signs out as the window's user menu does, but never while a route runs: the
// window's sign-out stops every route first, which the user must ask for here (disconnect).
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_app/rpc_client/session_steps.h"
#include "quelvane_cli/commands.h"
#include "quelvane_cli/exit_code.h"
#include "quelvane_cli/output_printer.h"
#include "quelvane_cli/signed_in_account.h"

#include <algorithm>

QCoro::Task<int> runLogout(CommandContext context)
{
    RPCClient &client = context.client;
    const auto account = co_await requireSignedIn(client);

    const std::vector<QuelvaneRoute> routes = co_await client.getAllRoutes();
    const bool anyRunning = std::any_of(routes.begin(), routes.end(), [](const QuelvaneRoute &route) {
        return route.status != UserRouteStatus::ROUTE_INACTIVE;
    });
    if (anyRunning) {
        throw CommandFailure(
            ExitCode::refused,
            "A route runs: signing out would stop it. quelvane disconnect stops the routes first");
    }
    std::function<void()> nothingMore;
    co_await signOutAtService(client, std::move(nothingMore));
    context.out.line("Signed out " + account->name);
    context.out.document(Json{{"signedOut", accountJson(*account)}});
    co_return static_cast<int>(ExitCode::done);
}
