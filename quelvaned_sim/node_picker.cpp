/*
 * Searches for distinct active nodes for the hops of a route. For each hop, pick() gathers the
 * addresses that meet its constraint and shuffles them, then assign() tries combinations, going
 * back when a later hop is stuck. The failure to find a node for one hop and the failure to find a
 * distinct set both end as ERR_NOT_ENOUGH_NODES, with different texts.
 */
#include "quelvaned_sim/node_picker.h"

#include "quelvaned_sim/scenario.h"
#include "quelvaned_sim/sim_error.h"

#include <algorithm>
#include <set>

namespace node_picker {
namespace {

struct Hop {
    std::string key;
    std::vector<std::string> candidates; // addresses
};

// A missing key, a value that is not a string and a constraint that is not an object all give an
// empty string, which the callers read as no constraint.
std::string field(const Json &hopConstraint, const char *key)
{
    if (!hopConstraint.is_object())
        return {};
    const auto it = hopConstraint.find(key);
    return it != hopConstraint.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// All the constraints that are set must hold together. A node without a status counts as inactive
// and is never chosen.
bool fits(const Json &node, const Json &hopConstraint)
{
    if (!node.value("status", Json::object()).value("active", false))
        return false;
    const Json location = node.value("location", Json::object());
    const auto ip = field(hopConstraint, "ip");
    const auto country = field(hopConstraint, "country");
    const auto continent = field(hopConstraint, "continent");
    return (ip.empty() || node.value("address", "") == ip) &&
           (country.empty() || location.value("country", "") == country) &&
           (continent.empty() || location.value("continent", "") == continent);
}

// Used for the error text. It names the narrowest constraint that is set: with both a country and
// a continent, the country.
std::string describe(const Json &hopConstraint)
{
    for (const char *key : {"ip", "country", "continent"}) {
        const auto value = field(hopConstraint, key);
        if (!value.empty())
            return std::string(key) + " " + value;
    }
    return "automatic";
}

// Gives hops[index] a free address and recurses for the rest. With candidates {x,y}, {x,z} and
// {x,z}, taking x first leaves the third hop stuck, so x is released and y, x, z is found.
bool assign(std::vector<Hop> &hops, std::size_t index, std::set<std::string> &used, Json &out)
{
    if (index == hops.size())
        return true;
    for (const auto &address : hops[index].candidates) {
        if (used.count(address))
            continue;
        used.insert(address);
        // This is not undone when the search goes back, since a later try overwrites it; out is
        // therefore meaningful only after a true result.
        out[hops[index].key] = address;
        if (assign(hops, index + 1, used, out))
            return true;
        used.erase(address);
    }
    return false;
}

} // namespace

const std::vector<std::string> &privacyHops()
{
    static const std::vector<std::string> hops = {"pu1", "pu2", "ps2", "ps1", "pr"};
    return hops;
}

const std::vector<std::string> &tunnelHops()
{
    static const std::vector<std::string> hops = {"pu1", "pu2", "ps2", "ps1"};
    return hops;
}

// Everything but ps1 and pr draws from "pu", ps2 included, so those hops compete for the same
// nodes.
std::string poolOf(const std::string &hop)
{
    if (hop == "ps1")
        return "master";
    if (hop == "pr")
        return "holonode";
    return "pu";
}

Json pick(const Scenario &scenario, const Json &constraint, const std::vector<std::string> &hopKeys,
          QRandomGenerator &random)
{
    std::vector<Hop> hops;
    for (const auto &key : hopKeys) {
        // A constraint that is not an object leaves each hop automatic.
        const Json hopConstraint =
            constraint.is_object() ? constraint.value(key, Json(nullptr)) : Json(nullptr);
        Hop hop{key, {}};
        for (const auto &node : scenario.nodesOfKind(poolOf(key))) {
            if (fits(node, hopConstraint))
                hop.candidates.push_back(node.value("address", ""));
        }
        if (hop.candidates.empty()) {
            throw SimError::platform(QuelvaneAPIError::ERR_NOT_ENOUGH_NODES,
                                     "There are not enough nodes to make a route (no active node for " + key +
                                         ": " + describe(hopConstraint) + ").");
        }
        // assign() takes the first candidate that works, so this shuffle is what makes the choice
        // random.
        std::shuffle(hop.candidates.begin(), hop.candidates.end(), random);
        hops.push_back(std::move(hop));
    }
    // The most constrained hops choose first, so that automatic hops never take the only
    // node a pinned hop could use.
    std::stable_sort(hops.begin(), hops.end(),
                     [](const Hop &a, const Hop &b) { return a.candidates.size() < b.candidates.size(); });
    Json out = Json::object();
    std::set<std::string> used;
    if (!assign(hops, 0, used, out)) {
        throw SimError::platform(
            QuelvaneAPIError::ERR_NOT_ENOUGH_NODES,
            "There are not enough nodes to make a route (the hops need more distinct nodes).");
    }
    // The search filled its result in order of scarcity; this copies it over by the caller's list
    // of keys.
    Json ordered = Json::object();
    for (const auto &key : hopKeys)
        ordered[key] = out[key];
    return ordered;
}

} // namespace node_picker
