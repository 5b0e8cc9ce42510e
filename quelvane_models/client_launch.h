#pragma once

#include "quelvane_models/json_reader.h"

#include <optional>
#include <string>

// How the client of one of the organisation's services is to be started.
struct ClientLaunch {
    std::optional<std::string> method;
    std::optional<std::string> nativeUri;

    static ClientLaunch fromJson(const Json &json);
    Json toJson() const;
    std::string toString() const;
};
