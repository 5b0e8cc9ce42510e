#pragma once

#include <QString>
#include <functional>

class QUrl;

// Hands a link to the desktop's `xdg-open` without blocking the interface. Its start is not its
// success: with no browser or mail program it starts, says "no method available" and ends with
// an error status. `onFailed` runs on the interface thread once that status (or a failure to
// start) is known. A launcher still running after the application closes is ended with it; the
// program it started (a browser) is its own process and stays.
// False when there is no `xdg-open` to start.
bool launchWithXdgOpen(const QUrl &url, std::function<void()> onFailed);

// The meaning of an exit status of `xdg-open`, for the log.
QString xdgOpenStatusText(int exitCode);
