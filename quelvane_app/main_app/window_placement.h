#pragma once

#include "quelvane_runtime/quelvane_preferences.h"

#include <QList>
#include <QRect>
#include <QSize>

class QWidget;

namespace WindowPlacement {
// Where a window of the stored geometry opens on screens with these available areas (the
// first is the primary one): where it was, when enough of its top stays on some screen to
// grab it; centred on the primary screen otherwise. It is shrunk to fit the screen it opens
// on, never below `minimum`.
QRect placeOnScreens(const QRect &stored, const QList<QRect> &availableAreas, const QSize &minimum);

// Gives `window` the geometry and maximised state stored at the last close, if any. Call
// before the window is shown.
void restore(QWidget *window);
// Stores the window's normal geometry and maximised state for the next start.
void save(const QWidget *window);
} // namespace WindowPlacement
