/*
 * Sets a fixed-width panel beside a map that takes the remaining width, and paints the border
 * between them on the frame itself.
 */
#include "quelvane_app/components/frame/layout_2_columns.h"

#include <QHBoxLayout>
#include <QPainter>

namespace {
constexpr int kBorder = 2;
const QColor kBorderColour(0xE3, 0xE4, 0xEB);
} // namespace

Layout2Columns::Layout2Columns(QWidget *leftPanel, QWidget *map, QWidget *parent)
    : QWidget(parent), m_left(leftPanel), m_map(map)
{
    setObjectName(QStringLiteral("layout2Columns"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The border is painted in the gap the layout leaves after the panel.
    leftPanel->setFixedWidth(leftWidth - kBorder);
    row->addWidget(leftPanel);
    row->addSpacing(kBorder);
    row->addWidget(map, 1);
}

void Layout2Columns::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // These numbers must match the row's gap: the panel ends at 378, the border fills 378 and 379,
    // and the map starts at 380.
    painter.fillRect(QRect(leftWidth - kBorder, 0, kBorder, height()), kBorderColour);
}

#include "moc_layout_2_columns.cpp"
