#pragma once

#include "quelvane_models/json_reader.h"

#include <optional>
#include <string>

// Who the service is: its build revision, and why it could not start if it could not.
struct ServiceInfo {
    std::optional<std::string> preBootError;
    std::string ciCommitSHA; // "" when the service does not say

    static ServiceInfo fromJson(const Json &json);
    Json toJson() const;
};
