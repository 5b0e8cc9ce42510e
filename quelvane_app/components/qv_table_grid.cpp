/*
 * Lays out and paints a whole table as one widget, with text painted directly and components
 * placed as child widgets. It keeps no copy of the data: header, rows, widths and display order
 * are read from the QVDataTable. relayout turns them into m_columnEdges and m_rowEdges, which
 * placement, hit testing and painting share. It must therefore run after each change of that data
 * and before the next paint. A click on the header leaves as headerTapped, and the table answers
 * by sorting and calling relayout again.
 */
#include "quelvane_app/components/qv_table_grid.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_table.h"
#include "quelvane_app/components/qv_table_style.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
using namespace qv_table_style;

// Never below the widget's minimum hint. A widget whose height depends on its width is measured at
// the width it will get, so wrapped content has room.
QSize widgetSize(QWidget *widget, qreal width)
{
    QSize hint = widget->sizeHint().expandedTo(widget->minimumSizeHint());
    if (widget->hasHeightForWidth()) {
        hint.setHeight(widget->heightForWidth(qRound(width)));
    }
    return hint;
}
} // namespace

QVTableGrid::QVTableGrid(const QVDataTable *table, QWidget *parent) : QWidget(parent), m_table(table)
{
    // Without tracking, move events arrive only while a button is held, and hovering would go
    // unseen.
    setMouseTracking(true);
}

// Returns the width including the padding on both sides. A given width is taken as already
// including it, while a measured one has it added at the end.
qreal QVTableGrid::naturalColumnWidth(int column) const
{
    const QList<int> &given = m_table->columnWidths();
    const QVTableCell &head = m_table->header()[column];
    if (column < given.size() && given[column] > 0) {
        // A width chosen for one language never cuts a word of another's heading.
        return head.isWidget() ? given[column] : qMax<qreal>(given[column], headerLeastWidth(head.text()));
    }
    qreal widest = 0.0;
    if (head.isWidget() && head.widget()) {
        widest = head.widget()->sizeHint().width();
    } else {
        // Room for the sort arrow is counted even when the column is not sorted, so sorting does
        // not change the width.
        widest = QFontMetricsF(headerFont()).horizontalAdvance(head.text()) + kArrowGap + kArrowSize;
    }
    const QFontMetricsF body(bodyFont());
    for (const QVDataTable::Row &row : m_table->rows()) {
        // Rows may be shorter than the header; a missing cell does not affect the width.
        if (column >= row.size()) {
            continue;
        }
        const QVTableCell &cell = row[column];
        const qreal width = cell.isWidget() ? (cell.widget() ? cell.widget()->sizeHint().width() : 0.0)
                                            : body.horizontalAdvance(cell.text());
        widest = qMax(widest, width);
    }
    return qCeil(widest + 2 * kCellPadding);
}

// Needs m_columnEdges to be complete, because wrapped headings and some widgets grow taller in a
// narrow column. Body text stays on one line and adds no more than the font's height.
qreal QVTableGrid::rowHeight(const QList<QVTableCell> &row, bool header) const
{
    qreal tallest = QFontMetricsF(header ? headerFont() : bodyFont()).height();
    for (int c = 0; c < row.size() && c + 1 < m_columnEdges.size(); ++c) {
        const qreal cellWidth = m_columnEdges[c + 1] - m_columnEdges[c];
        if (row[c].isWidget() && row[c].widget()) {
            tallest = qMax<qreal>(tallest, widgetSize(row[c].widget(), cellWidth - 2 * kCellPadding).height());
        } else if (header) {
            // A heading wider than its column wraps onto more lines.
            tallest = qMax<qreal>(tallest, headerCellHeight(row[c].text(), cellWidth) - 2 * kCellPadding);
        }
    }
    return qCeil(tallest + 2 * kCellPadding);
}

