/*
 * Translates the action-log enumerations to wire names and display labels, and wire names back to
 * values, through constexpr tables. Each table lists its texts in the order of the enumerators, so
 * inserting or moving an enumerator in the header needs the same change here. Reading differs by
 * type: level and status ignore case and have a default, action and mode match exactly.
 */
#include "quelvane_models/action_log_enums.h"

#include "quelvane_models/enum_names.h"
#include "quelvane_models/json_parse_error.h"

namespace {
constexpr auto kLevelNames = enumNames<ActionLogLevel>("INFO", "WARNING", "ERROR");
constexpr auto kStatusNames = enumNames<LogStatus>("SUCCESS", "FAILED", "PARTIAL");
constexpr auto kActionNames =
    enumNames<LogAction>("ROUTE_CREATED", "ROUTE_DELETED", "ROUTE_EDITED", "ROUTE_STARTED", "ROUTE_CONNECTED",
                         "ROUTE_STOPPED", "ROUTE_FAILED", "ROUTE_RECONNECTING", "ROUTE_REFRESHING");
// Runs parallel to kActionNames: the fifth entry, "Connected", belongs to routeConnected as
// "ROUTE_CONNECTED" does.
constexpr auto kActionLabels = enumNames<LogAction>("Created", "Deleted", "Edited", "Started", "Connected",
                                                    "Stopped", "Failed", "Reconnecting", "Refreshing");
constexpr auto kModeNames = enumNames<ConnectionMode>("access", "services");
constexpr auto kModeLabels = enumNames<ConnectionMode>("Access", "Services");
} // namespace

std::string toString(ActionLogLevel level)
{
    return kLevelNames.name(level);
}

// "warning" and "WARNING" both give warning; a text outside the table, such as "DEBUG", gives
// info.
ActionLogLevel actionLogLevelFromText(std::string_view text)
{
    return kLevelNames.ignoringCase(text).value_or(ActionLogLevel::info);
}

std::string toString(LogStatus status)
{
    return kStatusNames.name(status);
}

// An unknown status reads as success, so a caller cannot tell it from a reported "SUCCESS".
LogStatus logStatusFromText(std::string_view text)
{
    return kStatusNames.ignoringCase(text).value_or(LogStatus::success);
}

std::string toString(LogAction action)
{
    return kActionNames.name(action);
}

// Has no fallback, since no action could stand in for an unknown one; "route_created" in lower
// case throws as well.
LogAction logActionFromText(const std::string &text)
{
    if (auto action = kActionNames.exact(text))
        return *action;
    throw JsonParseError::withMessage("action", "Unknown action: " + text);
}

std::string displayLabel(LogAction action)
{
    return kActionLabels.name(action);
}

std::string toString(ConnectionMode mode)
{
    return kModeNames.name(mode);
}

// Leaves an unknown name to the caller; ActionLog::fromJson turns the empty result into a
// JsonParseError.
std::optional<ConnectionMode> connectionModeFromName(std::string_view name)
{
    return kModeNames.exact(name);
}

std::string displayLabel(ConnectionMode mode)
{
    return kModeLabels.name(mode);
}
