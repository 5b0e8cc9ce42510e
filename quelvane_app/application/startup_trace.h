#pragma once

class QWidget;

// Where the client's start-up time goes. Off unless the environment variable
// QUELVANE_STARTUP_TRACE is set to something other than "" or "0"; then every boot milestone,
// the first time it is reached, is written with the milliseconds since the top of main to
// standard error and to the log (at debug level). Each line also carries the reading of the
// system's monotonic clock, so that a program that launched the client can tell the time since
// it launched it:
//
//   startup trace:    42.7 ms  first paint of the window  [monotonic 123456789 us]
//
// Switched off, every call costs a test of one flag.
namespace StartupTrace {

// The milestones, in the order a boot reaches them.
namespace milestone {
inline constexpr const char *mainEntered = "main entered";
inline constexpr const char *applicationBuilt = "QApplication built";
inline constexpr const char *catalogueLoaded = "catalogue loaded";
inline constexpr const char *fontsLoaded = "fonts loaded";
inline constexpr const char *mainWindowConstructed = "main window constructed";
inline constexpr const char *firstPaint = "first paint of the window";
inline constexpr const char *pipesConnected = "pipes connected";
inline constexpr const char *firstAnswer = "first answer";
inline constexpr const char *invisibleAccessShown = "Invisible Access shown with data";
} // namespace milestone

// Starts the clock and reads the variable; call first thing in main.
void begin();
bool enabled();
// Records `name` the first time it is reached; later calls with the same name do nothing.
void mark(const char *name);
// From now on lines also go to the log (the day's log file is installed); the lines written
// before follow at once.
void logReady();
// Marks the first paint of `window` and the first paint of the Invisible Access screen once it
// has its first data, each after the frame was painted.
void watchWindow(QWidget *window);

} // namespace StartupTrace
