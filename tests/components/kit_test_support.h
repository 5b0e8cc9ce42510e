#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// Loads the kit's artwork and font once per test program.
void initKitForTests();

// The widget as drawn, at one device pixel per logical pixel.
QImage renderWidget(QWidget *widget);

// True when `actual` is within `tolerance` of `expected` on each channel.
bool colourNear(const QColor &actual, const QColor &expected, int tolerance = 6);
