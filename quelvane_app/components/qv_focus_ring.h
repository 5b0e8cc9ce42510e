#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Keyboard focus is shown by the same ring on every kit control.
void paintFocusRing(QPainter &painter, const QRectF &rect, qreal radius, const QColor &color);
