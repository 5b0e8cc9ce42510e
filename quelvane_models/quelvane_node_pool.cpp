/*
 * Keeps the three node lists apart by kind and merges them on request into one without repeats.
 */
#include "quelvane_models/quelvane_node_pool.h"

#include <stdexcept>
#include <unordered_set>

QuelvaneNodePool QuelvaneNodePool::getPoolFromRPC(std::vector<std::vector<QuelvaneNode>> lists)
{
    if (lists.size() != 3)
        throw std::invalid_argument("a node pool needs exactly three node lists");
    // The lists are told apart by position alone, so the caller's order decides which kind each
    // becomes.
    return {std::move(lists[0]), std::move(lists[1]), std::move(lists[2])};
}

const std::vector<QuelvaneNode> &QuelvaneNodePool::list(QuelvaneNodeCompat compat) const
{
    switch (compat) {
    case QuelvaneNodeCompat::master:
        return masterNodes;
    case QuelvaneNodeCompat::holonode:
        return holoNodes;
    case QuelvaneNodeCompat::pu:
        break;
    }
    return puNodes;
}

std::vector<QuelvaneNode> QuelvaneNodePool::allNodes() const
{
    std::vector<QuelvaneNode> all;
    std::unordered_set<std::string> seen;
    for (const auto *nodes : {&puNodes, &masterNodes, &holoNodes}) {
        for (const QuelvaneNode &node : *nodes) {
            // insert reports false for an address already seen, so a node in both the pu and
            // master lists is kept from the pu list.
            if (seen.insert(node.address).second)
                all.push_back(node);
        }
    }
    return all;
}
