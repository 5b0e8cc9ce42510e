#pragma once

#include "quelvane_models/json_reader.h"

#include <optional>
#include <string>
#include <vector>

// The service's answer to a sign-in step: either the session token, or the one-time-code
// step that must follow.
struct PlatformSigninResponse {
    static constexpr const char *kRedactedToken = "token_is_redacted_when_sent_to_app";

    std::optional<std::string> value; // the token; set means the sign-in is complete
    std::optional<std::string> mfaId;
    std::vector<std::string> mfaTypes;

    static PlatformSigninResponse fromJson(const Json &json);
    // For log lines only: the token value never appears in it.
    Json toJson() const;

    bool isComplete() const { return value.has_value(); }
};