// Works in a fixed order: column widths, column edges, then row heights, which depend on those
// edges. Components are placed along the way, as soon as the height of their row is known.
void QVTableGrid::relayout(int minimumWidth)
{
    m_columnEdges.clear();
    m_rowEdges.clear();
    if (m_table->isEmpty()) {
        // With the edge lists cleared and the size zero, paintEvent and the hit tests find nothing
        // to work on.
        setFixedSize(0, 0);
        return;
    }
    const int columns = m_table->columnCount();
    QList<qreal> widths;
    qreal total = 0.0;
    for (int c = 0; c < columns; ++c) {
        widths << naturalColumnWidth(c);
        total += widths.last();
    }
    // Spare room is shared out in proportion, so the grid lines reach the table's right edge.
    if (total < minimumWidth && total > 0.0) {
        // Rounding down leaves a few pixels over, which go to the last column. Widths 100, 50 and
        // 53 stretched to 300 become 147, 73 and 78, and the last is raised to 80.
        const qreal scale = minimumWidth / total;
        for (qreal &w : widths) {
            w = std::floor(w * scale);
        }
        total = 0.0;
        for (qreal w : widths) {
            total += w;
        }
        widths.last() += minimumWidth - total;
    }
    qreal x = 0.0;
    for (qreal w : widths) {
        m_columnEdges << x;
        x += w;
    }
    m_columnEdges << x;

    qreal y = 0.0;
    // The first entry is the top of the header and the second its bottom, so display row d lies
    // between entries d + 1 and d + 2. A header of 40 and two rows of 30 give 0, 40, 70, 100.
    m_rowEdges << y;
    const qreal headerHeight = rowHeight(m_table->header(), true);
    for (int c = 0; c < columns; ++c) {
        const QVTableCell &head = m_table->header()[c];
        if (head.isWidget() && head.widget()) {
            placeWidget(head.widget(), c, y, headerHeight);
        }
    }
    y += headerHeight;
    for (int row : m_table->sortedRowIndexes()) {
        m_rowEdges << y;
        const QVDataTable::Row &cells = m_table->rows()[row];
        const qreal height = rowHeight(cells, false);
        // Cells beyond the header's columns have no edges and are left out.
        for (int c = 0; c < cells.size() && c < columns; ++c) {
            if (cells[c].isWidget() && cells[c].widget()) {
                placeWidget(cells[c].widget(), c, y, height);
            }
        }
        y += height;
    }
    m_rowEdges << y;
    setFixedSize(qCeil(x), qCeil(y));
    update();
}

// Fits the widget inside the cell's padding, at the left and centred vertically. A widget 20 high
// in a row of 40 starting at 100 is placed at 110.
void QVTableGrid::placeWidget(QWidget *widget, int column, qreal top, qreal height) const
{
    const qreal left = m_columnEdges[column] + kCellPadding;
    const qreal inner = m_columnEdges[column + 1] - m_columnEdges[column] - 2 * kCellPadding;
    QSize size = widgetSize(widget, inner);
    // Only a widget whose policy has the expand flag fills the column; the others keep their
    // hinted width, cut to the space there is.
    const bool stretch = widget->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag;
    size.setWidth(stretch ? qRound(inner) : qMin(size.width(), qRound(inner)));
    size.setHeight(qMin(size.height(), qRound(height - 2 * kCellPadding)));
    const qreal y = top + (height - size.height()) / 2.0;
    widget->setGeometry(QRect(QPoint(qRound(left), qRound(y)), size));
    // Qt hides a widget when it gets a new parent, so a newly adopted one has to be shown.
    widget->show();
}

// An edge belongs to the column on its right. With edges 0, 100, 250, an x of 100 gives column 1
// and 250 gives -1.
int QVTableGrid::columnAt(qreal x) const
{
    for (int c = 0; c + 1 < m_columnEdges.size(); ++c) {
        if (x >= m_columnEdges[c] && x < m_columnEdges[c + 1]) {
            return c;
        }
    }
    return -1;
}

bool QVTableGrid::isInHeader(qreal y) const
{
    return m_rowEdges.size() >= 2 && y >= 0 && y < m_rowEdges[1];
}

// Returns the position on screen, not the index into the table's rows, which comes from
// sortedRowIndexes. The loop starts at 1 to skip the header.
int QVTableGrid::displayRowAt(qreal y) const
{
    for (int r = 1; r + 1 < m_rowEdges.size(); ++r) {
        if (y >= m_rowEdges[r] && y < m_rowEdges[r + 1]) {
            return r - 1;
        }
    }
    return -1;
}

