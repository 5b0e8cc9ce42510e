#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One-time codes of RFC 6238 (HMAC-SHA1, 30-second steps, six digits), as authenticator
// apps compute them from a base32 secret.
namespace totp {

// None when the text is not base32 (RFC 4648; blanks, dashes and padding are ignored).
std::optional<std::string> base32Decode(const std::string &text);
std::string code(const std::string &secretBytes, std::int64_t unixSeconds, int digits = 6, int step = 30);
// Accepts the code of the current step and of `window` steps either side (clock drift).
bool verify(const std::string &base32Secret, const std::string &code, std::int64_t unixSeconds,
            int window = 1);
// Seconds until the current code changes.
int secondsLeft(std::int64_t unixSeconds, int step = 30);

} // namespace totp
