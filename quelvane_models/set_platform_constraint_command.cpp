/*
 * Gives each command the name it travels by.
 */
#include "quelvane_models/set_platform_constraint_command.h"

#include "quelvane_models/enum_names.h"

namespace {
// In enumerator order, since only the position ties a name to its command.
constexpr auto kCommandNames = enumNames<SetPlatformConstraintCommand>("add", "delete", "deleteAll");
}

std::string toString(SetPlatformConstraintCommand command)
{
    return kCommandNames.name(command);
}
