#pragma once

#include "quelvane_models/json_text.h" // listDynamicToListString

#include <string>
#include <vector>

// The kind of an access token, told by its prefix.
enum class TokenType { userToken, deviceToken, unknown };

TokenType checkTokenType(const std::string &token);

// Unsalted SHA-256 of the UTF-8 bytes as 64 lower-case hex digits: the digest the service's
// local user store holds and compares, so any other form locks existing users out.
std::string hashPassword(const std::string &password);

// Four dot-separated whole numbers from 0 to 255 (a sign and leading zeros allowed).
bool isValidIPv4(const std::string &text);
// The address in its usual form ("010.001.002.003" gives "10.1.2.3"); the text unchanged when
// isValidIPv4 refuses it.
std::string normalizeIPv4(const std::string &text);
// 10/8, 172.16/12 and 192.168/16, for a text that isValidIPv4 accepts.
bool isPrivateIp(const std::string &text);
