/*
 * Implements the typed member readers that the records' fromJson methods are built on. Each
 * require function finds the member through requireMember, checks its JSON type and only then
 * converts it; each optional one tests for absence first and otherwise hands over to its require
 * counterpart. Failures are thrown as JsonParseError with the offending key. Returned references
 * and pointers lead into the caller's JSON, so it must outlive them and stay unchanged meanwhile.
 */
#include "quelvane_models/json_reader.h"

namespace json_reader {
namespace {

const Json *find(const Json &object, const std::string &key)
{
    return findMember(object, key);
}

[[noreturn]] void wrongType(const std::string &key, const char *expected)
{
    throw JsonParseError(key, std::string("expected ") + expected);
}

} // namespace

// `context` stands in for the key in the error, since the value checked here is a whole record: a
// list passed as "changes" gives: Invalid JSON at "changes": expected an object.
const Json &requireObject(const Json &json, const char *context)
{
    if (!json.is_object())
        throw JsonParseError(context, "expected an object");
    return json;
}

bool isAbsent(const Json &object, const std::string &key)
{
    const Json *value = find(object, key);
    return !value || value->is_null();
}

const Json &requireMember(const Json &object, const std::string &key)
{
    const Json *value = find(object, key);
    // Null counts as missing, so a null member gets this message and not the one for a wrong type.
    if (!value || value->is_null())
        throw JsonParseError(key, "required member is missing");
    return *value;
}

std::string requireString(const Json &object, const std::string &key)
{
    const Json &v = requireMember(object, key);
    if (!v.is_string())
        wrongType(key, "a string");
    return v.get<std::string>();
}

std::int64_t requireInt(const Json &object, const std::string &key)
{
    const Json &v = requireMember(object, key);
    // Tests how the number was written, not its value: 3 passes, while 3.0 is a floating-point
    // number and throws.
    if (!v.is_number_integer())
        wrongType(key, "an integer");
    return v.get<std::int64_t>();
}

double requireNumber(const Json &object, const std::string &key)
{
    const Json &v = requireMember(object, key);
    if (!v.is_number())
        wrongType(key, "a number");
    return v.get<double>();
}

bool requireBool(const Json &object, const std::string &key)
{
    const Json &v = requireMember(object, key);
    if (!v.is_boolean())
        wrongType(key, "a boolean");
    return v.get<bool>();
}

const Json &requireArray(const Json &object, const std::string &key)
{
    const Json &v = requireMember(object, key);
    if (!v.is_array())
        wrongType(key, "a list");
    return v;
}

const Json &requireObjectMember(const Json &object, const std::string &key)
{
    const Json &v = requireMember(object, key);
    if (!v.is_object())
        wrongType(key, "an object");
    return v;
}

// Unset covers only a missing or null member. A present value of the wrong type still throws:
// {"method": 5} fails and does not read as unset. The other optional readers work the same way.
std::optional<std::string> optionalString(const Json &object, const std::string &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    return requireString(object, key);
}

std::optional<std::int64_t> optionalInt(const Json &object, const std::string &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    return requireInt(object, key);
}

std::optional<double> optionalNumber(const Json &object, const std::string &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    return requireNumber(object, key);
}

std::optional<bool> optionalBool(const Json &object, const std::string &key)
{
    if (isAbsent(object, key))
        return std::nullopt;
    return requireBool(object, key);
}

bool isTrue(const Json &object, const std::string &key)
{
    const Json *v = find(object, key);
    // Unlike optionalBool, this does not throw on another type: 1 or "true" simply reads as false.
    return v && v->is_boolean() && v->get<bool>();
}

const Json *findMember(const Json &object, const std::string &key)
{
    // Something that is no object has no members, so a required lookup in it reports a missing
    // member.
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    // The address is that of the stored value, not of a copy.
    return it == object.end() ? nullptr : &*it;
}

const Json *optionalObjectMember(const Json &object, const std::string &key)
{
    if (isAbsent(object, key))
        return nullptr;
    return &requireObjectMember(object, key);
}

const Json *optionalArray(const Json &object, const std::string &key)
{
    if (isAbsent(object, key))
        return nullptr;
    return &requireArray(object, key);
}

} // namespace json_reader
