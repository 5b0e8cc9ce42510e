#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The longest line a link takes, in bytes of UTF-8 text. A longer one is no message of
// this protocol: it is dropped, so that a runaway peer cannot make the other side hold
// (and then parse) an unbounded line. A service reads requests, which are short.
inline constexpr std::size_t kMaxLineLength = std::size_t{32} << 20;
// What a client reads: the longest real lines are log answers, and a service that keeps a year
// of actions (some 200,000 entries) answers with about 120 MiB.
inline constexpr std::size_t kMaxAnswerLineLength = std::size_t{256} << 20;

// Cuts a stream of text chunks into lines. A line ends at LF, at CR LF, or at a CR not
// followed by LF; a CR LF split across two chunks is one terminator. Text after the last
// terminator waits for the next chunk. A line longer than the limit is dropped as soon as
// it passes the limit, and so is the rest of it up to its terminator.
class LineSplitter {
public:
    explicit LineSplitter(std::size_t maxLineLength = kMaxLineLength) : m_maxLineLength(maxLineLength) {}

    std::vector<std::string> feed(const std::string &chunk);
    const std::string &pending() const { return m_partial; }
    // How many lines have been dropped for their length so far.
    std::size_t droppedLines() const { return m_dropped; }

private:
    // Adds text to the line being built, or drops the line once it grows past the limit.
    void append(const std::string &chunk, std::size_t from, std::size_t count);

    std::size_t m_maxLineLength;
    std::string m_partial;
    bool m_skipLeadingLf = false; // the previous chunk ended on CR
    bool m_dropping = false;      // inside a line that is too long
    std::size_t m_dropped = 0;
};
