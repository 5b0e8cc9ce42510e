/*
 * Builds a small framed panel with a title and a two-column grid of names and values, and
 * positions it within its parent. setContent() replaces the texts and rebuilds the grid, and
 * placeBeside() then works from the resulting size, so a change of content calls for placing the
 * card again. The card starts hidden, and neither method shows it.
 */
#include "quelvane_app/components/map/map_node_card.h"

#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace {
constexpr int kMapNodeCardGap = 12; // between the marker's centre and the card
constexpr int kMargin = 6;          // between the card and the map's edges
constexpr int kPadding = 10;

QLabel *textLabel(QWidget *parent, qreal size, QFont::Weight weight, const QColor &color)
{
    auto *label = new QLabel(parent);
    // Markup in a text is shown literally instead of being rendered.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFont(qvFont(size, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}
} // namespace

MapNodeCard::MapNodeCard(QWidget *parent) : QFrame(parent), m_rows(new QGridLayout)
{
    setObjectName(QStringLiteral("map.nodeCard"));
    setAttribute(Qt::WA_StyledBackground);
    // The object name contains a dot, which the selector must escape; unescaped, it would be read
    // as a class selector.
    setStyleSheet(
        QStringLiteral("#map\\.nodeCard { background: %1; border: 1px solid %2; border-radius: 10px; }")
            .arg(QVPalette::white.name(),
                 QVPalette::withOpacity(QVPalette::darkBlue, 0.25).name(QColor::HexArgb)));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(kPadding, kPadding - 2, kPadding, kPadding - 2);
    column->setSpacing(4);
    m_title = textLabel(this, 13, QFont::Bold, QVPalette::darkBlue);
    m_title->setObjectName(QStringLiteral("map.nodeCard.title"));
    column->addWidget(m_title);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setHorizontalSpacing(8);
    m_rows->setVerticalSpacing(2);
    column->addLayout(m_rows);
    hide();
}

void MapNodeCard::setContent(const QString &title, const Rows &rows)
{
    m_content = rows;
    m_title->setText(title);
    // takeAt() hands over the layout item but not its label, which remains a child of the card.
    // Both are deleted, or the old labels would stay on the card.
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (int i = 0; i < rows.size(); ++i) {
        QLabel *name = textLabel(this, 12, QFont::Normal, QVPalette::disabledGrey);
        name->setText(rows[i].first);
        QLabel *value = textLabel(this, 12, QFont::DemiBold, QVPalette::darkBlue);
        value->setObjectName(QStringLiteral("map.nodeCard.value.%1").arg(i));
        value->setText(rows[i].second);
        m_rows->addWidget(name, i, 0);
        m_rows->addWidget(value, i, 1);
    }
    // text() reads the title and m_content, so both must be up to date by now.
    setAccessibleName(text());
    adjustSize();
}

QString MapNodeCard::title() const
{
    return m_title->text();
}

QString MapNodeCard::text() const
{
    QStringList lines{m_title->text()};
    for (const auto &[name, value] : m_content) {
        lines << name + QStringLiteral(": ") + value;
    }
    return lines.join(QLatin1Char('\n'));
}

void MapNodeCard::placeBeside(const QPointF &anchor)
{
    const QWidget *area = parentWidget();
    if (!area)
        return;
    adjustSize();
    const QSize size = sizeHint();
    // In an area 400 wide, a card 150 wide for an anchor at 300 would start at 312 and end at 462,
    // past the limit of 394, so it flips to 300 - 12 - 150 = 138.
    int x = qRound(anchor.x()) + kMapNodeCardGap;
    if (x + size.width() > area->width() - kMargin)
        x = qRound(anchor.x()) - kMapNodeCardGap - size.width(); // the other side of the marker
    // Below the marker first: its hop label lies above it.
    int y = qRound(anchor.y()) + kMapNodeCardGap;
    if (y + size.height() > area->height() - kMargin)
        y = qRound(anchor.y()) - kMapNodeCardGap - size.height();
    // When the card is too large for the area, the upper bound would fall below kMargin, which
    // std::clamp does not allow. Raising it to kMargin pins the card to the left and top margins
    // instead.
    x = std::clamp(x, kMargin, std::max(kMargin, area->width() - kMargin - size.width()));
    y = std::clamp(y, kMargin, std::max(kMargin, area->height() - kMargin - size.height()));
    setGeometry(x, y, size.width(), size.height());
}

// QWidget's own handler ignores the event, which would pass it on to the parent.
void MapNodeCard::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void MapNodeCard::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

#include "moc_map_node_card.cpp"
