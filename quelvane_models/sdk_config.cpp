/*
 * Converts the service's configuration between JSON and a struct, with the log level travelling by
 * name. The level and the date flag are required; the two numbers may be absent.
 */
#include "quelvane_models/sdk_config.h"

#include "quelvane_models/enum_names.h"
#include "quelvane_models/json_text.h"

using namespace json_reader;

namespace {
// Only the position ties a name to its level, so the names must follow the order of the
// enumerators.
constexpr auto kSdkLogLevelNames =
    enumNames<SDKLogLevel>("Data", "Trace", "Debug", "Info", "Warning", "Error", "None");
}

std::string toString(SDKLogLevel level)
{
    return kSdkLogLevelNames.name(level);
}

std::optional<SDKLogLevel> sdkLogLevelFromName(std::string_view name)
{
    return kSdkLogLevelNames.exact(name);
}

SDKConfig SDKConfig::fromJson(const Json &json)
{
    requireObject(json, "sdk config");
    SDKConfig config;
    const std::string level = requireString(json, "logLevel");
    const auto parsed = sdkLogLevelFromName(level);
    // An unknown level fails the whole read; falling back to a default would send a different
    // level to the service on the next save.
    if (!parsed)
        throw JsonParseError("logLevel", "unknown log level " + level);
    config.logLevel = *parsed;
    config.sdkNodePort = optionalInt(json, "sdkNodePort");
    config.reconnectCount = optionalInt(json, "reconnectCount");
    config.isEnableDatetimeLog = requireBool(json, "isEnableDatetimeLog");
    return config;
}

Json SDKConfig::toJson() const
{
    // Unset numbers are written as null, with their keys kept.
    return Json{{"logLevel", toString(logLevel)},
                {"sdkNodePort", jsonOrNull(sdkNodePort)},
                {"reconnectCount", jsonOrNull(reconnectCount)},
                {"isEnableDatetimeLog", isEnableDatetimeLog}};
}
