/*
 * Turns a message and its level into text lines and hands them to standard output and to
 * registered sinks. Logger::log() redacts and stamps the message, then under one mutex has the
 * current formatter make the lines, writes them, and passes the unformatted event to the event
 * sinks. The printer and the output have no lock of their own and rely on that mutex, which the
 * functions that change formatter or sinks take as well. Line sinks therefore see whatever format
 * is installed, while event sinks do not depend on it.
 */
#include "quelvane_runtime/log_desktop.h"
#include "quelvane_runtime/log_line_escape.h"
#include "quelvane_runtime/log_url_redaction.h"

#include <cstdio>
#include <exception>
#include <iostream>

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

namespace {

const char *label(LogLevel level)
{
    switch (level) {
    case LogLevel::trace:
        return "[T]";
    case LogLevel::debug:
        return "[D]";
    case LogLevel::info:
        return "[I]";
    case LogLevel::warning:
        return "[W]";
    case LogLevel::error:
        return "[E]";
    case LogLevel::fatal:
        return "[FATAL]";
    }
    return "[?]";
}

// 256-colour foreground per level; debug labels stay plain.
int colour(LogLevel level)
{
    switch (level) {
    case LogLevel::trace:
        return 244;
    case LogLevel::info:
        return 12;
    case LogLevel::warning:
        return 208;
    case LogLevel::error:
        return 196;
    case LogLevel::fatal:
        return 199;
    case LogLevel::debug:
        break;
    }
    return -1;
}

// The views point into `text`, which must outlive them. Empty pieces are kept: "a\n\nb" gives
// three lines, "a\n" gives "a" and an empty one, and an empty message still gives one line.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        auto nl = text.find('\n', start);
        lines.push_back(
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace

LogFormatter makeLineFormatter(bool timestamps, bool colours)
{
    return [timestamps, colours](const LogEvent &event) {
        std::string prefix;
        const int c = colours ? colour(event.level) : -1;
        if (c >= 0)
            prefix = "\x1b[38;5;" + std::to_string(c) + "m" + label(event.level) + "\x1b[0m";
        else
            prefix = label(event.level);
        prefix += ' ';
        if (timestamps)
            prefix += "TIME: " + event.localTime;
        prefix += ' ';
        std::vector<std::string> lines;
        for (auto line : splitLines(event.message)) {
            std::string &formatted = lines.emplace_back(prefix);
            // Only the message is escaped, so the label's own colour codes survive, while an ESC
            // inside the message becomes the visible text \x1B.
            appendEscapedLogLine(formatted, line);
        }
        return lines;
    };
}

std::string currentLogTime()
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
}

std::string stripTerminalColours(const std::string &line)
{
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\x1b' && i + 1 < line.size() && line[i + 1] == '[') {
            auto end = line.find('m', i);
            if (end != std::string::npos) {
                // This is the position of the 'm'; the loop's own increment steps past it. An ESC
                // [ with no 'm' after it is kept as text.
                i = end;
                continue;
            }
        }
        out.push_back(line[i]);
    }
    return out;
}

void SwitchablePrinter::replace(LogFormatter formatter) { m_formatter = std::move(formatter); }

std::vector<std::string> SwitchablePrinter::format(const LogEvent &event) const
{
    return m_formatter ? m_formatter(event) : makeLineFormatter(false, true)(event);
}

void SwitchableLogOutput::write(const std::vector<std::string> &lines)
{
    for (const auto &line : lines) {
        if (m_stdout) {
            std::fwrite(line.data(), 1, line.size(), stdout);
            std::fputc('\n', stdout);
        }
        if (!m_sinks.empty()) {
            const auto plain = stripTerminalColours(line);
            for (auto &[id, sink] : m_sinks)
                sink(line, plain);
        }
    }
    if (m_stdout)
        std::fflush(stdout);
}

int SwitchableLogOutput::addSink(LogSink sink)
{
    m_sinks.emplace_back(m_nextId, std::move(sink));
    return m_nextId++;
}

void SwitchableLogOutput::removeSink(int id)
{
    std::erase_if(m_sinks, [id](const auto &entry) { return entry.first == id; });
}

void Logger::log(LogLevel level, std::string_view message)
{
    // The last guard for secrets in addresses, whoever built the line and however.
    std::string text;
    if (!redactUrlSecrets(message, text))
        text = message;
    // The time is taken before waiting for the lock, so it tells when the event was logged; lines
    // of two threads may be written slightly out of time order.
    LogEvent event{level, std::move(text), currentLogTime()};
    // Held until the last sink returns, which keeps the lines of one event together. A sink must
    // not call the logger, since this mutex is not recursive.
    std::lock_guard lock(m_mutex);
    // A formatter or sink that throws does not disturb the caller: the message, already redacted,
    // goes to standard output instead, and the sinks after the failing one miss this event.
    try {
        m_output.write(m_printer.format(event));
        for (auto &[id, sink] : m_eventSinks)
            sink(event);
    } catch (const std::exception &e) {
        std::cout << "Logging failed: " << e.what() << '\n' << event.message << std::endl;
    } catch (...) {
        std::cout << "Logging failed\n" << event.message << std::endl;
    }
}

void Logger::setFormatter(LogFormatter formatter)
{
    std::lock_guard lock(m_mutex);
    m_printer.replace(std::move(formatter));
}

void Logger::setStandardOutputEnabled(bool enabled)
{
    std::lock_guard lock(m_mutex);
    m_output.setStandardOutputEnabled(enabled);
}

int Logger::addSink(LogSink sink)
{
    std::lock_guard lock(m_mutex);
    return m_output.addSink(std::move(sink));
}

void Logger::removeSink(int id)
{
    std::lock_guard lock(m_mutex);
    m_output.removeSink(id);
}

int Logger::addEventSink(LogEventSink sink)
{
    std::lock_guard lock(m_mutex);
    // Ids start at 1, so a caller can keep 0 for "no sink", as DailyLogFile does.
    m_eventSinks.emplace_back(m_nextEventSinkId, std::move(sink));
    return m_nextEventSinkId++;
}

void Logger::removeEventSink(int id)
{
    // Waits for a running log() to end, so the sink is no longer in use on return. The caller must
    // not hold a lock that the sink takes, or both wait forever.
    std::lock_guard lock(m_mutex);
    std::erase_if(m_eventSinks, [id](const auto &entry) { return entry.first == id; });
}

void Logger::debug(const QString &m) { debug(m.toStdString()); }
void Logger::info(const QString &m) { info(m.toStdString()); }
// dump() throws on strings that are not UTF-8, and does so before log() and its catch blocks are
// reached.
void Logger::debugJson(const nlohmann::ordered_json &j) { debug(j.dump(2)); }
void Logger::infoJson(const nlohmann::ordered_json &j) { info(j.dump(2)); }
void Logger::warning(const QString &m) { warning(m.toStdString()); }
void Logger::error(const QString &m) { error(m.toStdString()); }

Logger &logger()
{
    static auto *instance = [] {
        auto *l = new Logger;  // never destroyed: worker threads may log during exit
        l->setFormatter(makeLineFormatter(false, true));
        return l;
    }();
    return *instance;
}

void setTimestampEnabled(bool enabled) { logger().setFormatter(makeLineFormatter(enabled, true)); }
