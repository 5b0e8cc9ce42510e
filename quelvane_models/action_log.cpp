/*
 * Converts an action-log entry from the service's JSON and back. fromJson fills a local entry and
 * returns it only at the end, so an exception on the way leaves the caller with no partial entry.
 * toJson omits the optional members that are unset, but writes connection_mode in every case, so
 * an entry read without one is written back with "access".
 */
#include "quelvane_models/action_log.h"

using namespace json_reader;

ActionLog ActionLog::fromJson(const Json &json)
{
    requireObject(json, "action log");
    ActionLog entry;
    entry.timestamp = requireString(json, "timestamp");
    // An unknown level or status falls back to a default, while an unknown action throws and
    // rejects the whole entry.
    entry.level = actionLogLevelFromText(requireString(json, "level"));
    entry.action = logActionFromText(requireString(json, "action"));
    entry.route = RouteSnapshot::fromJson(requireObjectMember(json, "route"));
    entry.user = requireString(json, "user");
    entry.status = logStatusFromText(requireString(json, "status"));
    if (const Json *details = optionalObjectMember(json, "details"))
        entry.details = *details;
    if (const Json *changes = optionalObjectMember(json, "changes")) {
        // Set before the loop, so an empty object stays distinct from an absent member and toJson
        // writes it out again.
        entry.changes.emplace();
        for (auto it = changes->begin(); it != changes->end(); ++it)
            entry.changes->emplace_back(it.key(), ChangeDetail::fromJson(it.value()));
    }
    if (const Json *features = optionalArray(json, "impacted_features")) {
        entry.impactedFeatures.emplace();
        for (const Json &feature : *features) {
            // Checked before get, so that the error names the member instead of being the JSON
            // library's own type error.
            if (!feature.is_string())
                throw JsonParseError("impacted_features", "expected a list of strings");
            entry.impactedFeatures->push_back(feature.get<std::string>());
        }
    }
    entry.error = optionalString(json, "error");
    // An absent mode keeps the default, access. A present one must match exactly: "services" is
    // accepted, "Services" throws.
    if (auto mode = optionalString(json, "connection_mode")) {
        const auto parsed = connectionModeFromName(*mode);
        if (!parsed)
            throw JsonParseError("connection_mode", "unknown connection mode " + *mode);
        entry.connectionMode = *parsed;
    }
    return entry;
}

Json ActionLog::toJson() const
{
    Json json{{"timestamp", timestamp},
              {"level", toString(level)},
              {"action", toString(action)},
              {"route", route.toJson()},
              {"user", user},
              {"status", toString(status)}};
    if (details)
        json["details"] = *details;
    if (changes) {
        Json object = Json::object();
        // If a name occurs twice in changes, the later entry overwrites the earlier one here.
        for (const auto &[name, change] : *changes)
            object[name] = change.toJson();
        json["changes"] = std::move(object);
    }
    if (impactedFeatures)
        json["impacted_features"] = *impactedFeatures;
    if (error)
        json["error"] = *error;
    json["connection_mode"] = toString(connectionMode);
    return json;
}
