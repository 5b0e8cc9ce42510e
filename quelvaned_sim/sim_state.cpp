/*
 * Converts the lasting state to and from one JSON document and makes the state of a first start.
 * fromJson() and toJson() mirror each other key by key, so a new field belongs in both. Most
 * members are required when reading: a new one must either tolerate its absence in existing files
 * or come with a new version number. Reading fills a local object and throws at the first bad
 * member, so the caller gets a whole state or none.
 */
#include "quelvaned_sim/sim_state.h"

#include "quelvaned_sim/scenario.h"

namespace {

using namespace json_reader;

// Compared for equality when reading, so raising it makes every existing state file unreadable.
constexpr int kStateVersion = 1;

// A null value throws here; nullableObject() is for members that may be unset.
const Json &objectOrNull(const Json &json, const std::string &key)
{
    const Json &value = requireMember(json, key);
    if (!value.is_object())
        throw JsonParseError(key, "expected an object");
    return value;
}

Json nullableObject(const Json &json, const std::string &key)
{
    if (isAbsent(json, key))
        return nullptr;
    return objectOrNull(json, key);
}

} // namespace

// Copies just the web users and the DNS server; the other fields keep their initial values. Both
// are saved with the state, and fromJson() does not consult the scenario again.
SimState SimState::fresh(const Scenario &scenario)
{
    SimState s;
    s.authUsers = scenario.webUsers;
    s.dnsServer = scenario.dnsServer;
    return s;
}

SimState SimState::fromJson(const Json &json)
{
    requireObject(json, "state");
    // Checked before the other members, so that a file of another version is reported as that and
    // not as lacking some member.
    if (requireInt(json, "stateVersion") != kStateVersion)
        throw JsonParseError("stateVersion", "unsupported version");
    SimState s;
    s.token = optionalString(json, "token");
    s.tokenValid = requireBool(json, "tokenValid");
    s.issuedTokens = requireArray(json, "issuedTokens");
    // For this and the other tables only the outer object is checked; what it contains is not
    // examined on loading.
    s.planOverrides = objectOrNull(json, "planOverrides");
    s.announcedPlan = objectOrNull(json, "announcedPlan");
    s.applicationMode = requireString(json, "applicationMode");
    s.accessRouteConstraint = nullableObject(json, "accessRouteConstraint");
    s.platformRoutes = objectOrNull(json, "platformRoutes");
    // Files of a service that kept one table for everybody hold no account's routes.
    if (const auto it = json.find("apServiceRoutesByAccount"); it != json.end() && it->is_object())
        s.apServiceRoutes = *it;
    s.brimwallRoute = nullableObject(json, "brimwallRoute");
    s.invAccessAutoRetry = objectOrNull(json, "invAccessAutoRetry");
    s.platformAutoRetry = objectOrNull(json, "platformAutoRetry");
    s.apServiceAutoRetry = objectOrNull(json, "apServiceAutoRetry");
    s.connectionSettings = objectOrNull(json, "connectionSettings");
    s.brimwallModeOn = requireBool(json, "brimwallModeOn");
    // Files written before the gateway kept its sources have none.
    if (const auto it = json.find("brimwallDataSources"); it != json.end() && it->is_array())
        s.brimwallDataSources = *it;
    s.sdkConfig = objectOrNull(json, "sdkConfig");
    s.dnsServer = requireString(json, "dnsServer");
    s.refreshPeriod = requireString(json, "refreshPeriod");
    s.ipv6Enabled = requireBool(json, "ipv6Enabled");
    s.ipv6ManualMode = requireBool(json, "ipv6ManualMode");
    s.trafficLogsEnabled = requireBool(json, "trafficLogsEnabled");
    s.actionLogFilePath = requireString(json, "actionLogFilePath");
    s.authUsers = requireArray(json, "authUsers");
    s.actionLogs = requireArray(json, "actionLogs");
    s.trafficEntries = requireArray(json, "trafficEntries");
    // Saved so that route numbering goes on after a restart instead of beginning again at 1.
    s.nextRouteId = requireInt(json, "nextRouteId");
    return s;
}

Json SimState::toJson() const
{
    Json j = Json::object();
    j["stateVersion"] = kStateVersion;
    j["token"] = token ? Json(*token) : Json(nullptr);
    j["tokenValid"] = tokenValid;
    j["issuedTokens"] = issuedTokens;
    j["planOverrides"] = planOverrides;
    j["announcedPlan"] = announcedPlan;
    j["applicationMode"] = applicationMode;
    j["accessRouteConstraint"] = accessRouteConstraint;
    j["platformRoutes"] = platformRoutes;
    // The key differs from the field's name and must match the one fromJson() looks for. As that
    // member is optional, a mismatch would lose the routes without an error.
    j["apServiceRoutesByAccount"] = apServiceRoutes;
    j["brimwallRoute"] = brimwallRoute;
    j["invAccessAutoRetry"] = invAccessAutoRetry;
    j["platformAutoRetry"] = platformAutoRetry;
    j["apServiceAutoRetry"] = apServiceAutoRetry;
    j["connectionSettings"] = connectionSettings;
    j["brimwallModeOn"] = brimwallModeOn;
    j["brimwallDataSources"] = brimwallDataSources;
    j["sdkConfig"] = sdkConfig;
    j["dnsServer"] = dnsServer;
    j["refreshPeriod"] = refreshPeriod;
    j["ipv6Enabled"] = ipv6Enabled;
    j["ipv6ManualMode"] = ipv6ManualMode;
    j["trafficLogsEnabled"] = trafficLogsEnabled;
    j["actionLogFilePath"] = actionLogFilePath;
    j["authUsers"] = authUsers;
    j["actionLogs"] = actionLogs;
    j["trafficEntries"] = trafficEntries;
    j["nextRouteId"] = nextRouteId;
    return j;
}

// Looking up an account also creates its entry, so a mere read can add an empty table to the saved
// state. Changes made through the reference go straight into the state.
Json &SimState::serviceRoutesOf(const std::string &accountId)
{
    Json &table = apServiceRoutes[accountId];
    // Catches the null that operator[] inserts for a new account, and also replaces an entry of
    // another type that came from a file.
    if (!table.is_object())
        table = Json::object();
    return table;
}
