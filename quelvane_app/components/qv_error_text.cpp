/*
 * Shows a wrapped message and hides itself whenever that message is empty. setText() stores the
 * text, then syncVisibility() hides or shows the widget, updateGeometry() makes the layout ask for
 * sizes again and update() repaints. The size methods and paintEvent() use the same font and
 * wrapping flag, so the measured height matches what is drawn; change them together.
 */
#include "quelvane_app/components/qv_error_text.h"

#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace {
constexpr int kFlags = Qt::TextWordWrap;
}

QVErrorText::QVErrorText(const QString &text, QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setText(text);
}

void QVErrorText::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    syncVisibility();
    updateGeometry();
    update();
}

// A non-empty text also shows a child widget that other code had hidden.
void QVErrorText::syncVisibility()
{
    if (m_text.isEmpty()) {
        hide();
    } else if (isHidden() && parentWidget()) {
        // Showing a widget without a parent would open it as a window of its own.
        show();
    }
}

bool QVErrorText::event(QEvent *event)
{
    // A text set while there was no parent left the widget hidden, so gaining a parent has to run
    // the check again.
    if (event->type() == QEvent::ParentChange) {
        syncVisibility();
    }
    return QWidget::event(event);
}

void QVErrorText::setTextSize(qreal pixelSize)
{
    m_size = pixelSize;
    updateGeometry();
    update();
}

void QVErrorText::setAlignment(Qt::Alignment alignment)
{
    // Vertical bits are dropped because paintEvent() adds AlignTop itself.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

QSize QVErrorText::sizeHint() const
{
    if (m_text.isEmpty()) {
        return QSize(0, 0);
    }
    const QFontMetricsF metrics(qvFont(m_size, QFont::Bold));
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 360, 10000), kFlags, m_text);
    // toSize() rounds to the nearest pixel, so a width of 41.4 becomes 41; the added pixel makes
    // it 42 and keeps the text inside.
    return bounds.size().toSize() + QSize(1, 1);
}

QSize QVErrorText::minimumSizeHint() const
{
    return m_text.isEmpty() ? QSize(0, 0) : QSize(40, 0);
}

int QVErrorText::heightForWidth(int width) const
{
    if (m_text.isEmpty()) {
        return 0;
    }
    const QFontMetricsF metrics(qvFont(m_size, QFont::Bold));
    return qCeil(metrics.boundingRect(QRectF(0, 0, width, 10000), kFlags, m_text).height());
}

void QVErrorText::paintEvent(QPaintEvent *)
{
    if (m_text.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(qvFont(m_size, QFont::Bold));
    painter.setPen(QVPalette::errorRed);
    painter.drawText(QRectF(rect()), static_cast<int>(m_alignment | Qt::AlignTop) | kFlags, m_text);
}

#include "moc_qv_error_text.cpp"
