/*
 * Cuts text that arrives in arbitrary chunks into lines ended by LF, CR or CRLF. An unfinished
 * line waits in m_partial for the next feed, and two flags carry an overlong line and a CRLF split
 * between chunks over to later calls.
 */
#include "quelvane_runtime/line_splitter.h"

void LineSplitter::append(const std::string &chunk, std::size_t from, std::size_t count)
{
    if (m_dropping)
        return;
    // A line of exactly m_maxLineLength still passes. A longer one is counted once here, and its
    // further pieces are skipped until feed meets its ending.
    if (m_partial.size() + count > m_maxLineLength) {
        m_dropping = true;
        ++m_dropped;
        std::string().swap(m_partial); // give the memory back, not just the length
        return;
    }
    m_partial.append(chunk, from, count);
}

std::vector<std::string> LineSplitter::feed(const std::string &chunk)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // When the last chunk ended in CR, an LF opening this one belongs to the same ending. Without
    // the skip, "a\r" followed by "\nb" would yield an extra empty line.
    if (m_skipLeadingLf && !chunk.empty() && chunk[0] == '\n')
        start = 1;
    m_skipLeadingLf = false;

    for (std::size_t i = start; i < chunk.size(); ++i) {
        const char c = chunk[i];
        if (c != '\n' && c != '\r')
            continue;
        append(chunk, start, i - start);
        // The ending closes the dropped line, so collecting resumes with the next one and nothing
        // is returned for it.
        if (m_dropping)
            m_dropping = false;
        else
            lines.push_back(std::move(m_partial));
        // A moved-from string has unspecified content, so it must be cleared before the next line
        // is collected.
        m_partial.clear();
        if (c == '\r') {
            if (i + 1 < chunk.size()) {
                if (chunk[i + 1] == '\n')
                    ++i;
            } else {
                m_skipLeadingLf = true;
            }
        }
        start = i + 1;
    }
    append(chunk, start, chunk.size() - start);
    return lines;
}
