#include "quelvane_app/components/qv_card.h"

#include "quelvane_app/components/qv_palette.h"

#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr qreal kRadius = 12.0;
constexpr qreal kBorder = 2.0;
constexpr int kDefaultPadding = 24;
} // namespace

QVCard::QVCard(QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setPadding(kDefaultPadding);
}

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
    const int inset = padding + static_cast<int>(kBorder);
    m_layout->setContentsMargins(inset, inset, inset, inset);
}

void QVCard::setCardWidth(std::optional<int> width)
{
    if (width) {
        setFixedWidth(*width);
    } else {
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
    painter.setPen(QPen(QVPalette::withOpacity(QVPalette::darkBlue, 0.12), kBorder));
    painter.setBrush(QVPalette::white);
    const QRectF card = QRectF(rect()).adjusted(kBorder / 2, kBorder / 2, -kBorder / 2, -kBorder / 2);
    painter.drawRoundedRect(card, kRadius, kRadius);
}

#include "moc_qv_card.cpp"
