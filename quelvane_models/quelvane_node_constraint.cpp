/*
 * Reads and writes the three optional fields of one hop's constraint and describes them in a line
 * for display.
 */
#include "quelvane_models/quelvane_node_constraint.h"

#include "quelvane_models/json_text.h"
#include "quelvane_models/model_texts.h"

using namespace json_reader;

QuelvaneNodeConstraint QuelvaneNodeConstraint::fromJson(const Json &json)
{
    requireObject(json, "node constraint");
    // The order must follow the field declarations: all three have the same type, so a swap would
    // compile unnoticed.
    return {optionalString(json, "country"), optionalString(json, "ip"), optionalString(json, "continent")};
}

Json QuelvaneNodeConstraint::toJson() const
{
    return Json{
        {"country", jsonOrNull(country)}, {"ip", jsonOrNull(ip)}, {"continent", jsonOrNull(continent)}};
}

std::string QuelvaneNodeConstraint::toDisplayString() const
{
    if (isAutomatic())
        return model_texts::automatic();
    std::string text;
    auto append = [&text](std::string (*describe)(const std::string &), const std::optional<std::string> &value) {
        // Empty text is skipped like an unset field, which keeps stray separators out.
        if (!value || value->empty())
            return;
        if (!text.empty())
            text += ", ";
        text += describe(*value);
    };
    // The address leads, so a set ip and country give the ip text, ", " and the country text.
    append(model_texts::hopIp, ip);
    append(model_texts::hopCountry, country);
    append(model_texts::hopContinent, continent);
    return text;
}
