/*
 * Reads, writes and prints one web-mode user. A missing isAdmin reads as false, so admin rights
 * have to be stated; the name and the digest are required.
 */
#include "quelvane_models/web_auth_credentials.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

WebAuthCredentials WebAuthCredentials::fromJson(const Json &json)
{
    requireObject(json, "credentials");
    return {requireString(json, "username"), optionalBool(json, "isAdmin").value_or(false),
            requireString(json, "hashedPassword")};
}

// Unlike toString, this carries the digest, so the result does not belong in a log.
Json WebAuthCredentials::toJson() const
{
    return Json{{"username", username}, {"isAdmin", isAdmin}, {"hashedPassword", hashedPassword}};
}

std::string WebAuthCredentials::toString() const
{
    return "WebAuthCredentials(username: " + username + ", isAdmin: " + boolText(isAdmin) + ")";
}
