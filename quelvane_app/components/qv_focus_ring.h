#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Keyboard focus is shown by the same ring on every kit control.
void paintFocusRing(QPainter &painter, const QRectF &rect, qreal radius, const QColor &color);

class QWidget;

// The ring shows only for focus that came from the keyboard (Tab, Backtab): a window that
// opens with focus on its first control, or a click, shows none. Call once per widget.
void trackKeyboardFocus(QWidget *widget);
// True while `widget` has focus it got from the keyboard (see trackKeyboardFocus).
bool showsFocusRing(const QWidget *widget);
