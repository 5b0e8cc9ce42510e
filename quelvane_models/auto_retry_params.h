#pragma once

#include "quelvane_models/json_reader.h"

#include <optional>
#include <string>
#include <string_view>

// The two connection-loss settings of a feature area.
struct AutoRetryParams {
    bool autoRetry = false;
    bool killSwitch = false;

    static AutoRetryParams fromJson(const Json &json);
    Json toJson() const;
    bool operator==(const AutoRetryParams &) const = default;
};

// Which flags of a sent AutoRetryParams the service applies.
enum class AutoRetrySettingType { autoRetryOnly, killSwitchOnly, setBoth };

std::string toString(AutoRetrySettingType type);
std::optional<AutoRetrySettingType> autoRetrySettingTypeFromName(std::string_view name);
