#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "quelvane_models/json_parse_error.h"

using Json = nlohmann::ordered_json;

// Readers for the service's JSON rules: a required member that is missing, null or of
// another JSON type fails the record; an optional one falls back to its default.
namespace json_reader {

const Json &requireObject(const Json &json, const char *context);
const Json &requireMember(const Json &object, const std::string &key);
bool isAbsent(const Json &object, const std::string &key);  // missing or null

std::string requireString(const Json &object, const std::string &key);
std::int64_t requireInt(const Json &object, const std::string &key);
double requireNumber(const Json &object, const std::string &key);  // an integer is accepted
bool requireBool(const Json &object, const std::string &key);
const Json &requireArray(const Json &object, const std::string &key);
const Json &requireObjectMember(const Json &object, const std::string &key);

std::optional<std::string> optionalString(const Json &object, const std::string &key);
std::optional<std::int64_t> optionalInt(const Json &object, const std::string &key);
std::optional<double> optionalNumber(const Json &object, const std::string &key);
std::optional<bool> optionalBool(const Json &object, const std::string &key);

// True only when the member is JSON true.
bool isTrue(const Json &object, const std::string &key);

}  // namespace json_reader
