#pragma once

#include <stdexcept>
#include <string>

// A record's JSON broke its rules; the message names the offending key.
class JsonParseError : public std::runtime_error {
public:
    JsonParseError(const std::string &key, const std::string &problem)
        : std::runtime_error("Invalid JSON at \"" + key + "\": " + problem), m_key(key)
    {
    }
    const std::string &key() const { return m_key; }

private:
    std::string m_key;
};
