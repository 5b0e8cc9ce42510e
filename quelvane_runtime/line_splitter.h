#pragma once

#include <string>
#include <vector>

// Cuts a stream of text chunks into lines. A line ends at LF, at CR LF, or at a CR not
// followed by LF; a CR LF split across two chunks is one terminator. Text after the last
// terminator waits for the next chunk.
class LineSplitter {
public:
    std::vector<std::string> feed(const std::string &chunk);
    const std::string &pending() const { return m_partial; }

private:
    std::string m_partial;
    bool m_skipLeadingLf = false;  // the previous chunk ended on CR
};
