/*
 * Reads the log text and its platform, both required strings, and writes them back under the same
 * keys.
 */
#include "quelvane_models/service_log.h"

using namespace json_reader;

ServiceLog ServiceLog::fromJson(const Json &json)
{
    requireObject(json, "service log");
    return {requireString(json, "content"), requireString(json, "platform")};
}

Json ServiceLog::toJson() const
{
    return Json{{"content", content}, {"platform", platform}};
}
