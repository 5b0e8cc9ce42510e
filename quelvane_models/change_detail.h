#pragma once

#include "quelvane_models/json_reader.h"

#include <optional>
#include <string>

// One changed setting of a route: any JSON value before and after.
struct ChangeDetail {
    std::optional<Json> oldValue;
    std::optional<Json> newValue;

    static ChangeDetail fromJson(const Json &json);
    Json toJson() const;
    // "<old> → <new>"
    std::string toString() const;
};
