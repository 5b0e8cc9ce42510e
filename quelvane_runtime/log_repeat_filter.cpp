#include "quelvane_runtime/log_repeat_filter.h"

#include <algorithm>

std::string repeatedSuffix(std::size_t times, const std::string &since)
{
    return " (repeated " + std::to_string(times) + (times == 1 ? " more time since " : " more times since ") +
           since + ")";
}

void LogRepeatFilter::report(Entry &entry, const std::string &localTime, Clock::time_point now,
                             std::vector<LogEvent> &out)
{
    out.push_back({entry.level, entry.message + repeatedSuffix(entry.repeats, entry.writtenAt), localTime});
    entry.repeats = 0;
    entry.writtenAt = localTime;
    entry.windowStart = now;
}

std::vector<LogEvent> LogRepeatFilter::pass(const LogEvent &event, Clock::time_point now)
{
    std::vector<LogEvent> out;
    // Windows that have passed: a count is written and starts a new window; a line that did
    // not come again is forgotten, and is written in full when it next comes.
    std::erase_if(m_entries, [&](Entry &entry) {
        if (now - entry.windowStart < m_window)
            return false;
        if (entry.repeats == 0)
            return true;
        report(entry, event.localTime, now, out);
        return false;
    });
    if (isFiltered(event.level)) {
        const auto same = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry &entry) {
            return entry.level == event.level && entry.message == event.message;
        });
        if (same != m_entries.end()) {
            ++same->repeats;
            return out;
        }
    }
    if (event.level <= LogLevel::debug) {
        out.push_back(event);
        return out;
    }
    // A different line of note (a new failure, the client closing): what was held back
    // happened before it.
    for (auto &entry : m_entries) {
        if (entry.repeats > 0)
            report(entry, event.localTime, now, out);
    }
    if (!isFiltered(event.level)) {
        out.push_back(event);
        return out;
    }
    if (m_entries.size() >= kRemembered)
        m_entries.erase(m_entries.begin()); // its count, if any, was just written
    m_entries.push_back({event.level, event.message, event.localTime, now, 0});
    out.push_back(event);
    return out;
}

std::vector<LogEvent> LogRepeatFilter::flush(const std::string &localTime)
{
    std::vector<LogEvent> out;
    for (auto &entry : m_entries) {
        if (entry.repeats > 0)
            report(entry, localTime, Clock::now(), out);
    }
    m_entries.clear();
    return out;
}
