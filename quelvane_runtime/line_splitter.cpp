#include "quelvane_runtime/line_splitter.h"

std::vector<std::string> LineSplitter::feed(const std::string &chunk)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    if (m_skipLeadingLf && !chunk.empty() && chunk[0] == '\n')
        start = 1;
    m_skipLeadingLf = false;

    for (std::size_t i = start; i < chunk.size(); ++i) {
        const char c = chunk[i];
        if (c != '\n' && c != '\r')
            continue;
        m_partial.append(chunk, start, i - start);
        lines.push_back(std::move(m_partial));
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
    m_partial.append(chunk, start, std::string::npos);
    return lines;
}
