/*
 * Makes a label behave like a button: a left-button release inside it and the Return, Enter or
 * Space key all end in the same clicked() signal.
 */
#include "quelvane_app/components/frame/clickable_text.h"

#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_palette.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

ClickableText::ClickableText(const QString &text, QWidget *parent)
    : QLabel(text, parent), m_focusRingColor(QVPalette::accent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    trackKeyboardFocus(this);
    // Room for the focus ring around the text.
    setContentsMargins(3, 1, 3, 1);
}

void ClickableText::setTextColor(const QColor &color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
}

void ClickableText::setFocusRingColor(const QColor &color)
{
    m_focusRingColor = color;
    // The ring colour is not part of the palette, so the repaint has to be requested here.
    update();
}

void ClickableText::mouseReleaseEvent(QMouseEvent *event)
{
    // The release decides, not the press: letting go outside the label emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void ClickableText::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Handled keys stop here; the others go to QLabel, so normal key handling continues.
        emit clicked();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void ClickableText::paintEvent(QPaintEvent *event)
{
    // The label paints first and its painter is finished before a second one opens on the same
    // widget; the ring then lies over the text.
    QLabel::paintEvent(event);
    if (showsFocusRing(this)) {
        QPainter painter(this);
        paintFocusRing(painter, QRectF(rect()), 4.0, m_focusRingColor);
    }
}

#include "moc_clickable_text.cpp"
