#pragma once

#include "quelvane_models/platform_signin_response.h"

#include <optional>

// One poll of a single sign-on: no sign-in response while the user has not finished.
struct SSOGetTokenResponse {
    std::optional<PlatformSigninResponse> signinResponse;

    static SSOGetTokenResponse fromJson(const Json &json);
    Json toJson() const;

    bool isPending() const { return !signinResponse.has_value(); }
};
