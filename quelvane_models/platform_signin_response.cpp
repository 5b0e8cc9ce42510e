/*
 * Reads a sign-in answer in one of two shapes, chosen by whether "value" is there, and prints it
 * back with a placeholder for the token.
 */
#include "quelvane_models/platform_signin_response.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

PlatformSigninResponse PlatformSigninResponse::fromJson(const Json &json)
{
    requireObject(json, "signin response");
    PlatformSigninResponse response;
    // A present "value" ends the reading, so mfaId and mfaTypes stay empty even if the answer
    // carries them.
    if (!isAbsent(json, "value")) {
        response.value = requireString(json, "value");
        return response;
    }
    if (isAbsent(json, "mfaId"))
        throw JsonParseError::withMessage("mfaId", "Invalid signin response JSON: " + json.dump());
    response.mfaId = requireString(json, "mfaId");
    response.mfaTypes = listDynamicToListString(requireArray(json, "mfaTypes"));
    return response;
}

Json PlatformSigninResponse::toJson() const
{
    return Json{{"value", value ? Json(kRedactedToken) : Json()},
                {"mfaId", jsonOrNull(mfaId)},
                {"mfaTypes", mfaTypes}};
}
