#pragma once

#include <string>

// `text` with A-Z turned to a-z and every other byte (UTF-8 included) as it was: how the service
// compares e-mail addresses, header names, hosts and country codes.
inline std::string asciiLower(std::string text)
{
    for (auto &c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// `text` without the `blanks` it starts or ends with.
inline std::string trimmed(const std::string &text, const char *blanks)
{
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}
