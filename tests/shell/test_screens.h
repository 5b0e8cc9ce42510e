#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QTemporaryDir>

// What the window system reports for a screen of `native` device pixels when the client draws
// at `scale`: the screen keeps its top-left corner and its size is divided by the scale.
QRect reportedAt(const QRect &native, qreal scale);

// An offscreen platform with these screens (device pixels, the primary one first), for a test
// program's main before the application object exists. Keep `dir` alive until the program ends.
bool useOffscreenScreens(const QList<QRect> &screens, const QTemporaryDir &dir);
