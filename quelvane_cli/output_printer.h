#pragma once

#include "quelvane_cli/exit_code.h"
#include "quelvane_models/json_reader.h"

#include <string>

// Where a command's answer goes: text lines for a person, or one JSON document with --json.
// Text may hold what the service, a file or a user handed in, so every line is written with its
// control characters escaped: nothing printed can steer the terminal.
class OutputPrinter {
public:
    explicit OutputPrinter(bool json) : m_json(json) {}

    bool json() const { return m_json; }
    // A line of the text answer (standard output; nothing with --json).
    void line(const std::string &text) const;
    // The JSON answer (standard output; nothing without --json).
    void document(const Json &document) const;
    // Something the user should know beside the answer: standard error, in either form.
    void notice(const std::string &text) const;
    // A command that ended with `code`: the message on standard error and, with --json, the
    // document {"error": {"exitCode", "message"}} on standard output.
    void failure(ExitCode code, const std::string &message) const;

private:
    bool m_json;
};
