/*
 * Paints the cells of a QVTableView one at a time, in layers: hover fill, grid lines, content,
 * then the focus ring on top. Hover, current row and focus are read from the table at each paint,
 * so the delegate holds no state of its own beyond that pointer. Subclasses replace only
 * paintContent, which runs between a save and a restore.
 */
#include "quelvane_app/components/qv_table_delegate.h"

#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_table_style.h"
#include "quelvane_app/components/qv_table_view.h"

#include <QFontMetricsF>
#include <QPainter>

using namespace qv_table_style;

QVTableDelegate::QVTableDelegate(QVTableView *table) : QStyledItemDelegate(table), m_table(table) {}

void QVTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRectF cell(option.rect);
    const bool hovered = m_table->hoveredRow() == index.row();
    painter->save();
    if (hovered)
        painter->fillRect(cell, hoverFill());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(lineColor(), kLineWidth));
    const qreal bottom = cell.bottom() + 1 - kLineWidth / 2;
    painter->drawLine(QPointF(cell.left(), bottom), QPointF(cell.right() + 1, bottom));
    const int columns = index.model() ? index.model()->columnCount(index.parent()) : 0;
    // The last column gets no line on its right. An index without a model counts zero columns and
    // gets none either.
    if (index.column() < columns - 1) {
        const qreal right = cell.right() + 1;
        painter->drawLine(QPointF(right, cell.top()), QPointF(right, cell.bottom() + 1 - kLineWidth));
    }
    painter->restore();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QRectF inner = cell.adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding);
    paintContent(painter, inner, index, hovered);
    painter->restore();

    // The current row, while the keyboard moves through the table.
    if (index.row() == m_table->currentIndex().row() && m_table->hasFocus() &&
        (showsFocusRing(m_table) || isKeyboardNavigating())) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setClipRect(option.rect);
        const int first = 0;
        const int last = columns - 1;
        // Each cell draws its slice of one ring around the whole row. A middle cell from 100 to
        // 200 asks for a ring from 96 to 204, so the clip hides its sides and leaves the top and
        // bottom edges. Only the first and last columns show an end.
        QRectF row = cell.adjusted(1, 1, -1, -1);
        if (index.column() != first)
            row.setLeft(cell.left() - 4);
        if (index.column() != last)
            row.setRight(cell.right() + 4);
        paintFocusRing(*painter, row, 4, QVPalette::linkBlue);
        painter->restore();
    }
}

void QVTableDelegate::paintContent(QPainter *painter, const QRectF &inner, const QModelIndex &index, bool) const
{
    const QFont font = bodyFont();
    const QFontMetricsF metrics(font);
    painter->setFont(font);
    painter->setPen(QVPalette::darkBlue);
    // Text too wide for the cell ends in an ellipsis instead of running into the next one.
    painter->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      metrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, inner.width()));
}

#include "moc_qv_table_delegate.cpp"
