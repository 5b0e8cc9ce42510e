/*
 * Paints a pill whose border, fill and text all derive from one colour, at opacities 0.35, 0.12
 * and full. The widget is fixed to its size hint, so its width follows the text.
 */
#include "quelvane_app/components/qv_chip.h"

#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr qreal kQvChipTextSize = 12;
constexpr int kQvChipPaddingX = 10;
constexpr int kQvChipHeight = 22;
} // namespace

QVChip::QVChip(const QString &text, const QColor &colour, QWidget *parent)
    : QWidget(parent), m_text(text), m_colour(colour)
{
    setFont(qvFont(kQvChipTextSize, QFont::Bold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void QVChip::setText(const QString &text)
{
    m_text = text;
    setAccessibleName(text);
    // The size policy is fixed, so the layout has to ask for the size hint again or a longer text
    // would be clipped.
    updateGeometry();
    update();
}

void QVChip::setColour(const QColor &colour)
{
    m_colour = colour;
    update();
}

QSize QVChip::sizeHint() const
{
    // A text 40 pixels wide gives a chip of 60 by 22.
    return {QFontMetrics(font()).horizontalAdvance(m_text) + 2 * kQvChipPaddingX, kQvChipHeight};
}

void QVChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QVPalette::withOpacity(m_colour, 0.35), 1.0));
    painter.setBrush(QVPalette::withOpacity(m_colour, 0.12));
    // Half the height as radius makes both ends full half circles.
    painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.setPen(m_colour);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, m_text);
}

#include "moc_qv_chip.cpp"
