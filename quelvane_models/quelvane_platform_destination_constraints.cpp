/*
 * Passes the three parts of a destination filter through as whole JSON objects, checking no more
 * than their outer type.
 */
#include "quelvane_models/quelvane_platform_destination_constraints.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

namespace {
std::optional<Json> opaqueObject(const Json &json, const std::string &key)
{
    const Json *value = optionalObjectMember(json, key);
    // Copies the member, because the pointer refers into the caller's JSON and the filter may
    // outlive it.
    return value ? std::optional<Json>(*value) : std::nullopt;
}
} // namespace

QuelvanePlatformDestinationConstraints QuelvanePlatformDestinationConstraints::fromJson(const Json &json)
{
    requireObject(json, "destination filter");
    return {opaqueObject(json, "protocols"), opaqueObject(json, "addresses"), opaqueObject(json, "ports")};
}

Json QuelvanePlatformDestinationConstraints::toJson() const
{
    return Json{{"protocols", jsonOrNull(protocols)},
                {"addresses", jsonOrNull(addresses)},
                {"ports", jsonOrNull(ports)}};
}
