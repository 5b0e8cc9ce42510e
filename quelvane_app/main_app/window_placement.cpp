#include "quelvane_app/main_app/window_placement.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>

namespace {
// How much of the window's top band must lie on a screen for the user to reach and drag it.
constexpr int kGrabBandHeight = 40;
constexpr int kGrabWidth = 100;

bool reachable(const QRect &window, const QRect &area)
{
    const QRect band(window.left(), window.top(), window.width(), kGrabBandHeight);
    const QRect shown = band.intersected(area);
    return shown.width() >= qMin(kGrabWidth, window.width()) && shown.height() >= kGrabBandHeight / 2;
}

QSize fitted(const QSize &size, const QRect &area, const QSize &minimum)
{
    return size.boundedTo(area.size()).expandedTo(minimum);
}
} // namespace

QRect WindowPlacement::placeOnScreens(const QRect &stored, const QList<QRect> &availableAreas,
                                      const QSize &minimum)
{
    if (availableAreas.isEmpty()) {
        return QRect(stored.topLeft(), stored.size().expandedTo(minimum));
    }
    QRegion desktop;
    for (const QRect &area : availableAreas) {
        desktop += area;
    }
    for (const QRect &area : availableAreas) {
        if (!reachable(stored, area)) {
            continue;
        }
        QRect placed(stored.topLeft(), fitted(stored.size(), area, minimum));
        // A window that had to shrink, or hangs off the screens, is pulled in whole onto the
        // screen that shows its top; one that spans two screens stays as it was.
        if (!(QRegion(placed) - desktop).isEmpty()) {
            placed.moveLeft(qMax(area.left(), qMin(placed.left(), area.right() - placed.width() + 1)));
            placed.moveTop(qMax(area.top(), qMin(placed.top(), area.bottom() - placed.height() + 1)));
        }
        return placed;
    }
    const QRect &primary = availableAreas.first();
    QRect centred(QPoint(0, 0), fitted(stored.size(), primary, minimum));
    centred.moveCenter(primary.center());
    return centred;
}

void WindowPlacement::restore(QWidget *window)
{
    const auto stored = QuelvanePreferences::getWindow();
    if (!stored) {
        return;
    }
    QList<QRect> areas;
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        areas << primary->availableGeometry();
    }
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != QGuiApplication::primaryScreen()) {
            areas << screen->availableGeometry();
        }
    }
    const QSize minimum = window->minimumSizeHint().expandedTo(window->minimumSize());
    window->setGeometry(placeOnScreens(stored->geometry, areas, minimum));
    if (stored->maximized) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    }
}

void WindowPlacement::save(const QWidget *window)
{
    const QRect normal =
        window->isMaximized() || window->isFullScreen() ? window->normalGeometry() : window->geometry();
    if (!normal.isValid()) {
        return;
    }
    QuelvanePreferences::setWindow({normal, window->isMaximized()});
}
