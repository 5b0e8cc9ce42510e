#pragma once

#include "quelvane_models/json_reader.h"

#include <QString>
#include <string>
#include <vector>

// Small helpers shared by the model tests.

inline Json j(const QString &text)
{
    return Json::parse(text.toStdString());
}

inline std::vector<std::string> keysOf(const Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// "ok" when the parse succeeds, else "fail <key>" with the key the error names.
template <typename Parse> QString parseOutcome(Parse parse)
{
    try {
        parse();
        return "ok";
    } catch (const JsonParseError &e) {
        return "fail " + QString::fromStdString(e.key());
    }
}
