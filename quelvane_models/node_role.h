#pragma once

#include "quelvane_models/quelvane_node_compat.h"

#include <array>
#include <cstddef>
#include <string>

// The role of a hop. The order is the enumeration's index, which screens use for display.
enum class NodeRole { pu1, pu2, slave, master, holo };

inline constexpr std::array<NodeRole, 5> kAllNodeRoles = {NodeRole::pu1, NodeRole::pu2, NodeRole::slave,
                                                          NodeRole::master, NodeRole::holo};

// The role's place in arrays indexed by role.
constexpr std::size_t roleIndex(NodeRole role)
{
    return static_cast<std::size_t>(role);
}

std::string toString(NodeRole role);
// What map markers carry for a node filling the role ("Pu1" ... "Holonode").
std::string displayLabel(NodeRole role);
// The hop's key in route constraints and routes: the master is "ps1", the slave "ps2".
std::string constraintKey(NodeRole role);
// Which list of the node pool offers candidates for the role.
QuelvaneNodeCompat candidateList(NodeRole role);
