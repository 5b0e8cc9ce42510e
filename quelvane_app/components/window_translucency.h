#pragma once

class QPainterPath;
class QWidget;

// Whether a translucent top-level window shows what lies behind its transparent pixels. That
// takes a compositing window manager; without one (a bare X server, the offscreen platform)
// those pixels come out black.
bool translucentWindowsComposited();

// Clips the translucent `window` to `shape` (in its own coordinates) where translucency is not
// composited, so that rounded corners and shadow margins leave the desktop showing instead of
// black; where it is composited, any clip is removed. Call whenever the window's size changes.
void clipToShapeWithoutCompositing(QWidget *window, const QPainterPath &shape);
