#pragma once

#include <string>

#include <nlohmann/json.hpp>

// Link traffic is logged, but never the values of secrets.
inline constexpr const char *kRedacted = "<redacted>";

// Replaces, at any depth, the values of secret members (passwords, tokens, one-time codes,
// password digests). With `signInAnswer` a member "value" is a session token and is
// replaced too.
nlohmann::ordered_json redactSecrets(nlohmann::ordered_json json, bool signInAnswer = false);
// The same over JSON text; text that is not JSON is returned unchanged.
std::string redactSecretsInText(const std::string &jsonText, bool signInAnswer = false);