void QVTableGrid::mouseMoveEvent(QMouseEvent *event)
{
    const qreal y = event->position().y();
    setCursor(isInHeader(y) && m_table->isSortable() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const int row = displayRowAt(y);
    // Repaints only when the pointer crosses into another row, not on each move.
    if (row != m_hoverRow) {
        m_hoverRow = row;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void QVTableGrid::leaveEvent(QEvent *event)
{
    m_hoverRow = -1;
    update();
    QWidget::leaveEvent(event);
}

void QVTableGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isInHeader(event->position().y())) {
        const int column = columnAt(event->position().x());
        if (column >= 0) {
            emit headerTapped(column);
            // A handled tap stops here; the base handler would ignore the event and let it travel
            // on to the parent.
            return;
        }
    }
    QWidget::mouseReleaseEvent(event);
}

void QVTableGrid::paintEvent(QPaintEvent *)
{
    if (m_columnEdges.size() < 2 || m_rowEdges.size() < 2) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Moved in by half a line, so the full width of the frame's stroke fits inside the widget.
    const QRectF outline =
        QRectF(rect()).adjusted(kLineWidth / 2, kLineWidth / 2, -kLineWidth / 2, -kLineWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(outline, kRadius, kRadius);

    painter.save();
    // Keeps the fills and the inner lines within the rounded corners.
    painter.setClipPath(shape);
    painter.fillRect(QRectF(0, 0, width(), m_rowEdges[1]), headerFill());
    if (m_hoverRow >= 0) {
        painter.fillRect(QRectF(0, m_rowEdges[m_hoverRow + 1], width(),
                                m_rowEdges[m_hoverRow + 2] - m_rowEdges[m_hoverRow + 1]),
                         hoverFill());
    }
    painter.setPen(QPen(lineColor(), kLineWidth));
    for (int r = 1; r + 1 < m_rowEdges.size(); ++r) {
        painter.drawLine(QPointF(0, m_rowEdges[r]), QPointF(width(), m_rowEdges[r]));
    }
    // The outermost edges are skipped because the frame drawn at the end covers them.
    for (int c = 1; c + 1 < m_columnEdges.size(); ++c) {
        painter.drawLine(QPointF(m_columnEdges[c], 0), QPointF(m_columnEdges[c], height()));
    }
    painter.restore();

    const int columns = m_table->columnCount();
    for (int c = 0; c < columns; ++c) {
        if (!m_table->header()[c].isWidget()) {
            const QRectF cell(m_columnEdges[c], m_rowEdges[0], m_columnEdges[c + 1] - m_columnEdges[c],
                              m_rowEdges[1] - m_rowEdges[0]);
            // Holds a direction only for the sorted column; the others pass an empty value. An
            // unset sort column matches no c.
            const std::optional<bool> sortedAscending =
                m_table->sortedColumn() == c ? std::optional<bool>(m_table->isAscending()) : std::nullopt;
            paintHeaderLabel(painter, cell, m_table->header()[c].text(), sortedAscending);
        }
    }

    const QFont font = bodyFont();
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(QVPalette::darkBlue);
    const QList<int> order = m_table->sortedRowIndexes();
    for (int display = 0; display < order.size(); ++display) {
        // The data comes from the sorted index while the position comes from the display number.
        // With order 2, 0, 1, the first line shows row 2 at the edges of display row 0.
        const QVDataTable::Row &cells = m_table->rows()[order[display]];
        const qreal top = m_rowEdges[display + 1];
        const qreal height = m_rowEdges[display + 2] - top;
        for (int c = 0; c < cells.size() && c < columns; ++c) {
            if (cells[c].isWidget()) {
                continue;
            }
            const QRectF inner =
                QRectF(m_columnEdges[c], top, m_columnEdges[c + 1] - m_columnEdges[c], height)
                    .adjusted(kCellPadding, kCellPadding, -kCellPadding, -kCellPadding);
            painter.drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                             metrics.elidedText(cells[c].text(), Qt::ElideRight, inner.width()));
        }
    }

    // The frame comes last and outside the clip, which would otherwise cut away the outer half of
    // its stroke.
    painter.setPen(QPen(lineColor(), kLineWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

#include "moc_qv_table_grid.cpp"
