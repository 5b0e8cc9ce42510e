#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class QString;

enum class LogLevel { trace, debug, info, warning, error, fatal };

struct LogEvent {
    LogLevel level;
    std::string message;
    std::string localTime;  // ISO 8601 with milliseconds
};

// Turns one log event into the lines to write.
using LogFormatter = std::function<std::vector<std::string>(const LogEvent &)>;
// Receives every line in order; `plain` is the same line without terminal colours.
using LogSink = std::function<void(const std::string &line, const std::string &plain)>;

// Receives every log event itself, to format in its own way (the daily file always carries
// the time, whatever standard output shows).
using LogEventSink = std::function<void(const LogEvent &)>;

// The line formatter in use; replacing it changes the format of every later line.
class SwitchablePrinter {
public:
    void replace(LogFormatter formatter);
    std::vector<std::string> format(const LogEvent &event) const;

private:
    LogFormatter m_formatter;
};

// Standard output, optionally tee'd to further sinks (the daily file, a test's capture).
class SwitchableLogOutput {
public:
    void write(const std::vector<std::string> &lines);
    void setStandardOutputEnabled(bool enabled) { m_stdout = enabled; }
    int addSink(LogSink sink);
    void removeSink(int id);

private:
    bool m_stdout = true;
    int m_nextId = 1;
    std::vector<std::pair<int, LogSink>> m_sinks;
};

// "[D]" + " " + ("TIME: " + local time, or nothing) + " " + message, label coloured. Each line
// of the message becomes a line of its own; what would break a line or the file's text is
// escaped (log_line_escape.h).
LogFormatter makeLineFormatter(bool timestamps, bool colours);
// The local time as log lines carry it: ISO 8601 with milliseconds.
std::string currentLogTime();
std::string stripTerminalColours(const std::string &line);

class Logger {
public:
    // Secret parameters of addresses in `message` are redacted first (log_url_redaction.h).
    void log(LogLevel level, std::string_view message);
    void trace(std::string_view m) { log(LogLevel::trace, m); }
    void debug(std::string_view m) { log(LogLevel::debug, m); }
    void info(std::string_view m) { log(LogLevel::info, m); }
    void warning(std::string_view m) { log(LogLevel::warning, m); }
    void error(std::string_view m) { log(LogLevel::error, m); }
    void debug(const char *m) { log(LogLevel::debug, m); }
    void info(const char *m) { log(LogLevel::info, m); }
    void warning(const char *m) { log(LogLevel::warning, m); }
    void error(const char *m) { log(LogLevel::error, m); }
    void debug(const std::string &m) { log(LogLevel::debug, m); }
    void info(const std::string &m) { log(LogLevel::info, m); }
    void warning(const std::string &m) { log(LogLevel::warning, m); }
    void error(const std::string &m) { log(LogLevel::error, m); }

    void debug(const QString &m);
    void info(const QString &m);
    void warning(const QString &m);
    void error(const QString &m);
    // Maps and lists are written as JSON indented by two blanks.
    void debugJson(const nlohmann::ordered_json &j);
    void infoJson(const nlohmann::ordered_json &j);

    void setFormatter(LogFormatter formatter);
    void setStandardOutputEnabled(bool enabled);
    int addSink(LogSink sink);
    void removeSink(int id);
    int addEventSink(LogEventSink sink);
    void removeEventSink(int id);

private:
    std::mutex m_mutex;
    int m_nextEventSinkId = 1;
    std::vector<std::pair<int, LogEventSink>> m_eventSinks; // the pipe workers log from their own threads
    SwitchablePrinter m_printer;
    SwitchableLogOutput m_output;
};

// The process-wide logger: timestamps off, colours on, writing to standard output.
Logger &logger();

// Installs a new formatter with timestamps on or off (colours on); affects later lines.
void setTimestampEnabled(bool enabled);
