#pragma once

#include "quelvane_runtime/log_desktop.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

// " (repeated N more times since T)": what a line written for many stands for.
std::string repeatedSuffix(std::size_t times, const std::string &since);

// Keeps a failure that recurs every few seconds (a service that is down, a pipe that cannot be
// opened) from filling the daily file: a warning or error line that was written within the
// last window is held back and counted; the count is written, appended to the line, once the
// window has passed, or before the next different line of info level or above, so that the
// file keeps the order of events (and a client that closes leaves its counts behind). Trace
// and debug lines pass through and only carry the time along.
class LogRepeatFilter {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kDefaultWindow = std::chrono::minutes(1);
    // Distinct lines followed at once; a cycle of failures is a handful of lines.
    static constexpr std::size_t kRemembered = 8;

    explicit LogRepeatFilter(Clock::duration window = kDefaultWindow) : m_window(window) {}

    // The events to write in place of `event`, in order: counts that are due, then `event`
    // itself unless it repeats a line already written within the window.
    std::vector<LogEvent> pass(const LogEvent &event, Clock::time_point now);
    // The counts not yet written, for the end of a file; `localTime` stamps them.
    std::vector<LogEvent> flush(const std::string &localTime);

private:
    struct Entry {
        LogLevel level;
        std::string message;
        std::string writtenAt; // local time of the line or count last written
        Clock::time_point windowStart;
        std::size_t repeats = 0;
    };

    static bool isFiltered(LogLevel level) { return level == LogLevel::warning || level == LogLevel::error; }
    // Writes the count of `entry` and starts its next window.
    static void report(Entry &entry, const std::string &localTime, Clock::time_point now,
                       std::vector<LogEvent> &out);

    Clock::duration m_window;
    std::vector<Entry> m_entries; // oldest first
};
