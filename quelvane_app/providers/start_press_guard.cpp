/*
 * Keeps one timer per key, started by noteStart() and compared with the double-click interval by
 * swallowsRepeat().
 */
#include "quelvane_app/providers/start_press_guard.h"

#include "quelvane_runtime/log_desktop.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {
// Where no desktop tells (no application object yet): the usual interval.
constexpr int kDefaultIntervalMs = 400;
} // namespace

void StartPressGuard::noteStart(const std::string &key)
{
    m_starts[key].start();
}

bool StartPressGuard::swallowsRepeat(const std::string &key) const
{
    const auto it = m_starts.find(key);
    // A key without a noted start passes. With an interval of 400 ms, a press after 399 ms is
    // swallowed and one after 400 ms counts; swallowing does not restart the timer.
    if (it == m_starts.end() || !it->second.isValid() || it->second.elapsed() >= intervalMs())
        return false;
    logger().info("Ignoring a press " + std::to_string(it->second.elapsed()) +
                  " ms after the press that started the route" + (key.empty() ? "" : " of " + key) +
                  " (a double click)");
    return true;
}

int StartPressGuard::intervalMs()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QGuiApplication::styleHints()->mouseDoubleClickInterval();
    return kDefaultIntervalMs;
}
