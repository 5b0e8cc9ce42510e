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

    // For rules whose failure text is part of the wire contract and must stand as given.
    static JsonParseError withMessage(const std::string &key, const std::string &message)
    {
        return JsonParseError(key, message, ExactMessage{});
    }

private:
    struct ExactMessage {};
    JsonParseError(const std::string &key, const std::string &message, ExactMessage)
        : std::runtime_error(message), m_key(key)
    {
    }

    std::string m_key;
};
