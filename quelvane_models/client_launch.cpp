/*
 * Reads, writes and prints a client's launch settings; both members are optional, and an unset one
 * is null in JSON and "null" in the text, as in "{method: null, nativeUri: null}".
 */
#include "quelvane_models/client_launch.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

ClientLaunch ClientLaunch::fromJson(const Json &json)
{
    requireObject(json, "clientLaunch");
    return {optionalString(json, "method"), optionalString(json, "nativeUri")};
}

Json ClientLaunch::toJson() const
{
    return Json{{"method", jsonOrNull(method)}, {"nativeUri", jsonOrNull(nativeUri)}};
}

std::string ClientLaunch::toString() const
{
    return mapTextForm({{"method", optionalText(method)}, {"nativeUri", optionalText(nativeUri)}});
}
