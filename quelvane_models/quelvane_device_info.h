#pragma once

#include "quelvane_models/quelvane_entity.h"

// A signed-in device, as the current-device procedure returns it.
struct QuelvaneDeviceInfo : QuelvaneEntity {
    std::string tenant; // the organisation the device belongs to

    static QuelvaneDeviceInfo fromJson(const Json &json);
    Json toJson() const override;
    std::string toString() const override { return toJson().dump(); }
};
