/*
 * Turns loosely typed JSON into text for records and log lines, and checks raw text before or
 * without parsing. The list and member helpers all go through jsonTextForm, so a value reads the
 * same wherever it appears.
 */
#include "quelvane_models/json_text.h"

#include <charconv>

std::string jsonTextForm(const Json &value)
{
    if (value.is_string())
        return value.get<std::string>();
    // Strings nested in a list or object keep their quotes: "a" alone gives a, but ["a"] stays
    // ["a"].
    return value.dump();
}

std::string memberTextForm(const Json &object, const std::string &key)
{
    const Json *value = json_reader::findMember(object, key);
    return value ? jsonTextForm(*value) : std::string("null");
}

std::vector<std::string> listDynamicToListString(const Json &list)
{
    std::vector<std::string> texts;
    // Something that is no list gives an empty result here; requireTextList throws for it instead.
    if (!list.is_array())
        return texts;
    texts.reserve(list.size());
    for (const Json &element : list)
        texts.push_back(jsonTextForm(element));
    return texts;
}

std::vector<std::string> requireTextList(const Json &object, const std::string &key)
{
    return listDynamicToListString(json_reader::requireArray(object, key));
}

std::string mapTextForm(const std::vector<std::pair<std::string, std::string>> &entries)
{
    std::string text = "{";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            text += ", ";
        // Keys and values are joined unescaped, so the result is for reading, not for parsing
        // back.
        text += entries[i].first + ": " + entries[i].second;
    }
    return text + "}";
}

std::string boolText(bool value)
{
    return value ? "true" : "false";
}

std::string optionalText(const std::optional<std::string> &value)
{
    return value ? *value : "null";
}

std::optional<std::int64_t> parseDecimalInteger(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        // The sign is removed by hand because std::from_chars does not accept a leading plus.
        text.remove_prefix(1);
    }
    std::int64_t value = 0;
    const char *end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // A lone sign leaves empty text, "12a" stops before the end, and a number too large for 64
    // bits sets the error; all give none.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return negative ? -value : value;
}

bool jsonNestingWithin(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            // With maxDepth 1, "[[1]]" fails at the second bracket, where depth becomes 2; with
            // maxDepth 2 it passes.
            if (++depth > maxDepth)
                return false;
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            break;
        }
    }
    return true;
}
