#pragma once

#include "quelvane_models/json_parse_error.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;

// Readers for the service's JSON rules: a required member that is missing, null or of
// another JSON type fails the record; an optional one falls back to its default.
namespace json_reader {

const Json &requireObject(const Json &json, const char *context);
const Json &requireMember(const Json &object, const std::string &key);
bool isAbsent(const Json &object, const std::string &key); // missing or null

std::string requireString(const Json &object, const std::string &key);
std::int64_t requireInt(const Json &object, const std::string &key);
double requireNumber(const Json &object, const std::string &key); // an integer is accepted
bool requireBool(const Json &object, const std::string &key);
const Json &requireArray(const Json &object, const std::string &key);
const Json &requireObjectMember(const Json &object, const std::string &key);

std::optional<std::string> optionalString(const Json &object, const std::string &key);
std::optional<std::int64_t> optionalInt(const Json &object, const std::string &key);
std::optional<double> optionalNumber(const Json &object, const std::string &key);
std::optional<bool> optionalBool(const Json &object, const std::string &key);

// True only when the member is JSON true.
bool isTrue(const Json &object, const std::string &key);

// The member itself, or nullptr when it is missing (null is returned as null).
const Json *findMember(const Json &object, const std::string &key);
// Nullptr when missing or null; a present value of another JSON type fails.
const Json *optionalObjectMember(const Json &object, const std::string &key);
const Json *optionalArray(const Json &object, const std::string &key);

// A list member parsed element by element, in order; one bad element fails the whole list.
template <typename Parse> auto requireList(const Json &object, const std::string &key, Parse parse)
{
    const Json &list = requireArray(object, key);
    std::vector<decltype(parse(list.front()))> result;
    result.reserve(list.size());
    for (const Json &element : list)
        result.push_back(parse(element));
    return result;
}

// Same, but a missing or null list reads as empty.
template <typename Parse> auto optionalList(const Json &object, const std::string &key, Parse parse)
{
    std::vector<decltype(parse(object))> result;
    const Json *list = optionalArray(object, key);
    if (!list)
        return result;
    result.reserve(list->size());
    for (const Json &element : *list)
        result.push_back(parse(element));
    return result;
}

} // namespace json_reader
