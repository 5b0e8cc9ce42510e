/*
 * Filters, labels and stores log lines in a bounded queue, and passes the message on to the
 * process logger when echo is on. A line below the configured level reaches neither place.
 */
#include "quelvaned_sim/sim_log.h"

#include "quelvane_runtime/log_desktop.h"

#include <QDateTime>
#include <array>

namespace {

constexpr std::size_t kKeptLines = 2000;
// Must keep the order of Level, because levelFromName() casts the index: "Warning" is at 4, which
// is Level::Warning.
constexpr std::array<const char *, 7> kLevelNames = {"Data",    "Trace", "Debug", "Info",
                                                     "Warning", "Error", "None"};

} // namespace

bool SimLog::levelFromName(const std::string &name, Level &level)
{
    for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
        if (name == kLevelNames[i]) {
            level = static_cast<Level>(i);
            return true;
        }
    }
    // `level` keeps its old value for an unknown name; the comparison is case-sensitive.
    return false;
}

void SimLog::write(Level level, const std::string &message)
{
    if (!writes(level))
        return;
    // Data and Trace have no label of their own and share "[D]".
    const char *label = level <= Level::Debug     ? "[D]"
                        : level == Level::Info    ? "[I]"
                        : level == Level::Warning ? "[W]"
                                                  : "[E]";
    std::string line = std::string(label) + " ";
    if (m_timestamps)
        line += "TIME: " + QDateTime::currentDateTime().toString(Qt::ISODateWithMs).toStdString();
    line += " " + message;
    m_lines.push_back(line);
    while (m_lines.size() > kKeptLines)
        m_lines.pop_front();
    if (m_echo) {
        if (level <= Level::Debug)
            logger().debug(message);
        else if (level == Level::Info)
            logger().info(message);
        else if (level == Level::Warning)
            logger().warning(message);
        else
            logger().error(message);
    }
}

std::string SimLog::content() const
{
    std::string text;
    for (const auto &line : m_lines)
        text += line + "\n";
    return text;
}
