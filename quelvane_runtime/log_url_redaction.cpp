#include "quelvane_runtime/log_url_redaction.h"

#include "quelvane_runtime/log_redaction.h"

#include <algorithm>
#include <array>

namespace {

// Lower case. The session id of single sign-on, tokens, authorisation codes and their state,
// one-time codes; the bearer names of authorisation callbacks; and the ids that redeem a
// session under the names the service's JSON members give them.
constexpr std::array<std::string_view, 12> kSecretParameters = {
    "session",  "token",         "code",     "state",     "mfa",          "access_token",
    "id_token", "refresh_token", "password", "sessionid", "ssosessionid", "mfaid"};

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// An encoded character "%XX" at `at`, or -1.
int encodedAt(std::string_view text, std::size_t at)
{
    if (at + 2 >= text.size() || text[at] != '%')
        return -1;
    const int high = hexValue(text[at + 1]);
    const int low = hexValue(text[at + 2]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

struct Delimiter {
    std::size_t length = 0; // 0: none here
    bool encoded = false;
};

Delimiter delimiterAt(std::string_view text, std::size_t at, std::string_view raw)
{
    if (raw.find(text[at]) != std::string_view::npos)
        return {1, false};
    const int encoded = encodedAt(text, at);
    if (encoded >= 0 && raw.find(static_cast<char>(encoded)) != std::string_view::npos)
        return {3, true};
    return {};
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '~' || c == '%' || c == '+';
}

bool isSecretName(std::string_view name)
{
    std::string decoded;
    decoded.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const int encoded = encodedAt(name, i);
        if (encoded >= 0) {
            decoded.push_back(static_cast<char>(encoded));
            i += 2;
        } else {
            decoded.push_back(name[i]);
        }
    }
    std::transform(decoded.begin(), decoded.end(), decoded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return std::find(kSecretParameters.begin(), kSecretParameters.end(), decoded) != kSecretParameters.end();
}

// Where a value ends. A token may hold '=', '/', '+' or '.', so only what cannot stand in an
// address unencoded ends it, besides the parameter delimiters.
bool endsValue(std::string_view text, std::size_t at, bool encodedContext)
{
    const auto c = static_cast<unsigned char>(text[at]);
    if (c <= 0x20 || c == 0x7F)
        return true;
    if (std::string_view("&#\"'<>\\").find(static_cast<char>(c)) != std::string_view::npos)
        return true;
    return encodedContext && delimiterAt(text, at, "&#").encoded;
}

} // namespace

bool redactUrlSecrets(std::string_view text, std::string &redacted)
{
    if (text.find('=') == std::string_view::npos && text.find('%') == std::string_view::npos)
        return false;       // nothing that can be a parameter: the common case, kept cheap
    std::size_t copied = 0; // text before this is in `redacted` already
    bool changed = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const Delimiter start = delimiterAt(text, i, "?&#");
        if (!start.length) {
            ++i;
            continue;
        }
        const std::size_t nameStart = i + start.length;
        std::size_t j = nameStart;
        Delimiter equals;
        while (j < text.size()) {
            equals = delimiterAt(text, j, "=");
            if (equals.length || !isNameCharacter(text[j]) || delimiterAt(text, j, "?&#").length)
                break;
            ++j;
        }
        if (!equals.length || j == nameStart || !isSecretName(text.substr(nameStart, j - nameStart))) {
            i = std::max(j, i + 1); // the value may hold further parameters, encoded ones too
            continue;
        }
        const std::size_t valueStart = j + equals.length;
        const bool encodedContext = start.encoded || equals.encoded;
        std::size_t k = valueStart;
        while (k < text.size() && !endsValue(text, k, encodedContext))
            ++k;
        if (k > valueStart) {
            if (!changed)
                redacted.clear();
            redacted.append(text.substr(copied, valueStart - copied));
            redacted += kRedacted;
            copied = k;
            changed = true;
        }
        i = k;
    }
    if (changed)
        redacted.append(text.substr(copied));
    return changed;
}

std::string redactedUrlSecrets(std::string_view text)
{
    std::string redacted;
    if (redactUrlSecrets(text, redacted))
        return redacted;
    return std::string(text);
}
