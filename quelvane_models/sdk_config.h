#pragma once

#include "quelvane_models/json_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The service's own log level.
enum class SDKLogLevel { Data, Trace, Debug, Info, Warning, Error, None };

std::string toString(SDKLogLevel level);
std::optional<SDKLogLevel> sdkLogLevelFromName(std::string_view name); // exact

// The service's configuration as the settings dialog edits it.
struct SDKConfig {
    SDKLogLevel logLevel = SDKLogLevel::Info;
    std::optional<std::int64_t> sdkNodePort;    // none means automatic
    std::optional<std::int64_t> reconnectCount; // not edited here: sent back as read
    bool isEnableDatetimeLog = false;

    static SDKConfig fromJson(const Json &json);
    Json toJson() const;
    SDKConfig clone() const { return *this; }
    bool operator==(const SDKConfig &) const = default;
};
