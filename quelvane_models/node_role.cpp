/*
 * Gives each hop role its names, its key in constraints, its label and the candidate list it draws
 * from. The tables are read by index and must follow the declaration order of their enumerations.
 */
#include "quelvane_models/node_role.h"

#include "quelvane_models/enum_names.h"
#include "quelvane_models/model_texts.h"

namespace {
constexpr auto kRoleNames = enumNames<NodeRole>("pu1", "pu2", "slave", "master", "holo");
// The keys run ps2 before ps1 because slave is declared before master; swapping them would
// exchange the two hops in routes.
constexpr auto kRoleKeys = enumNames<NodeRole>("pu1", "pu2", "ps2", "ps1", "pr");
constexpr auto kCompatNames = enumNames<QuelvaneNodeCompat>("pu", "master", "holonode");
} // namespace

std::string toString(QuelvaneNodeCompat compat)
{
    return kCompatNames.name(compat);
}

std::string toString(NodeRole role)
{
    return kRoleNames.name(role);
}

std::string displayLabel(NodeRole role)
{
    switch (role) {
    case NodeRole::pu1:
        return model_texts::pu1();
    case NodeRole::pu2:
        return model_texts::pu2();
    case NodeRole::slave:
        return model_texts::slave();
    case NodeRole::master:
        return model_texts::master();
    case NodeRole::holo:
        return model_texts::holonode();
    }
    // Reached only by a value outside the enumeration.
    return {};
}

std::string constraintKey(NodeRole role)
{
    return kRoleKeys.name(role);
}

QuelvaneNodeCompat candidateList(NodeRole role)
{
    switch (role) {
    case NodeRole::master:
        return QuelvaneNodeCompat::master;
    case NodeRole::holo:
        return QuelvaneNodeCompat::holonode;
    default:
        // pu1, pu2 and slave all draw from the same list.
        return QuelvaneNodeCompat::pu;
    }
}
