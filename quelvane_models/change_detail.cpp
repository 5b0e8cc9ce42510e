/*
 * Keeps the before and after values of a changed setting as raw JSON, so that values of different
 * types can be stored, written back and shown as text.
 */
#include "quelvane_models/change_detail.h"

#include "quelvane_models/json_text.h"

using namespace json_reader;

namespace {
std::optional<Json> anyValue(const Json &json, const std::string &key)
{
    const Json *value = findMember(json, key);
    // Missing and null both become unset, so toJson writes null for either.
    return value && !value->is_null() ? std::optional<Json>(*value) : std::nullopt;
}

std::string textOf(const std::optional<Json> &value)
{
    return value ? jsonTextForm(*value) : "null";
}
} // namespace

ChangeDetail ChangeDetail::fromJson(const Json &json)
{
    requireObject(json, "changes");
    return {anyValue(json, "old"), anyValue(json, "new")};
}

Json ChangeDetail::toJson() const
{
    return Json{{"old", jsonOrNull(oldValue)}, {"new", jsonOrNull(newValue)}};
}

std::string ChangeDetail::toString() const
{
    return textOf(oldValue) + " \u2192 " + textOf(newValue);
}
