#pragma once

#include "quelvane_models/node_role.h"
#include "quelvane_models/quelvane_node.h"

#include <vector>

// The candidate nodes of each kind, as the three node-list requests return them.
struct QuelvaneNodePool {
    std::vector<QuelvaneNode> puNodes;
    std::vector<QuelvaneNode> masterNodes;
    std::vector<QuelvaneNode> holoNodes;

    // `lists` holds exactly the answers for "pu", "master" and "holonode", in that order.
    static QuelvaneNodePool getPoolFromRPC(std::vector<std::vector<QuelvaneNode>> lists);

    const std::vector<QuelvaneNode> &list(QuelvaneNodeCompat compat) const;
    const std::vector<QuelvaneNode> &candidatesFor(NodeRole role) const { return list(candidateList(role)); }
    // Every node once (nodes are equal by address): the pu-capable list, then the master list,
    // then the holonodes, each node where it first appears.
    std::vector<QuelvaneNode> allNodes() const;
};
