#pragma once

#include <deque>
#include <string>

// The stand-in service's own log: filtered by the configured level, kept in memory for
// get_log, and echoed to the process log when the service runs as its own process.
class SimLog {
public:
    // Levels in the service's own order ("Data" most verbose, "None" silent).
    enum class Level { Data, Trace, Debug, Info, Warning, Error, None };
    static bool levelFromName(const std::string &name, Level &level);

    void setLevel(Level level) { m_level = level; }
    void setTimestamps(bool enabled) { m_timestamps = enabled; }
    void setEcho(bool enabled) { m_echo = enabled; }

    // True when a line of `level` would be kept: callers skip building costly lines otherwise.
    bool writes(Level level) const { return m_level != Level::None && level >= m_level; }
    void debug(const std::string &message) { write(Level::Debug, message); }
    void info(const std::string &message) { write(Level::Info, message); }
    void warning(const std::string &message) { write(Level::Warning, message); }
    void error(const std::string &message) { write(Level::Error, message); }

    // The kept lines, oldest first, one per line.
    std::string content() const;

private:
    void write(Level level, const std::string &message);

    Level m_level = Level::Info;
    bool m_timestamps = false;
    bool m_echo = false;
    std::deque<std::string> m_lines;
};
