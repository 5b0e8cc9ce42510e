#pragma once

#include "quelvane_models/json_reader.h"

#include <string>

// The service's answer to the start of a single sign-on.
struct SSOSession {
    std::string ssoSessionId;
    std::string type;
    std::string redirectUri;

    static SSOSession fromJson(const Json &json);
    Json toJson() const;
};
