#pragma once

#include <string>

// SHA-256 of the UTF-8 bytes, as 64 lower-case hexadecimal digits (the local-user form).
std::string sha256Hex(const std::string &text);
bool isSha256Hex(const std::string &text);
// Compares without leaking through timing where the two texts first differ.
bool constantTimeEquals(const std::string &a, const std::string &b);
// `bytes` random bytes from the system's secure source, as lower-case hexadecimal.
std::string randomHex(int bytes);
