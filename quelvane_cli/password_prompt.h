#pragma once

#include <optional>
#include <string>

// Reading what the user types. From a terminal the prompt goes to standard error and a secret is
// read without echo; when standard input is no terminal (a pipe, a file) each answer is its next
// line and no prompt is shown. None at the end of the input.

// A secret such as a password: never echoed, never taken from the command line.
std::optional<std::string> readSecret(const std::string &prompt);
// An answer that may be seen, such as a one-time code.
std::optional<std::string> readAnswer(const std::string &prompt);
