/*
 * Reads a signed-in user from JSON, with each member required, and keeps the received object for
 * writing back.
 */
#include "quelvane_models/quelvane_user.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

QuelvaneUser QuelvaneUser::fromJson(const Json &json)
{
    requireObject(json, "user");
    QuelvaneUser user;
    user.id = requireString(json, "_id");
    user.name = requireString(json, "name");
    user.email = requireString(json, "email");
    user.cancels = requireString(json, "cancels");
    user.parsePlan(requireString(json, "plan"));
    user.rawJson = json;
    return user;
}

std::string QuelvaneUser::toString() const
{
    // The leading :: is needed: inside this class a plain toString finds the member, which takes
    // no argument and hides the free function.
    return mapTextForm({{"_id", id},
                        {"name", name},
                        {"email", email},
                        {"plan", ::toString(planType)},
                        {"cancels", cancels}});
}
