#include "quelvane_app/main_app/window_placement.h"

#include "quelvane_app/main_app/main_app_on_desktop.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace {
// The lowest band of the title bar, just above the client area: every title bar is at least
// this high, so when this band is on a screen the user can grab the window and reach its
// buttons. A window whose frame sits above the screen's top fails it.
constexpr int kGrabBandHeight = 16;
constexpr int kGrabWidth = 100;

int clamped(int value, int low, int high)
{
    return qMax(low, qMin(value, high));
}

// Moves `window` inside `area` as far as it goes; it must not be larger than the area.
QRect pulledInto(QRect window, const QRect &area)
{
    window.moveLeft(clamped(window.left(), area.left(), area.right() - window.width() + 1));
    window.moveTop(clamped(window.top(), area.top(), area.bottom() - window.height() + 1));
    return window;
}

QRegion regionOf(const QList<QRect> &areas)
{
    QRegion region;
    for (const QRect &area : areas)
        region += area;
    return region;
}
} // namespace

QRect WindowPlacement::usableArea(const QRect &available)
{
    return available.adjusted(0, qMin(kTitleBarRoom, available.height() / 2), 0, 0);
}

bool WindowPlacement::titleBarReachable(const QRect &geometry, const QRect &available)
{
    const QRect band(geometry.left(), geometry.top() - kGrabBandHeight, geometry.width(), kGrabBandHeight);
    const QRect shown = band.intersected(available);
    return shown.height() == kGrabBandHeight && shown.width() >= qMin(kGrabWidth, geometry.width());
}

WindowPlacement::Placement WindowPlacement::place(const QList<QRect> &availableAreas,
                                                  const std::optional<QRect> &saved,
                                                  const QSize &contentMinimum, const QSize &defaultSize)
{
    if (availableAreas.isEmpty()) {
        // No screen to measure against: nothing to bound.
        const QSize size = saved ? saved->size() : defaultSize;
        return {size.expandedTo(contentMinimum), saved ? std::optional(saved->topLeft()) : std::nullopt,
                QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), contentMinimum};
    }
    const auto fittedTo = [&](const QRect &area, const QSize &wanted) {
        const QSize room = usableArea(area).size();
        const QSize minimum = contentMinimum.boundedTo(room);
        return Placement{wanted.boundedTo(room).expandedTo(minimum), std::nullopt, room, minimum};
    };

    if (saved) {
        for (const QRect &area : availableAreas) {
            if (!titleBarReachable(*saved, area))
                continue;
            Placement placement = fittedTo(area, saved->size());
            QRect window(saved->topLeft(), placement.size);
            // A window that grew, shrank or hangs off the screens is pulled in whole onto the
            // screen that shows its title bar; one that spans two screens stays as it was.
            if (!(QRegion(window) - regionOf(availableAreas)).isEmpty())
                window = pulledInto(window, usableArea(area));
            placement.position = window.topLeft();
            return placement;
        }
    }

    const QRect &primary = availableAreas.first();
    Placement placement = fittedTo(primary, defaultSize);
    if (saved) {
        // The saved place is out of reach: the middle of the primary screen is where the user
        // looks first.
        QRect window(QPoint(), placement.size);
        window.moveCenter(primary.center());
        placement.position = pulledInto(window, usableArea(primary)).topLeft();
    }
    return placement;
}

QList<QRect> WindowPlacement::availableAreas()
{
    QList<QRect> areas;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        areas << primary->availableGeometry();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            areas << screen->availableGeometry();
    }
    return areas;
}

void WindowPlacement::restore(MainAppOnDesktop *window)
{
    const auto stored = QuelvanePreferences::getWindow();
    const std::optional<QRect> saved = stored ? std::optional(stored->geometry) : std::nullopt;
    const Placement placement = place(availableAreas(), saved, window->contentMinimum(),
                                      QSize(MainAppOnDesktop::defaultWidth, MainAppOnDesktop::defaultHeight));
    window->setRoom(placement.room);
    if (placement.position)
        window->setGeometry(placement.geometry());
    else
        window->resize(placement.size);
    if (stored && stored->maximized)
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
}

void WindowPlacement::save(const QWidget *window)
{
    const QRect normal =
        window->isMaximized() || window->isFullScreen() ? window->normalGeometry() : window->geometry();
    if (!normal.isValid())
        return;
    QuelvanePreferences::setWindow({normal, window->isMaximized()});
}
