/*
 * Shows a model's rows in a table that fills its width, tints nothing itself but tracks the
 * hovered row, and reports activation through rowActivated. Column widths are stored as given and
 * scaled again whenever the viewport or the column count changes. Mouse and keyboard handlers let
 * the base class do its usual work except where they activate a row themselves, and repaint just
 * the rows whose state changed. The outline is drawn last, over the cells, and joins the header's.
 */
#include "quelvane_app/components/qv_table_view.h"

#include "quelvane_app/components/qv_focus_ring.h"
#include "quelvane_app/components/qv_table_delegate.h"
#include "quelvane_app/components/qv_table_header.h"
#include "quelvane_app/components/qv_table_style.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <cmath>

using namespace qv_table_style;

QVTableView::QVTableView(QWidget *parent) : QTableView(parent), m_header(new QVTableHeader(this))
{
    setHorizontalHeader(m_header);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Lets setRowHeight go below the minimum the style would otherwise impose.
    verticalHeader()->setMinimumSectionSize(1);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    // Without a selection the current index still exists, and the keyboard handling relies on it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Tab leaves the table; the arrow keys move through its rows.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    // Hovering needs move events while no button is held.
    setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);
    setItemDelegate(new QVTableDelegate(this));
    trackKeyboardFocus(this);
    verticalScrollBar()->setSingleStep(24);
    horizontalScrollBar()->setSingleStep(24);
    // Widths may be set before the model brings its columns, so they are applied again when the
    // count changes.
    connect(m_header, &QHeaderView::sectionCountChanged, this, [this] { applyColumnWidths(); });
}

void QVTableView::setColumnWidths(const QList<int> &widths)
{
    m_columnWidths = widths;
    applyColumnWidths();
}

void QVTableView::setRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}

int QVTableView::rowCount() const
{
    return model() ? model()->rowCount() : 0;
}

QString QVTableView::cellText(int row, int column) const
{
    if (!model())
        return QString();
    return model()->index(row, column).data(Qt::DisplayRole).toString();
}

QSize QVTableView::sizeHint() const
{
    int width = 0;
    for (int w : m_columnWidths)
        width += qMax(0, w);
    // Uses the widths as given, not the scaled ones, so the hint does not grow with the view.
    return QSize(width, 400);
}

void QVTableView::applyColumnWidths()
{
    const int columns = qMin<int>(static_cast<int>(m_columnWidths.size()), m_header->count());
    if (columns == 0)
        return;
    const int available = viewport()->width();
    qreal total = 0;
    for (int c = 0; c < columns; ++c)
        total += qMax(0, m_columnWidths[c]);
    // Widths only grow, never shrink: when they exceed the viewport the scale stays 1 and the
    // table scrolls sideways.
    const qreal scale = total > 0 && total < available ? available / total : 1.0;
    int placed = 0;
    for (int c = 0; c < columns; ++c) {
        int width = static_cast<int>(std::floor(qMax(0, m_columnWidths[c]) * scale));
        // The last column takes what rounding down left over. Three columns of 100 in a viewport
        // of 400 become 133, 133 and 134.
        if (c == columns - 1 && scale > 1.0)
            width = available - placed;
        placed += width;
        m_header->resizeSection(c, width);
    }
}

void QVTableView::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    applyColumnWidths();
}

bool QVTableView::viewportEvent(QEvent *event)
{
    // A scroll bar that comes or goes changes the width the columns must fill.
    if (event->type() == QEvent::Resize)
        applyColumnWidths();
    return QTableView::viewportEvent(event);
}

void QVTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    // The outline's sides and, once the last row is in view, its rounded bottom.
    const int rows = rowCount();
    if (rows == 0)
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(lineColor(), kLineWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal contentBottom = rowViewportPosition(rows - 1) + rowHeight(rows - 1);
    // Stops the sides a little below the visible edge instead of following a long table to its
    // end: with 1000 of content in a viewport of 400 they end at 424.
    const qreal bottom = qMin<qreal>(contentBottom, viewport()->height() + kRadius * 2);
    const qreal left = -horizontalOffset() + kLineWidth / 2;
    const qreal right = columnViewportPosition(m_header->count() - 1) + columnWidth(m_header->count() - 1) -
                        kLineWidth / 2;
    const bool bottomShown = contentBottom <= viewport()->height();
    const qreal end = bottomShown ? contentBottom - kLineWidth / 2 : bottom;
    QPainterPath outline;
    // Starts just above the viewport and leaves the top open, since the header draws that edge.
    outline.moveTo(left, -1);
    if (bottomShown) {
        outline.lineTo(left, end - kRadius);
        // Positive sweeps turn counterclockwise: this corner goes from the left side to the
        // bottom, the next from the bottom to the right side.
        outline.arcTo(QRectF(left, end - 2 * kRadius, 2 * kRadius, 2 * kRadius), 180, 90);
        outline.lineTo(right - kRadius, end);
        outline.arcTo(QRectF(right - 2 * kRadius, end - 2 * kRadius, 2 * kRadius, 2 * kRadius), 270, 90);
        outline.lineTo(right, -1);
    } else {
        outline.lineTo(left, end);
        // Lifts the pen, so no line crosses between the two sides while more rows lie below.
        outline.moveTo(right, end);
        outline.lineTo(right, -1);
    }
    painter.drawPath(outline);
}

void QVTableView::setHoveredRow(int row)
{
    // Moves within one row arrive constantly and need no repaint.
    if (row == m_hoveredRow)
        return;
    const int old = m_hoveredRow;
    m_hoveredRow = row;
    updateRow(old);
    updateRow(row);
}

void QVTableView::updateRow(int row)
{
    // Takes -1 and rows that have since gone, so callers can pass an old or absent row unchecked.
    if (row < 0 || row >= rowCount())
        return;
    viewport()->update(QRect(0, rowViewportPosition(row), viewport()->width(), rowHeight(row)));
}

void QVTableView::mouseMoveEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    setHoveredRow(index.isValid() ? index.row() : -1);
    // The hand cursor follows the same test as mouseReleaseEvent, so it shows where a click
    // activates.
    const bool activates = index.isValid() && (m_activationColumn < 0 || index.column() == m_activationColumn);
    viewport()->setCursor(activates ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTableView::mouseMoveEvent(event);
}

void QVTableView::leaveEvent(QEvent *event)
{
    setHoveredRow(-1);
    QTableView::leaveEvent(event);
}

void QVTableView::mouseReleaseEvent(QMouseEvent *event)
{
    // Looked up before the base class handles the release, so the cell is the one under the
    // pointer at that moment.
    const QModelIndex index = indexAt(event->position().toPoint());
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && index.isValid() &&
        (m_activationColumn < 0 || index.column() == m_activationColumn))
        emit rowActivated(index.row());
}

// Serves the columns where a single click does nothing. With activation column 3, a double click
// in column 1 activates the row here; with -1 the releases already do so anywhere, and the event
// goes to the base class.
void QVTableView::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // The release that ends a double click on the activation cell opened the row already.
    if (event->button() == Qt::LeftButton && index.isValid() && m_activationColumn >= 0 &&
        index.column() != m_activationColumn) {
        emit rowActivated(index.row());
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void QVTableView::keyPressEvent(QKeyEvent *event)
{
    // These keys stop here, so the base class does not act on them too.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) &&
        currentIndex().isValid()) {
        emit rowActivated(currentIndex().row());
        return;
    }
    // The row is -1 while nothing is current, which updateRow ignores.
    const int before = currentIndex().row();
    QTableView::keyPressEvent(event);
    // Repaints the whole of both rows, the one left and the one reached, not just their current
    // cells.
    if (currentIndex().row() != before) {
        updateRow(before);
        updateRow(currentIndex().row());
    }
}

void QVTableView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // Gives the arrow keys and Enter a row to start from: the topmost one in view, or row 0 if
    // rowAt finds none there.
    if (!currentIndex().isValid() && rowCount() > 0)
        setCurrentIndex(model()->index(rowAt(0) < 0 ? 0 : rowAt(0), 0));
    updateRow(currentIndex().row());
}

void QVTableView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    // The current index outlives the focus, so its row is repainted for the new focus state.
    updateRow(currentIndex().row());
}

#include "moc_qv_table_view.cpp"
