/*
 * Converts a reported route to and from JSON, finds a hop's address by role and tells the privacy
 * route from the others. Hops may be missing, but the id and a known status are required.
 */
#include "quelvane_models/quelvane_route.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

QuelvaneRoute QuelvaneRoute::fromJson(const Json &json)
{
    requireObject(json, "route");
    QuelvaneRoute route;
    route.id = requireInt(json, "id");
    route.pu1 = optionalString(json, "pu1");
    route.pu2 = optionalString(json, "pu2");
    route.ps1 = optionalString(json, "ps1");
    route.ps2 = optionalString(json, "ps2");
    route.pr = optionalString(json, "pr");
    const auto status = userRouteStatusFromName(requireString(json, "status"));
    // An unknown status is refused, whereas an unknown mode below quietly becomes privacy.
    if (!status)
        throw JsonParseError("status", "unknown route status");
    route.status = *status;
    if (const Json *service = optionalObjectMember(json, "service"))
        route.service = QuelvaneTenantAccess::fromJson(*service);
    route.mode = quelvaneModeFromText(optionalString(json, "mode").value_or("privacy"));
    return route;
}

Json QuelvaneRoute::toJson() const
{
    return Json{{"id", id},
                {"pu1", jsonOrNull(pu1)},
                {"pu2", jsonOrNull(pu2)},
                {"ps1", jsonOrNull(ps1)},
                {"ps2", jsonOrNull(ps2)},
                {"pr", jsonOrNull(pr)},
                {"status", std::string(::toString(status))},
                {"service", service ? service->toJson() : Json()},
                {"mode", ::toString(mode)}};
}

const std::optional<std::string> &QuelvaneRoute::hopAddress(NodeRole role) const
{
    // Masters live in ps1 and slaves in ps2. The holo case leaves the switch and shares the final
    // return, so every path returns a reference to a field.
    switch (role) {
    case NodeRole::pu1:
        return pu1;
    case NodeRole::pu2:
        return pu2;
    case NodeRole::slave:
        return ps2;
    case NodeRole::master:
        return ps1;
    case NodeRole::holo:
        break;
    }
    return pr;
}

bool QuelvaneRoute::isPrivacy() const
{
    // A service rules it out whatever the mode. Without one, a set pr is enough even in tunnel
    // mode, and with no pr the mode must be privacy.
    return !service && (pr.has_value() || mode == QuelvaneMode::privacy);
}
