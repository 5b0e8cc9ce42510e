#pragma once

#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_node_constraint.h"

// The constraints on the five hops of one route. The master hop is "ps1", the slave "ps2".
struct QuelvaneRouteConstraint {
    QuelvaneNodeConstraint pu1;
    QuelvaneNodeConstraint pu2;
    QuelvaneNodeConstraint ps1;
    QuelvaneNodeConstraint ps2;
    QuelvaneNodeConstraint pr;
    bool startOnBoot = false;

    static QuelvaneRouteConstraint fromJson(const Json &json);
    // Only the access-route procedures carry "start_on_boot"; everyone else leaves it out.
    Json toJson(bool encodeStartOnBoot = false) const;
    std::string toString() const { return toJson().dump(); }

    // An independent copy; its start-on-boot flag is always false.
    QuelvaneRouteConstraint clone() const;
    // True when two hops are pinned to the same node address.
    bool hasDuplicatedNodes() const;

    QuelvaneNodeConstraint &hop(NodeRole role);
    const QuelvaneNodeConstraint &hop(NodeRole role) const;

    bool operator==(const QuelvaneRouteConstraint &) const = default;
};
