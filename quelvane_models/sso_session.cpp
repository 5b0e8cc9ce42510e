/*
 * Reads the three strings describing a started single sign-on, all of them required, and writes
 * them back under the same keys.
 */
#include "quelvane_models/sso_session.h"

using namespace json_reader;

SSOSession SSOSession::fromJson(const Json &json)
{
    requireObject(json, "sso session");
    return {requireString(json, "ssoSessionId"), requireString(json, "type"),
            requireString(json, "redirectUri")};
}

Json SSOSession::toJson() const
{
    return Json{{"ssoSessionId", ssoSessionId}, {"type", type}, {"redirectUri", redirectUri}};
}
