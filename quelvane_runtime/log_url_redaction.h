#pragma once

#include <string>
#include <string_view>

// Secrets also travel inside addresses: a single sign-on page is opened with its session id in
// the query, a callback carries a code and a state. These replace the values of the query and
// fragment parameters with a secret name (session, token, code, state, mfa and the names of
// the secret JSON members; compared without regard to case, after percent-decoding) by
// kRedacted, wherever such a parameter shows in `text`, and leave the rest of the address as it
// was. A parameter whose delimiters are percent-encoded (an address inside another address's
// query) is found too, and its value then also ends at an encoded '&' or '#'.

// True when `text` holds such a parameter; `redacted` is then `text` with the values replaced.
bool redactUrlSecrets(std::string_view text, std::string &redacted);
// `text` with such values replaced (a copy of `text` when there is none).
std::string redactedUrlSecrets(std::string_view text);
