#pragma once

#include "quelvane_runtime/quelvane_preferences.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class MainAppOnDesktop;
class QWidget;

// Where the window opens and how small it may get. All rectangles are in the coordinates the
// window system reports for screens and windows (device-independent pixels: a scale factor
// has already divided the screens' sizes), and a window's geometry is its client area, without
// the frame the window manager puts around it.
namespace WindowPlacement {

// Room kept above the client area for the window manager's title bar when the client chooses
// the place itself; the window manager's frame is not known before the window shows.
constexpr int kTitleBarRoom = 32;

// What the window opens with.
struct Placement {
    QSize size;
    // None: the window manager chooses the place, as for any new window.
    std::optional<QPoint> position;
    // The most the screen it opens on leaves for the client area (its available area less the
    // title bar's room); the content scrolls where it needs more.
    QSize room;
    // The content's own minimum, bounded by the room.
    QSize minimumSize;

    QRect geometry() const { return QRect(position.value_or(QPoint()), size); }
    bool operator==(const Placement &) const = default;
};

// The part of a screen's available area the client area may take.
QRect usableArea(const QRect &available);
// Whether the lowest band of the title bar above a window of this geometry lies on the area,
// wide enough to grab it and reach the window's buttons.
bool titleBarReachable(const QRect &geometry, const QRect &available);

// The pure decision: `availableAreas` of the present screens, the primary one first; `saved`,
// the geometry the window was closed with, if any. A saved place is kept when its title bar is
// reachable on a present screen (shrunk to that screen's room, pulled in when it hangs off the
// screens); otherwise the window opens at the default size, centred on the primary screen when
// there was a saved place, where the window manager puts it when there was none.
Placement place(const QList<QRect> &availableAreas, const std::optional<QRect> &saved,
                const QSize &contentMinimum, const QSize &defaultSize);

// The present screens' available areas, the primary one first.
QList<QRect> availableAreas();

// Gives `window` the geometry and maximised state stored at the last close (or the default
// size), bounded to the screen it opens on. Call before the window is shown.
void restore(MainAppOnDesktop *window);
// Stores the window's normal geometry and maximised state for the next start.
void save(const QWidget *window);
} // namespace WindowPlacement
