/*
 * Times the client's start-up and writes one line per milestone. begin() must run first: it sets
 * the zero point and the on/off flag in one shared State, which mark() and watchWindow() consult
 * before doing anything. Lines go to standard error at once and to the log from logReady() on;
 * earlier ones wait in the State. The two paint milestones come from an event filter that removes
 * itself once both have been seen.
 */
#include "quelvane_app/application/startup_trace.h"

#include "quelvane_app/providers/app_router_provider.h"
#include "quelvane_app/screens/invisible_access/invisible_access_page.h"
#include "quelvane_app/screens/main_page/page_refresh_driver.h"
#include "quelvane_runtime/log_desktop.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef __linux__
#include <ctime>
#include <unistd.h>
#endif

namespace StartupTrace {

namespace {

using Clock = std::chrono::steady_clock;

struct State {
    bool enabled = false;
    Clock::time_point mainStart;
    // Milestone names already written. They are compared by content, so equal text behind two
    // different pointers counts as one milestone.
    std::set<std::string, std::less<>> reached;
    bool logReady = false;
    std::vector<std::string> unlogged;
};

State &state()
{
    // Built on the first call, so it can be used whatever order static objects are initialised in.
    static State s;
    return s;
}

#ifdef __linux__
// How long before main the kernel started the process, from its start time in clock ticks
// (10 ms on most systems); negative when it cannot be read.
double msBeforeMain()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The command name in parentheses may hold blanks: the fields are counted after it.
    const auto fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The text is cut after the parenthesis and one blank, so index 0 holds field 3 and the start
    // time sits at index 19; at least 20 fields are needed.
    constexpr int kStartTimeField = 22 - 3; // field 22, counted from field 3 on
    if (fields.size() <= kStartTimeField)
        return -1;
    bool ok = false;
    const double ticks = fields[kStartTimeField].toDouble(&ok);
    // The kernel counts the start time from system boot, suspended time included, so the clock
    // read here must count the same way.
    timespec now{};
    if (!ok || ::clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    // With 100 ticks a second, a start at tick 5000 is 50000 ms after boot; read at 50030 ms, the
    // result is 30.
    const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - ticks * 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK));
}
#else
double msBeforeMain()
{
    return -1;
}
#endif

void write(const std::string &line)
{
    State &s = state();
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    if (s.logReady)
        logger().debug(line);
    else
        s.unlogged.push_back(line);
}

// Watches the paint events of one window's widgets until both paint milestones are reached.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QWidget *window) : QObject(window), m_window(window)
    {
        // Installed on the application, the filter sees the paints of child widgets too, including
        // those created later.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Comparing window() leaves out dialogs, which are windows of their own. The
        // isWidgetType() test is what makes the casts valid.
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window)
            onPaint(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void onPaint(QWidget *painted)
    {
        if (!m_firstPaintArmed) {
            // Set when the mark is queued, not when it is written, so further paints before the
            // timer fires queue nothing more.
            m_firstPaintArmed = true;
            markAfterFrame(milestone::firstPaint);
        }
        if (!m_shownArmed && showsInvisibleAccessData(painted)) {
            m_shownArmed = true;
            markAfterFrame(milestone::invisibleAccessShown);
        }
        if (m_firstPaintArmed && m_shownArmed) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Deferred because this object is still inside its own eventFilter() call.
            deleteLater();
        }
    }

    // The paint belongs to the Invisible Access screen, which has fetched its data.
    bool showsInvisibleAccessData(QWidget *painted) const
    {
        if (AppRouterProvider::instance().current() != AppRoute::invisibleAccess)
            return false;
        const auto *page = m_window->findChild<InvisibleAccessPage *>();
        return page && page->isVisible() && (page == painted || page->isAncestorOf(painted)) &&
               page->refreshDriver()->completedFetches() > 0;
    }

    // The paint event comes before the widget draws: the frame is done once the event that
    // paints it has been handled.
    static void markAfterFrame(const char *name)
    {
        // The application is the timer's context, not the watcher, so the last mark still arrives
        // after the watcher is deleted. Only the pointer is captured: `name` must outlive the
        // call, as the milestone literals do.
        QTimer::singleShot(0, QCoreApplication::instance(), [name] { mark(name); });
    }

    QWidget *m_window;
    bool m_firstPaintArmed = false;
    bool m_shownArmed = false;
};

} // namespace

void begin()
{
    State &s = state();
    s.mainStart = Clock::now();
    const char *value = std::getenv("QUELVANE_STARTUP_TRACE");
    // Unset, "" and "0" mean off; other values, even "false", switch the trace on.
    s.enabled = value && *value && std::string_view(value) != "0";
    if (!s.enabled)
        return;
    mark(milestone::mainEntered);
    const double before = msBeforeMain();
    if (before >= 0) {
        char line[160];
        std::snprintf(line, sizeof line, "startup trace: the process started about %.0f ms before main",
                      before);
        write(line);
    }
}

bool enabled()
{
    return state().enabled;
}

void mark(const char *name)
{
    State &s = state();
    // The flag is tested first, so nothing is recorded while the trace is off. insert() reports
    // false for a name already present, which drops repeats.
    if (!s.enabled || !s.reached.insert(name).second)
        return;
    // One reading serves both numbers on the line, so they describe the same instant.
    const Clock::time_point now = Clock::now();
    const double sinceMain = std::chrono::duration<double, std::milli>(now - s.mainStart).count();
    const auto monotonicUs =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    char line[256];
    std::snprintf(line, sizeof line, "startup trace: %8.1f ms  %s  [monotonic %lld us]", sinceMain, name,
                  static_cast<long long>(monotonicUs));
    write(line);
}

void logReady()
{
    State &s = state();
    if (s.logReady)
        return;
    s.logReady = true;
    // Sent straight to the logger, since write() has already put these lines on standard error.
    for (const std::string &line : std::exchange(s.unlogged, {}))
        logger().debug(line);
}

void watchWindow(QWidget *window)
{
    // The window is the watcher's parent and deletes it if the milestones are never both reached.
    if (state().enabled && window)
        new PaintWatcher(window);
}

} // namespace StartupTrace
