#include "quelvane_app/components/window_translucency.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#if defined(QUELVANE_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <string>
#include <xcb/xcb.h>

namespace {
// A compositing manager owns the selection _NET_WM_CM_S<screen> of the screen it composites.
bool x11CompositorRunning()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return false;
    }
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    for (int screen = 0; screen < screens; ++screen) {
        const std::string name = "_NET_WM_CM_S" + std::to_string(screen);
        xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.c_str()),
            nullptr);
        if (!atom) {
            continue;
        }
        const xcb_atom_t selection = atom->atom;
        std::free(atom);
        if (selection == XCB_ATOM_NONE) {
            continue;
        }
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        const bool owned = owner && owner->owner != XCB_WINDOW_NONE;
        std::free(owner);
        if (owned) {
            return true;
        }
    }
    return false;
}
} // namespace
#endif

bool translucentWindowsComposited()
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) {
#if defined(QUELVANE_HAVE_XCB)
        return x11CompositorRunning();
#else
        return false;
#endif
    }
    // Wayland is composited by design, and so are the desktops of Windows and macOS; the
    // offscreen, minimal, framebuffer and VNC platforms have nothing behind a window.
    return platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa");
}

void clipToShapeWithoutCompositing(QWidget *window, const QPainterPath &shape)
{
    if (translucentWindowsComposited()) {
        window->clearMask();
        return;
    }
    // A bitmap mask keeps the curve of the corners; a polygon region would make it jagged all
    // the same, and this way the pixels match what the painter fills.
    QBitmap mask(window->size());
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::color1);
    painter.drawPath(shape);
    painter.end();
    window->setMask(mask);
}
