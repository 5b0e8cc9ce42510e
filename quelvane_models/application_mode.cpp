/*
 * Converts application modes to and from their wire names through one table, whose order must
 * follow the enumeration because a name's index is its value.
 */
#include "quelvane_models/application_mode.h"

#include "quelvane_models/enum_names.h"

namespace {
constexpr auto kApplicationModeNames = enumNames<ApplicationMode>(
    "invisibleAccess", "invisibleServices", "anonymisationPlatform", "anonymisationServices", "brimwall");
}

std::string toString(ApplicationMode mode)
{
    return kApplicationModeNames.name(mode);
}

std::optional<ApplicationMode> applicationModeFromName(std::string_view name)
{
    return kApplicationModeNames.exact(name);
}
