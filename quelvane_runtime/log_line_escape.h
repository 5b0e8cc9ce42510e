#pragma once

#include <string>
#include <string_view>

// A log file must stay text that one can grep and page through, whatever a service, a file or
// a user handed in: appends `line` to `out` with every byte that is not part of well-formed
// UTF-8 written as \xNN, and control characters other than tab (C0, DEL, C1) and the Unicode
// line and paragraph separators written as \xNN or \uNNNN, so that one line stays one line.
void appendEscapedLogLine(std::string &out, std::string_view line);
