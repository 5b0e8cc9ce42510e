#include "quelvane_models/set_platform_constraint_command.h"

#include "quelvane_models/enum_names.h"

namespace {
constexpr auto kNames = enumNames<SetPlatformConstraintCommand>("add", "delete", "deleteAll");
}

std::string toString(SetPlatformConstraintCommand command)
{
    return kNames.name(command);
}
