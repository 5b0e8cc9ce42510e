/*
 * Reads and writes a signed-in device, leaving the plan text and the common keys to the entity
 * base.
 */
#include "quelvane_models/quelvane_device_info.h"

using namespace json_reader;

QuelvaneDeviceInfo QuelvaneDeviceInfo::fromJson(const Json &json)
{
    requireObject(json, "deviceInfo");
    QuelvaneDeviceInfo device;
    device.id = requireString(json, "_id");
    device.name = requireString(json, "name");
    device.tenant = requireString(json, "tenant");
    // The text is split here and rebuilt by toJson, so an unknown plan name comes back as Pexa.
    device.parsePlan(requireString(json, "plan"));
    return device;
}

Json QuelvaneDeviceInfo::toJson() const
{
    Json json = baseJson();
    json["tenant"] = tenant;
    return json;
}
