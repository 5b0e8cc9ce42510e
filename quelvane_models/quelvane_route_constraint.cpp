/*
 * Handles the five hop constraints of a route by looping over one list of roles, with hop()
 * turning each role into its field. Reading, writing and the duplicate check all go through that
 * pair.
 */
#include "quelvane_models/quelvane_route_constraint.h"

#include <set>
#include <vector>

using namespace json_reader;

namespace {
// A role missing from this list would be neither read, written nor checked for duplicates.
constexpr NodeRole kWireOrder[] = {NodeRole::pu1, NodeRole::pu2, NodeRole::master, NodeRole::slave,
                                   NodeRole::holo};
} // namespace

QuelvaneRouteConstraint QuelvaneRouteConstraint::fromJson(const Json &json)
{
    requireObject(json, "route constraint");
    QuelvaneRouteConstraint constraint;
    for (NodeRole role : kWireOrder) {
        const std::string key = constraintKey(role);
        // Each hop's object is required, though the fields inside it are optional; hop() returns a
        // reference, so this fills the field itself.
        constraint.hop(role) = QuelvaneNodeConstraint::fromJson(requireObjectMember(json, key));
    }
    constraint.startOnBoot = optionalBool(json, "start_on_boot").value_or(false);
    return constraint;
}

Json QuelvaneRouteConstraint::toJson(bool encodeStartOnBoot) const
{
    Json json = Json::object();
    for (NodeRole role : kWireOrder)
        json[constraintKey(role)] = hop(role).toJson();
    if (encodeStartOnBoot)
        json["start_on_boot"] = startOnBoot;
    return json;
}

QuelvaneRouteConstraint QuelvaneRouteConstraint::clone() const
{
    // toJson leaves "start_on_boot" out by default and fromJson reads its absence as false, which
    // is how the copy loses the flag.
    return fromJson(toJson());
}

bool QuelvaneRouteConstraint::hasDuplicatedNodes() const
{
    std::vector<std::string> ips;
    for (NodeRole role : kWireOrder) {
        if (hop(role).ip)
            ips.push_back(*hop(role).ip);
    }
    // A set drops repeats: addresses a, b, a give 2 against 3, so true. Hops without an ip do not
    // count.
    return std::set<std::string>(ips.begin(), ips.end()).size() < ips.size();
}

QuelvaneNodeConstraint &QuelvaneRouteConstraint::hop(NodeRole role)
{
    // as_const picks the const overload, without which this would call itself forever. Casting the
    // const away is valid because this object is not const here.
    return const_cast<QuelvaneNodeConstraint &>(std::as_const(*this).hop(role));
}

const QuelvaneNodeConstraint &QuelvaneRouteConstraint::hop(NodeRole role) const
{
    switch (role) {
    case NodeRole::pu1:
        return pu1;
    case NodeRole::pu2:
        return pu2;
    case NodeRole::slave:
        return ps2;
    case NodeRole::master:
        return ps1;
    case NodeRole::holo:
        break;
    }
    return pr;
}
