#pragma once

#include "quelvane_models/json_reader.h"

// Whether `object` has `key` set to true; anything else (missing, null, a string) is false.
inline bool isFlagSet(const Json &object, const char *key)
{
    if (!object.is_object())
        return false;
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}
