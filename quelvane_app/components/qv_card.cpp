/*
 * Draws a rounded frame by hand and leaves the placing of its single content widget to a vertical
 * layout, whose margins hold both border and padding.
 */
#include "quelvane_app/components/qv_card.h"

#include "quelvane_app/components/qv_palette.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr qreal kQvCardRadius = 12.0;
constexpr qreal kQvCardBorder = 2.0;
constexpr int kDefaultPadding = 24;
} // namespace

QVCard::QVCard(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setPadding(kDefaultPadding);
}

// Null deletes the current content and leaves the card empty; passing the same widget again does
// not delete it.
void QVCard::setContent(QWidget *content)
{
    if (m_content && m_content != content) {
        delete m_content;
    }
    m_content = content;
    if (content) {
        m_layout->addWidget(content);
    }
}

void QVCard::setPadding(int padding)
{
    // The border is painted inside the widget, so it is added to the margin: padding 24 gives an
    // inset of 26.
    const int inset = padding + static_cast<int>(kQvCardBorder);
    m_layout->setContentsMargins(inset, inset, inset, inset);
}

void QVCard::setCardWidth(std::optional<int> width)
{
    if (width) {
        setFixedWidth(*width);
    } else {
        // Fixing a width sets both minimum and maximum, so both must be reset.
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
    }
}

void QVCard::setCardHeight(std::optional<int> height)
{
    if (height) {
        setFixedHeight(*height);
    } else {
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
}

void QVCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QVPalette::withOpacity(QVPalette::darkBlue, 0.12), kQvCardBorder));
    painter.setBrush(QVPalette::white);
    // The pen straddles the outline; moving it in by half the border keeps the stroke unclipped.
    const QRectF card =
        QRectF(rect()).adjusted(kQvCardBorder / 2, kQvCardBorder / 2, -kQvCardBorder / 2, -kQvCardBorder / 2);
    painter.drawRoundedRect(card, kQvCardRadius, kQvCardRadius);
}

#include "moc_qv_card.cpp"
