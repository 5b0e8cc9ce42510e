/*
 * Reads the build revision and the start-up error, both optional. A missing revision becomes "",
 * while a missing error stays unset and is written as null.
 */
#include "quelvane_models/service_info.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

ServiceInfo ServiceInfo::fromJson(const Json &json)
{
    requireObject(json, "service info");
    return {optionalString(json, "preBootError"), optionalString(json, "ciCommitSHA").value_or("")};
}

Json ServiceInfo::toJson() const
{
    return Json{{"preBootError", jsonOrNull(preBootError)}, {"ciCommitSHA", ciCommitSHA}};
}
