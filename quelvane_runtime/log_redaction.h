#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

// Link traffic is logged, but never the values of secrets.
inline constexpr const char *kRedacted = "<redacted>";

// Replaces, at any depth, the values of secret members (passwords, tokens, one-time codes and
// the identifiers that redeem them, password digests). With `signInAnswer` a member "value" is a
// session token and is replaced too.
nlohmann::ordered_json redactSecrets(nlohmann::ordered_json json, bool signInAnswer = false);
// The same over JSON text; text that is not JSON is returned unchanged.
std::string redactSecretsInText(const std::string &jsonText, bool signInAnswer = false);

// Compact JSON text with the secrets redacted, as redactSecrets(json).dump() gives it, but
// written straight from `json` (no copy) and ended once it passes `limit` characters, so that a
// huge answer costs the log no more than a small one.
struct RedactedDump {
    std::string text;
    bool complete = true; // false: `text` is the first `limit` characters only
};
RedactedDump redactedDump(const nlohmann::ordered_json &json, std::size_t limit, bool signInAnswer = false);
