#pragma once

#include "quelvane_models/json_reader.h"

#include <string>

// The service's own log text.
struct ServiceLog {
    std::string content;
    std::string platform;

    static ServiceLog fromJson(const Json &json);
    Json toJson() const;
};
