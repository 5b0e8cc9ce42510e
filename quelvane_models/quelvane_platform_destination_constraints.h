#pragma once

#include "quelvane_models/json_reader.h"

#include <optional>

// One destination filter of a platform route. The service parses and prints the filter
// text; the client only carries these objects back and forth without looking inside.
struct QuelvanePlatformDestinationConstraints {
    std::optional<Json> protocols;
    std::optional<Json> addresses;
    std::optional<Json> ports;

    static QuelvanePlatformDestinationConstraints fromJson(const Json &json);
    // Always the three keys, null for a missing object.
    Json toJson() const;
    std::string toString() const { return toJson().dump(); }
};
