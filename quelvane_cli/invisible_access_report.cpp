/*
 * Builds one snapshot of the Invisible Access route and renders it as text or JSON.
 * readInvisibleAccess fills the report with four awaited requests, and everything after that is
 * computed from the stored fields without asking the service again. lines() and toJson() both take
 * the state from status() and the country from exitCountry(), so the two forms agree on these. A
 * connected route decides the exit; in every other state the stored choice does.
 */
#include "quelvane_cli/invisible_access_report.h"

#include "quelvane_app/rpc_client/rpc_client.h"
#include "quelvane_cli/country_table.h"
#include "quelvane_models/model_texts.h"
#include "quelvane_models/node_role.h"

#include <algorithm>

namespace {

// A country the table has no code for is printed by its bare name, without empty brackets.
std::string countryWithCode(const std::string &country)
{
    const auto code = CountryTable::instance().codeOf(country);
    return code ? country + " (" + *code + ")" : country;
}

// A missing value becomes an explicit JSON null, so the key stays in the document.
Json orNull(const std::optional<std::string> &text)
{
    return text ? Json(*text) : Json(nullptr);
}

std::string onOff(bool on)
{
    return on ? "on" : "off";
}

} // namespace

// The comparison relies on the enumerators of QuelvanePlanType being ordered from lesser to
// greater plans; a new plan must be placed accordingly.
bool planAllowsRouteSwitches(const QuelvaneEntity &account)
{
    return account.planType >= QuelvanePlanType::Monra;
}

std::optional<QuelvaneRoute> runningPrivacyRoute(const std::vector<QuelvaneRoute> &routes)
{
    // Anything but ROUTE_INACTIVE counts as running, so a route still being built is found too.
    // Routes that are not privacy routes are passed over whatever their status.
    const auto it = std::find_if(routes.begin(), routes.end(), [](const QuelvaneRoute &route) {
        return route.isPrivacy() && route.status != UserRouteStatus::ROUTE_INACTIVE;
    });
    return it == routes.end() ? std::nullopt : std::optional<QuelvaneRoute>(*it);
}

// No route reads as ROUTE_INACTIVE. Hence status() == ROUTE_ACTIVE implies that route is set,
// which is why exitAddress() and exitCountry() may then use route-> without testing it.
UserRouteStatus InvisibleAccessReport::status() const
{
    return route ? route->status : UserRouteStatus::ROUTE_INACTIVE;
}

std::optional<std::string> InvisibleAccessReport::exitAddress() const
{
    // Only a connected route's exit counts: one being rebuilt may come back elsewhere.
    if (status() == UserRouteStatus::ROUTE_ACTIVE && route->pr)
        return route->pr;
    // The pinned address, or none when the choice names no address.
    return choice.pr.ip;
}

std::optional<std::string> InvisibleAccessReport::exitCountry() const
{
    // Finds the country by exact address among holoNodes; an address that is not in that list
    // gives none.
    const auto countryOfNode = [this](const std::string &address) -> std::optional<std::string> {
        const auto it = std::find_if(holoNodes.begin(), holoNodes.end(),
                                     [&](const QuelvaneNode &node) { return node.address == address; });
        return it == holoNodes.end() ? std::nullopt : std::optional<std::string>(it->country);
    };
    // The same condition as in exitAddress(), so address and country describe the same exit. If
    // the connected node is not listed the answer is none: the chosen country is not put in its
    // place.
    if (status() == UserRouteStatus::ROUTE_ACTIVE && route->pr)
        return countryOfNode(*route->pr);
    // A country stated in the choice goes before one derived from a pinned address.
    if (choice.pr.country)
        return choice.pr.country;
    if (choice.pr.ip)
        return countryOfNode(*choice.pr.ip);
    return std::nullopt;
}

std::vector<std::string> InvisibleAccessReport::lines() const
{
    std::vector<std::string> out;
    out.push_back("Invisible Access: " + model_texts::routeStatus(status()) +
                  (route ? " (route " + std::to_string(route->id) + ")" : std::string()));
    for (NodeRole role : kAllNodeRoles) {
        std::string label = displayLabel(role);
        // Pads to at least 9 characters so that the addresses line up: a label of 5 gets 4 spaces,
        // while one of 12 keeps its length instead of being cut.
        label.resize(std::max<std::size_t>(label.size(), 9), ' ');
        // Decided hop by hop: a running route that has no address yet for one role shows the
        // chosen value for that role only.
        const auto &running = route ? route->hopAddress(role) : std::nullopt;
        const std::string hop = running ? *running : choice.hop(role).toDisplayString();
        out.push_back("  " + label + " " + hop);
    }
    const auto country = exitCountry();
    // Until the route is connected the country is only what the choice aims at, hence the other
    // label.
    const bool connected = status() == UserRouteStatus::ROUTE_ACTIVE;
    out.push_back(std::string("  ") + (connected ? "Exit country: " : "Target country: ") +
                  (country ? countryWithCode(*country) : model_texts::automatic()));
    out.push_back("  Auto retry: " + onOff(switches.autoRetry) +
                  ", kill switch: " + onOff(switches.killSwitch));
    return out;
}

// Unlike lines(), this keeps the running hops and the chosen ones apart: a hop without a running
// address is null under "hops", and its choice stands under "chosenHops".
Json InvisibleAccessReport::toJson() const
{
    Json hops = Json::object();
    for (NodeRole role : kAllNodeRoles)
        hops[toString(role)] = route ? orNull(route->hopAddress(role)) : Json(nullptr);
    Json chosen = Json::object();
    for (NodeRole role : kAllNodeRoles)
        chosen[toString(role)] = choice.hop(role).toJson();
    const auto country = exitCountry();
    // The code needs a country first, so "countryCode" is null both when the country is unknown
    // and when the table has no code for it.
    const auto code = country ? CountryTable::instance().codeOf(*country) : std::nullopt;
    Json json = Json::object();
    json["status"] = std::string(toString(status()));
    json["routeId"] = route ? Json(route->id) : Json(nullptr);
    json["hops"] = hops;
    json["exit"] =
        Json{{"address", orNull(exitAddress())}, {"country", orNull(country)}, {"countryCode", orNull(code)}};
    json["chosenHops"] = chosen;
    json["autoRetry"] = switches.autoRetry;
    json["killSwitch"] = switches.killSwitch;
    return json;
}

QCoro::Task<InvisibleAccessReport> readInvisibleAccess(RPCClient &client, const QuelvaneEntity &account)
{
    // `account` is a reference, so it is read here, before the first co_await, and need not
    // outlive the suspensions below.
    const bool switchesAllowed = planAllowsRouteSwitches(account);
    InvisibleAccessReport report;
    const std::vector<QuelvaneRoute> routes = co_await client.getAllRoutes();
    report.route = runningPrivacyRoute(routes);
    const std::optional<QuelvaneRouteConstraint> stored = co_await client.getAccessRoute();
    if (stored)
        report.choice = *stored;
    report.switches = co_await client.getInvAccessAutoRetryParams();
    // The stored switches are replaced as a whole by default parameters, so lines() and toJson()
    // need no knowledge of the plan.
    if (!switchesAllowed)
        report.switches = AutoRetryParams();
    report.holoNodes = co_await client.getListHolo();
    co_return report;
}
