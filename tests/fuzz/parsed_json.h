#pragma once

#include "quelvane_models/json_reader.h"
#include "quelvane_models/json_text.h"

#include <optional>
#include <string>

namespace fuzzing {

// The JSON of a text the way the link reads it: too deep or malformed text is no document.
inline std::optional<Json> parsedJson(const std::string &text)
{
    if (!jsonNestingWithin(text, kMaxJsonNesting))
        return std::nullopt;
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

} // namespace fuzzing
