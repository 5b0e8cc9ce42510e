/*
 * Takes an answer with neither value nor mfaId as still pending; either one alone sends the whole
 * object to the sign-in reader.
 */
#include "quelvane_models/sso_get_token_response.h"

using namespace json_reader;

SSOGetTokenResponse SSOGetTokenResponse::fromJson(const Json &json)
{
    requireObject(json, "sso token response");
    if (isAbsent(json, "value") && isAbsent(json, "mfaId"))
        return {};
    return {PlatformSigninResponse::fromJson(json)};
}

Json SSOGetTokenResponse::toJson() const
{
    return signinResponse ? signinResponse->toJson() : Json::object();
}
