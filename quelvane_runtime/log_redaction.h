#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// Link traffic is logged, but never the values of secrets.
inline constexpr const char *kRedacted = "<redacted>";

// Replaces, at any depth, the values of secret members (passwords, tokens, one-time codes and
// the identifiers that redeem them, password digests), and the secret parameters of addresses
// in any text value (log_url_redaction.h). With `signInAnswer` a member "value" is a session
// token and is replaced too.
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

// A digest of the redacted value, for telling whether an answer is the same as the last one
// without keeping it: values with equal digests have equal redacted texts (barring a 64-bit
// collision), and the text is never written out to get it.
std::uint64_t redactedDigest(const nlohmann::ordered_json &json, bool signInAnswer = false);
