#pragma once

#include <QColor>
#include <QRectF>

class QPainter;
class QWidget;

// Keyboard focus is shown by the same ring on every kit control.
void paintFocusRing(QPainter &painter, const QRectF &rect, qreal radius, const QColor &color);

// The ring shows for focus that came from the keyboard: by Tab or Backtab, or moved by the
// client in answer to a key (Escape handing the focus back to the button that opened a menu).
// A window that opens with focus on its first control, or a click, shows none; nor does the
// focus that Qt hands on when a click made the focused control go (hidden, moved or closed).
// Call once per widget; the widget repaints when its focus comes and goes.
void trackKeyboardFocus(QWidget *widget);
// True while `widget` has focus it got from the keyboard (see trackKeyboardFocus).
bool showsFocusRing(const QWidget *widget);
// True from a key press until the next click or touch anywhere in the client.
bool isKeyboardNavigating();
