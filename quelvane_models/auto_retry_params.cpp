/*
 * Converts the two connection-loss flags to and from JSON, and the setting type to and from its
 * exact, case-sensitive wire name.
 */
#include "quelvane_models/auto_retry_params.h"

#include "quelvane_models/enum_names.h"

using namespace json_reader;

namespace {
constexpr auto kSettingTypeNames =
    enumNames<AutoRetrySettingType>("autoRetryOnly", "killSwitchOnly", "setBoth");
}

AutoRetryParams AutoRetryParams::fromJson(const Json &json)
{
    requireObject(json, "autoRetryParams");
    // A missing or null flag reads as off, but a present value that is no boolean, such as "true"
    // in quotes, throws.
    return {optionalBool(json, "autoRetry").value_or(false),
            optionalBool(json, "killSwitch").value_or(false)};
}

Json AutoRetryParams::toJson() const
{
    return Json{{"autoRetry", autoRetry}, {"killSwitch", killSwitch}};
}

std::string toString(AutoRetrySettingType type)
{
    return kSettingTypeNames.name(type);
}

std::optional<AutoRetrySettingType> autoRetrySettingTypeFromName(std::string_view name)
{
    return kSettingTypeNames.exact(name);
}
