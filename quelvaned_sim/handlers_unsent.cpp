// Procedures both sides know although the client never sends them; a peer may.
#include "quelvaned_sim/procedure_handlers.h"
#include "quelvaned_sim/procedure_table.h"
#include "quelvaned_sim/route_engine.h"
#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/session_manager.h"
#include "quelvaned_sim/sim_context.h"
#include "quelvaned_sim/sim_log.h"
#include "quelvaned_sim/sim_state.h"

#include <set>

namespace {

using namespace json_reader;
using P = RPCProcedureName;

bool isPrivateAddress(const std::string &address)
{
    int a = -1, b = -1;
    // Both numbers must be read, or the text is not taken as an address; an empty string ends here
    // with false.
    if (std::sscanf(address.c_str(), "%d.%d.", &a, &b) != 2)
        return false;
    return a == 10 || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168);
}

// Reduces a plan name to its tier by prefix: rfind with position 0 can match at the start alone,
// so "Monra X" gives "Monra" while "X Monra" does not. A name with no known prefix falls back to
// "Pexa".
std::string tierOf(const std::string &plan)
{
    for (const char *tier : {"Pexa", "Monra", "Vireth", "Duskel"}) {
        if (plan.rfind(tier, 0) == 0)
            return tier;
    }
    return "Pexa";
}

} // namespace

// Some of these handlers do real work on the state, while others, such as do_enable_log and
// set_traffic_logs_folder, accept the call with a fixed reply and change nothing.
void registerUnsentProcedures(ProcedureTable &table, SimContext &ctx)
{
    table.add(P::get_nodes_country, [&ctx](const Json &) {
        // The returned account is not used; the call is there to demand one before the list is
        // given out.
        ctx.session.requireAccount();
        std::set<std::string> seen;
        Json list = Json::array();
        for (const auto &node : ctx.scenario.nodes) {
            const std::string country = node["location"].value("country", "");
            // insert() reports true just the first time a country is seen, so the list keeps the
            // order of first appearance: nodes in FR, DE, FR give FR, DE. Nodes without a country
            // share one empty entry.
            if (seen.insert(country).second)
                list.push_back(country);
        }
        return Reply{Json{{"list", list}}};
    });
    table.add(P::get_connection_settings,
              [&ctx](const Json &) { return Reply{ctx.state.connectionSettings}; });
    table.add(P::do_brimwall_mode_start, [&ctx](const Json &) {
        ctx.state.brimwallModeOn = true;
        ctx.markDirty();
        return Reply{Json{{"startResponse", true}}};
    });
    table.add(P::do_enable_log, [](const Json &) { return Reply{}; });
    table.add(P::clear_tunnel_route_constraint, [&ctx](const Json &) {
        // With nobody signed in there are no routes to clear, and the call still succeeds.
        if (const ScenarioAccount *account = ctx.session.currentAccount())
            ctx.state.serviceRoutesOf(account->id) = Json::object();
        ctx.markDirty();
        return Reply{};
    });
    table.add(P::stop_vpn_tunnel, [&ctx](const Json &) {
        for (const SimRoute *route : ctx.routes.all()) {
            // Routes of another mode keep running.
            if (route->spec.mode == "tunnel")
                ctx.routes.stop(route->id);
        }
        return Reply{};
    });
    table.add(P::do_verify_user_token, [&ctx](const Json &) {
        return Reply{Json{{"result", ctx.session.tokenIsUsable()}}};
    });
    // One handler serves both version procedures. It answers the first entry of "latest", or an
    // empty object when there is none, since front() must not be called on an empty array.
    auto latest = [&ctx](const Json &) {
        const Json list = ctx.scenario.releases.value("latest", Json::array());
        return Reply{list.empty() ? Json::object() : list.front()};
    };
    table.add(P::get_latest_version, latest);
    table.add(P::get_platform_latest_version, latest);
    table.add(P::do_platform_user_signup, [](const Json &) { return Reply{}; });
    table.add(P::set_max_auto_reconnection, [&ctx](const Json &data) {
        // Without a count the configuration stays as it is and the call still succeeds. The value
        // goes into the same key that get_max_auto_reconnection reads.
        if (const auto count = optionalInt(data, "maxAutoReconnect")) {
            ctx.state.sdkConfig["reconnectCount"] = *count;
            ctx.markDirty();
        }
        return Reply{};
    });
    table.add(P::get_quelvane_plan, [&ctx](const Json &) {
        const ScenarioAccount *account = ctx.session.currentAccount();
        // The account pointer is null when nobody is signed in, and the plan is then null;
        // otherwise the full plan name is cut down to its tier.
        return Reply{Json{{"plan", account ? Json(tierOf(ctx.session.planOf(*account))) : Json(nullptr)}}};
    });
    table.add(P::get_current_auth_user, [](const Json &) { return Reply{Json{{"credentials", nullptr}}}; });
    table.add(P::enable_traffic_logs, [&ctx](const Json &) {
        ctx.state.trafficLogsEnabled = true;
        ctx.markDirty();
        return Reply{};
    });
    table.add(P::disable_traffic_logs, [&ctx](const Json &) {
        ctx.state.trafficLogsEnabled = false;
        ctx.markDirty();
        return Reply{};
    });
    table.add(P::set_traffic_logs_folder, [](const Json &) { return Reply{}; });
    table.add(P::get_private_dns_enabled, [&ctx](const Json &) {
        return Reply{Json{{"isPrivateDNSEnabled", isPrivateAddress(ctx.state.dnsServer)}}};
    });
    table.add(P::shutdown, [&ctx](const Json &) {
        ctx.log.info("Shutdown requested");
        // As with a restart, the action travels with the reply and is not called in the handler.
        return Reply{Json::object(), ctx.shutdownService};
    });
}
