/*
 * Converts the sign-in, account, token, plan and release messages between JSON and typed fields.
 * Values read through the optional helpers have a defined result when absent, such as false, no
 * token or an empty list, while those read through the require helpers are given no fallback here.
 * Most answers are themselves the model's object; device info and the release lists can sit one
 * level deeper.
 */
#include "quelvane_shared/procedures_session.h"

#include <stdexcept>

using namespace json_reader;

Json PUserLoginRequest::toJson() const
{
    return Json{{"email", email}, {"password", password}};
}

Json PUserResponseMFARequest::toJson() const
{
    // The type is the fixed kMfaType, not something the caller picks, and the code goes out as a
    // string, so leading zeros survive: "012345" stays "012345".
    return Json{{"mfaId", mfaId}, {"mfaType", kMfaType}, {"mfaResponse", code}};
}

Json PUserLoginWithSSORequest::toJson() const
{
    return Json{{"email", email}};
}

PUserLoginWithSSOResponse PUserLoginWithSSOResponse::fromJson(const Json &data)
{
    PUserLoginWithSSOResponse response;
    response.session = SSOSession::fromJson(response.keepObject(data));
    return response;
}

Json PUserSSOGetTokenRequest::toJson() const
{
    // The wire key ends in a capital "ID" although the field is sessionId; renaming the field must
    // not change the key.
    return Json{{"sessionID", sessionId}};
}

PUserSSOGetTokenResponse PUserSSOGetTokenResponse::fromJson(const Json &data)
{
    PUserSSOGetTokenResponse response;
    response.result = SSOGetTokenResponse::fromJson(response.keepObject(data));
    return response;
}

PUserInfoResponse PUserInfoResponse::fromJson(const Json &data)
{
    PUserInfoResponse response;
    response.user = QuelvaneUser::fromJson(response.keepObject(data));
    return response;
}

PUserAccessesResponse PUserAccessesResponse::fromJson(const Json &data)
{
    PUserAccessesResponse response;
    response.list = requireList(response.keepObject(data), "list", QuelvaneTenantAccess::fromJson);
    return response;
}

PVerifyUserTokenResponse PVerifyUserTokenResponse::fromJson(const Json &data)
{
    PVerifyUserTokenResponse response;
    // An answer without "result" counts as not verified, so silence from the service never passes
    // for a valid token.
    response.result = optionalBool(response.keepObject(data), "result").value_or(false);
    return response;
}

Json PSetTokenRequest::toJson() const
{
    return Json{{"token", token}};
}

PGetTokenResponse PGetTokenResponse::fromJson(const Json &data)
{
    PGetTokenResponse response;
    // Stays an optional so that callers can tell an absent token from an empty one.
    response.token = optionalString(response.keepObject(data), "token");
    return response;
}

PGetDeviceCurrentResponse PGetDeviceCurrentResponse::fromJson(const Json &data)
{
    PGetDeviceCurrentResponse response;
    // The device sits under its own "deviceInfo" key, so that member is unwrapped before the model
    // reads it.
    response.deviceInfo =
        QuelvaneDeviceInfo::fromJson(requireObjectMember(response.keepObject(data), "deviceInfo"));
    return response;
}

PGetQuelvanePlanResponse PGetQuelvanePlanResponse::fromJson(const Json &data)
{
    PGetQuelvanePlanResponse response;
    response.plan = QuelvanePlan::fromJson(response.keepObject(data));
    return response;
}

Json PSetQuelvanePlanRequest::toJson() const
{
    // Without a plan this sends an empty object; a default-constructed Json would be null instead.
    return plan ? plan->toJson() : Json::object();
}

PGetLatestVersionResponse PGetLatestVersionResponse::fromJson(const Json &data)
{
    PGetLatestVersionResponse response;
    response.version = QuelvaneVersion::fromJson(response.keepObject(data));
    return response;
}

const std::vector<QuelvaneVersion> &ReleaseVersions::at(std::string_view key) const
{
    if (key == "latest")
        return latest;
    if (key == "current")
        return current;
    if (key == "future")
        return future;
    if (key == "eol")
        return eol;
    // Matching is exact and case-sensitive, so "Latest" ends up here too.
    throw std::out_of_range("no release list " + std::string(key));
}

PGetAllReleaseVersionResponse PGetAllReleaseVersionResponse::fromJson(const Json &data)
{
    PGetAllReleaseVersionResponse response;
    const Json &object = response.keepObject(data);
    const Json *inner = optionalObjectMember(object, "data");
    const Json &lists = inner ? *inner : object;
    auto read = [&lists](const char *key) { return optionalList(lists, key, QuelvaneVersion::fromJson); };
    // Filled by position in the order the fields are declared. All four have the same type, so a
    // swapped entry would compile and put releases in the wrong list.
    response.versions = {read("latest"), read("current"), read("future"), read("eol")};
    return response;
}
