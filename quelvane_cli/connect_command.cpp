// quelvane connect: starts the Invisible Access route as the panel's Connect button does, with
// the same procedures in the same order and the same checks.
#include "quelvane_app/rpc_client/access_route_start.h"
#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_cli/command_line.h"
#include "quelvane_cli/commands.h"
#include "quelvane_cli/country_table.h"
#include "quelvane_cli/exit_code.h"
#include "quelvane_cli/invisible_access_report.h"
#include "quelvane_cli/output_printer.h"
#include "quelvane_cli/route_status_watch.h"
#include "quelvane_cli/signed_in_account.h"
#include "quelvane_config/config.h"
#include "quelvane_i18n/translations.h"

#include <algorithm>
#include <functional>

namespace {

// The switches the route starts with. Starting without switches that the user turned on would
// weaken the route behind the user's back: that takes --accept-plan-limits.
AutoRetryParams switchesToStartWith(const QuelvaneEntity &account, const AutoRetryParams &stored,
                                    const CommandContext &context)
{
    if (planAllowsRouteSwitches(account) || (!stored.autoRetry && !stored.killSwitch))
        return stored;
    const std::string planRule =
        i18n::tr.invisible_access.this_feature_requires_monra_or_higher_plan().toStdString();
    if (!context.line.acceptPlanLimits) {
        throw CommandFailure(ExitCode::refused,
                             "Auto retry or the kill switch is on for Invisible Access, but the plan " +
                                 account.fullPlanName() + " does not allow them (" + planRule +
                                 "). quelvane connect --accept-plan-limits starts the route without them.");
    }
    context.out.notice("The route starts without auto retry and kill switch: " + planRule);
    AutoRetryParams off;
    off.autoRetry = false;
    off.killSwitch = false;
    return off;
}

// The Holonode hop pinned to the country `typed` names, in the service's own name for it.
QCoro::Task<QuelvaneNodeConstraint> exitIn(RPCClient &client, std::string typed)
{
    const CountryTable &countries = CountryTable::instance();
    const auto code = countries.codeFor(typed);
    if (!code)
        throw CommandFailure(ExitCode::usage,
                             "Unknown country " + typed + ": give a two-letter code such as DE");
    const std::vector<QuelvaneNode> holonodes = co_await client.getListHolo();
    const auto node = std::find_if(holonodes.begin(), holonodes.end(), [&](const QuelvaneNode &n) {
        return countries.codeOf(n.country) == code;
    });
    if (node == holonodes.end()) {
        throw CommandFailure(ExitCode::refused, "The network has no exit node (Holonode) in " +
                                                    countries.nameOf(*code) +
                                                    ": quelvane nodes lists the countries");
    }
    QuelvaneNodeConstraint hop;
    hop.country = node->country;
    co_return hop;
}

// Stores the chosen exit as the window's "Select target country" does: the service's stored
// constraint gains exactly that one hop. Gives the constraint now stored.
QCoro::Task<QuelvaneRouteConstraint> storeExit(RPCClient &client, QuelvaneNodeConstraint exit)
{
    const std::optional<QuelvaneRouteConstraint> stored = co_await client.getAccessRoute();
    QuelvaneRouteConstraint constraint = stored.value_or(QuelvaneRouteConstraint());
    constraint.pr = exit;
    co_await client.setAccessRoute(SetPlatformConstraintCommand::add, constraint);
    co_return constraint;
}

// The hops the window would hold when its button is pressed: those the service stores, the
// chosen exit among them.
QCoro::Task<QuelvaneRouteConstraint> heldHops(RPCClient &client, const std::optional<std::string> &country)
{
    if (country) {
        const QuelvaneNodeConstraint exit = co_await exitIn(client, *country);
        co_return co_await storeExit(client, exit);
    }
    const std::optional<QuelvaneRouteConstraint> stored = co_await client.getAccessRoute();
    co_return stored.value_or(QuelvaneRouteConstraint());
}

bool hasSettled(std::optional<UserRouteStatus> status)
{
    return status == UserRouteStatus::ROUTE_ACTIVE || status == UserRouteStatus::ROUTE_INACTIVE;
}

} // namespace

QCoro::Task<int> runConnect(CommandContext context)
{
    RPCClient &client = context.client;
    const OutputPrinter &out = context.out;
    const auto account = co_await requireSignedIn(client);

    const std::vector<QuelvaneRoute> routes = co_await client.getAllRoutes();
    if (const auto running = runningPrivacyRoute(routes)) {
        // The window's button would stop it; here connecting twice changes nothing.
        if (context.line.country) {
            throw CommandFailure(ExitCode::refused,
                                 i18n::tr.error.please_firstly_disconnect().toStdString() +
                                     ": the route runs, and its exit changes only when it starts");
        }
        out.notice("Invisible Access is already " + std::string(toString(running->status)));
        InvisibleAccessReport report = co_await readInvisibleAccess(client, *account);
        for (const std::string &line : report.lines())
            out.line(line);
        out.document(Json{{"invisibleAccess", report.toJson()}});
        co_return static_cast<int>(ExitCode::done);
    }

    const AutoRetryParams stored = co_await client.getInvAccessAutoRetryParams();
    AccessRouteStart start;
    start.switches = switchesToStartWith(*account, stored, context);
    start.held = co_await heldHops(client, context.line.country);

    // From before the start: a route's first status may come before the answer that names it.
    RouteStatusWatch watch(client);
    const AccessRouteStartOutcome outcome = co_await startAccessRoute(client, start);
    if (outcome.result == AccessRouteStartOutcome::Result::duplicatedNodes)
        throw CommandFailure(ExitCode::refused,
                             i18n::tr.error.error_you_have_duplicated_nodes().toStdString());
    if (outcome.result == AccessRouteStartOutcome::Result::refused)
        throw CommandFailure(ExitCode::refused, "Error: " + outcome.refusal);
    const std::int64_t routeId = outcome.answer.routeId;
    const std::function<bool()> settled = [&watch, routeId] { return hasSettled(watch.latest(routeId)); };
    co_await watch.waitUntil(settled, Config::TIMEOUT_FOR_WAITING_STATUS());

    const std::optional<UserRouteStatus> status = watch.latest(routeId);
    if (status == UserRouteStatus::ROUTE_INACTIVE)
        throw CommandFailure(ExitCode::refused,
                             "The route " + std::to_string(routeId) + " could not be built");
    if (status != UserRouteStatus::ROUTE_ACTIVE)
        out.notice("The route " + std::to_string(routeId) +
                   " has not reported its status yet: quelvane status follows it");
    InvisibleAccessReport report = co_await readInvisibleAccess(client, *account);
    for (const std::string &line : report.lines())
        out.line(line);
    out.document(Json{{"invisibleAccess", report.toJson()}});
    co_return static_cast<int>(ExitCode::done);
}
