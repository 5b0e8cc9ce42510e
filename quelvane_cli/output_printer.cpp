/*
 * Writes a command's answer in one of two forms, chosen once by m_json. line() and document() each
 * stay silent in the other's form, so commands call both without testing the mode. Text lines and
 * notices pass through writeEscaped, while the JSON document goes out as dumped.
 */
#include "quelvane_cli/output_printer.h"

#include "quelvane_runtime/log_line_escape.h"

#include <cstdio>

namespace {

void writeEscaped(std::FILE *stream, const std::string &text)
{
    std::string escaped;
    // The newline is added after escaping, so it is the only one written raw: a newline inside
    // `text` cannot start a second line.
    appendEscapedLogLine(escaped, text);
    escaped += '\n';
    std::fputs(escaped.c_str(), stream);
    std::fflush(stream);
}

} // namespace

void OutputPrinter::line(const std::string &text) const
{
    if (!m_json)
        writeEscaped(stdout, text);
}

void OutputPrinter::document(const Json &document) const
{
    if (!m_json)
        return;
    // Text that is no valid UTF-8 is replaced rather than refused: the document is always printed.
    const std::string text = document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    // Not sent through writeEscaped, as the line breaks of the indented layout must reach the
    // output as they are.
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

void OutputPrinter::notice(const std::string &text) const
{
    writeEscaped(stderr, "quelvane: " + text);
}

void OutputPrinter::failure(ExitCode code, const std::string &message) const
{
    notice(message);
    Json error = Json::object();
    error["exitCode"] = static_cast<int>(code);
    error["message"] = message;
    document(Json{{"error", error}});
}
