#pragma once

#include "quelvane_models/json_reader.h"

#include <optional>
#include <string>

// The constraint on one hop. With nothing set the service chooses the node ("Automatic").
struct QuelvaneNodeConstraint {
    std::optional<std::string> country;
    std::optional<std::string> ip;
    std::optional<std::string> continent;

    static QuelvaneNodeConstraint fromJson(const Json &json);
    // Always all three keys, null for an unset field.
    Json toJson() const;

    bool isAutomatic() const { return !country && !ip && !continent; }
    std::string toDisplayString() const;

    bool operator==(const QuelvaneNodeConstraint &) const = default;
};
