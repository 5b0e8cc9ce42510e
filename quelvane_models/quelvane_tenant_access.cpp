/*
 * Turns the JSON for one reachable service into typed fields while keeping the received object
 * whole beside them. The fields feed the text form and the choice of link, but writing back uses
 * the kept object, so changing a field does not change what is sent.
 */
#include "quelvane_models/quelvane_tenant_access.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

QuelvaneTenantAccess QuelvaneTenantAccess::fromJson(const Json &json)
{
    requireObject(json, "service");
    QuelvaneTenantAccess access;
    access.id = requireString(json, "_id");
    access.nickname = requireString(json, "nickname");
    access.publicIP = requireString(json, "publicIP");
    access.localURI = QuelvaneURI::fromTenantAccessJson(json);
    access.active = requireBool(requireObjectMember(json, "status"), "active");
    access.tenantName = requireString(requireObjectMember(json, "tenant"), "name");
    access.localIP = requireString(json, "localIP");
    // A missing clientLaunch, or one that is not an object, leaves the field empty instead of
    // rejecting the service.
    if (const Json *launch = findMember(json, "clientLaunch"); launch && launch->is_object())
        access.clientLaunch = ClientLaunch::fromJson(*launch);
    access.rawJson = json;
    return access;
}

std::string QuelvaneTenantAccess::toString() const
{
    return mapTextForm({{"id", id},
                        {"nickname", nickname},
                        {"publicIP", publicIP},
                        {"localURI", localURI.toString()},
                        {"tenantName", tenantName},
                        {"active", boolText(active)},
                        {"localIP", localIP},
                        {"clientLaunch", clientLaunch ? clientLaunch->toString() : "null"}});
}

LaunchLink QuelvaneTenantAccess::launchLink() const
{
    // With any method but "os", or an absent or empty native link, the local address is the only
    // link and there is no fallback.
    if (clientLaunch && clientLaunch->method == "os" && clientLaunch->nativeUri &&
        !clientLaunch->nativeUri->empty())
        return {*clientLaunch->nativeUri, localURI.toString()};
    return {localURI.toString(), std::nullopt};
}
