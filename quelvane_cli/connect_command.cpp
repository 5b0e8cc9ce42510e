// quelvane connect: starts the Invisible Access route as the panel's Connect button does, with
// the same procedures in the same order and the same checks.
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
#include "quelvane_models/quelvane_sdk_conn_settings.h"
#include "quelvane_shared/exceptions.h"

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
// constraint gains exactly that one hop.
QCoro::Task<void> storeExit(RPCClient &client, QuelvaneNodeConstraint exit)
{
    const std::optional<QuelvaneRouteConstraint> stored = co_await client.getAccessRoute();
    QuelvaneRouteConstraint constraint = stored.value_or(QuelvaneRouteConstraint());
    constraint.pr = exit;
    co_await client.setAccessRoute(SetPlatformConstraintCommand::add, constraint);
}

QuelvaneSDKConnSettings connectionSettings(const AutoRetryParams &switches)
{
    QuelvaneSDKConnSettings settings;
    settings.autoReconnect = switches.autoRetry;
    settings.killSwitch = switches.killSwitch;
    return settings;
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
    const AutoRetryParams switches = switchesToStartWith(*account, stored, context);
    if (context.line.country) {
        const QuelvaneNodeConstraint exit = co_await exitIn(client, *context.line.country);
        co_await storeExit(client, exit);
    }

    co_await client.saveApplicationMode(ApplicationMode::invisibleAccess);
    // The start uses the constraint stored in the service, as the window's does.
    const std::optional<QuelvaneRouteConstraint> chosen = co_await client.getAccessRoute();
    const QuelvaneRouteConstraint toStart = chosen.value_or(QuelvaneRouteConstraint());
    if (toStart.hasDuplicatedNodes())
        throw CommandFailure(ExitCode::refused,
                             i18n::tr.error.error_you_have_duplicated_nodes().toStdString());
    const QuelvaneSDKConnSettings settings = connectionSettings(switches);
    co_await client.setConnectionSettings(settings);

    RouteStatusWatch watch(client);
    RouteStartResponse started;
    try {
        started = co_await client.startPrivacyRoute(toStart);
    } catch (const QuelvaneSDKException &e) {
        throw CommandFailure(ExitCode::refused, "Error: " + e.message);
    } catch (const QuelvaneAPIException &e) {
        throw CommandFailure(ExitCode::refused, "Error: " + e.message);
    }
    const std::int64_t routeId = started.routeId;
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
