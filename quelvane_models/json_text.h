#pragma once

#include "quelvane_models/json_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Text forms used in log lines and wherever a loosely typed JSON value becomes text.

// A string stays itself, null is "null", anything else is its compact JSON.
std::string jsonTextForm(const Json &value);
// The member's text form; a missing member reads as "null".
std::string memberTextForm(const Json &object, const std::string &key);
// The text form of each element, in order.
std::vector<std::string> listDynamicToListString(const Json &list);
// A required list member whose elements are taken by their text forms.
std::vector<std::string> requireTextList(const Json &object, const std::string &key);

// Whether JSON text nests arrays and objects at most `maxDepth` deep. A cheap scan of the
// text (strings are skipped), run before parsing so that a hostile line never reaches the
// recursive parts of the JSON library (copies, dumps).
bool jsonNestingWithin(std::string_view text, int maxDepth);
inline constexpr int kMaxJsonNesting = 128;

// An optional sign followed by decimal digits and nothing else; none otherwise.
std::optional<std::int64_t> parseDecimalInteger(std::string_view text);

// "{key: value, key: value}", the map form records give for their log lines.
std::string mapTextForm(const std::vector<std::pair<std::string, std::string>> &entries);
std::string boolText(bool value);
std::string optionalText(const std::optional<std::string> &value); // "null" when unset

// The value, or JSON null when unset.
template <typename T> Json jsonOrNull(const std::optional<T> &value)
{
    return value ? Json(*value) : Json();
}

// Each record's JSON form, in order.
template <typename T> Json toJsonList(const std::vector<T> &records)
{
    Json list = Json::array();
    for (const auto &record : records)
        list.push_back(record.toJson());
    return list;
}
