#pragma once

#include "quelvane_models/json_reader.h"

// The connection settings sent before a route starts.
struct QuelvaneSDKConnSettings {
    bool autoReconnect = false;
    bool killSwitch = false;

    // The connection-settings answer counts only JSON true as true.
    static QuelvaneSDKConnSettings fromJson(const Json &json);
    Json toJson() const;
};

// Built by a plain function: braced aggregates built inside coroutines are miscompiled by GCC 12.
inline QuelvaneSDKConnSettings connSettings(bool autoReconnect, bool killSwitch)
{
    QuelvaneSDKConnSettings settings;
    settings.autoReconnect = autoReconnect;
    settings.killSwitch = killSwitch;
    return settings;
}
