#pragma once

#include "quelvane_models/json_reader.h"

#include <cstdint>
#include <string>

// A published client release, or this client's own version.
struct QuelvaneVersion {
    std::string tag; // major.minor.patch
    std::string url;
    std::string platform;
    std::string note;
    std::string status;
    std::string id;
    // major * 1000000 + minor * 1000 + patch; 0 when the tag cannot be read.
    std::int64_t number = 0;

    static QuelvaneVersion fromJson(const Json &json);
    static std::int64_t numberFromTag(const std::string &tag);
    // Written under "id", read from "_id".
    Json toJson() const;
};

// This client's version, from the build's version setting.
QuelvaneVersion currentAppVersion();
