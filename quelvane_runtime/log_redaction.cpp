#include "quelvane_runtime/log_redaction.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 6> kSecretKeys = {
    "password", "token", "mfaResponse", "hashedPassword", "oldPasswordHash", "newPasswordHash"};

bool isSecret(const std::string &key, bool signInAnswer)
{
    for (auto secret : kSecretKeys) {
        if (key == secret)
            return true;
    }
    return signInAnswer && key == "value";
}

void redactInPlace(nlohmann::ordered_json &json, bool signInAnswer)
{
    if (json.is_object()) {
        for (auto it = json.begin(); it != json.end(); ++it) {
            if (isSecret(it.key(), signInAnswer) && !it.value().is_null() && !it.value().is_structured())
                it.value() = kRedacted;
            else
                redactInPlace(it.value(), signInAnswer);
        }
    } else if (json.is_array()) {
        for (auto &element : json)
            redactInPlace(element, signInAnswer);
    }
}

}  // namespace

nlohmann::ordered_json redactSecrets(nlohmann::ordered_json json, bool signInAnswer)
{
    redactInPlace(json, signInAnswer);
    return json;
}

std::string redactSecretsInText(const std::string &jsonText, bool signInAnswer)
{
    auto json = nlohmann::ordered_json::parse(jsonText, nullptr, false);
    if (json.is_discarded())
        return jsonText;
    return redactSecrets(std::move(json), signInAnswer).dump();
}
