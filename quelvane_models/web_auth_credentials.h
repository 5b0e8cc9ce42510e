#pragma once

#include "quelvane_models/json_reader.h"

#include <string>

// One local user of the web mode. The password travels and is stored only as its digest.
struct WebAuthCredentials {
    std::string username;
    bool isAdmin = false;
    std::string hashedPassword;

    static WebAuthCredentials fromJson(const Json &json);
    Json toJson() const;
    // Never shows the digest.
    std::string toString() const;
};
