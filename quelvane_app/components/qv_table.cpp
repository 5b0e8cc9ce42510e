/*
 * Holds the header, the rows and the sort state of a table, and leaves layout and painting to a
 * QVTableGrid inside a scroll area. Sorting rearranges only m_sortedRowIndexes, a list of row
 * numbers in display order, which the grid reads back through the table. Each change of data first
 * updates that state, then takes over the cells' widgets where cells changed, and ends in refresh,
 * which lays the grid out again. Header taps come from the grid's signal for text headings and
 * from the event filter for component headings.
 */
#include "quelvane_app/components/qv_table.h"

#include "quelvane_app/components/qv_table_grid.h"
#include "quelvane_app/components/qv_table_sorting.h"

#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

QVDataTable::QVDataTable(QWidget *parent)
    : QWidget(parent), m_scroll(new QScrollArea(this)), m_grid(new QVTableGrid(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The grid fixes its own size in relayout, so the scroll area must not stretch it.
    m_scroll->setWidgetResizable(false);
    m_scroll->setWidget(m_grid);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_grid->setAutoFillBackground(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(m_grid, &QVTableGrid::headerTapped, this, &QVDataTable::sortByColumn);
    // A scroll bar that comes or goes changes the width the grid must fill.
    m_scroll->viewport()->installEventFilter(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    refresh();
}

QVDataTable::~QVDataTable() = default;

void QVDataTable::setHeader(const Row &header)
{
    m_header = header;
    // A sort column that the new header no longer has would point past its end. With column 3
    // sorted, a header of three cells clears the sort.
    if (m_sortedColumn && *m_sortedColumn >= m_header.size()) {
        m_sortedColumn.reset();
        m_ascending = true;
    }
    adoptWidgets();
    refresh();
}

void QVDataTable::setRows(const QList<Row> &rows)
{
    const bool countChanged = rows.size() != m_rows.size();
    m_rows = rows;
    // The index list must have one entry per row. With three rows it restarts as 0, 1, 2 before
    // any sort is applied.
    if (countChanged) {
        m_sortedRowIndexes.clear();
        for (int i = 0; i < m_rows.size(); ++i) {
            m_sortedRowIndexes << i;
        }
        if (m_sortedColumn) {
            sortRows();
        }
    }
    adoptWidgets();
    refresh();
}

void QVDataTable::setColumnWidths(const QList<int> &widths)
{
    m_columnWidths = widths;
    refresh();
}

void QVDataTable::sortByColumn(int column)
{
    if (!m_sortable || column < 0 || column >= m_header.size()) {
        return;
    }
    // An unset column equals no number, so the first tap sorts ascending. Taps on columns 2, 2, 1
    // give ascending, descending, ascending.
    if (m_sortedColumn == column) {
        m_ascending = !m_ascending;
    } else {
        m_sortedColumn = column;
        m_ascending = true;
    }
    sortRows();
    refresh();
    emit sortChanged();
}

QString QVDataTable::cellText(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].size()) {
        return QString();
    }
    return m_rows[row][column].sortText();
}

// Requires m_sortedColumn to be set; both callers see to that before the call.
void QVDataTable::sortRows()
{
    const int column = *m_sortedColumn;
    sortRowIndexes(
        m_sortedRowIndexes, [this, column](int row) { return cellText(row, column); }, m_ascending);
}

// Makes the widgets in the current cells children of the grid and drops those that no cell uses
// any more. It must run before refresh, because the grid positions them in its own coordinates.
void QVDataTable::adoptWidgets()
{
    QSet<QWidget *> current;
    auto adopt = [&](const QVTableCell &cell, bool header) {
        QWidget *widget = cell.widget();
        if (!cell.isWidget() || !widget) {
            return;
        }
        current.insert(widget);
        // A widget kept from the previous header or rows already has this parent and is left as it
        // is.
        if (widget->parent() != m_grid) {
            widget->setParent(m_grid);
            if (header) {
                // Header components still sort their column when tapped.
                widget->installEventFilter(this);
            }
        }
    };
    for (const QVTableCell &cell : m_header) {
        adopt(cell, true);
    }
    for (const Row &row : m_rows) {
        for (const QVTableCell &cell : row) {
            adopt(cell, false);
        }
    }
    // Widgets that were destroyed elsewhere read as null here. The others vanish at once but are
    // deleted from the event loop, so one whose own handler led to this rebuild can still finish.
    for (const QPointer<QWidget> &old : m_ownedWidgets) {
        if (old && !current.contains(old)) {
            old->hide();
            old->deleteLater();
        }
    }
    m_ownedWidgets.clear();
    for (QWidget *widget : current) {
        m_ownedWidgets << widget;
    }
}

void QVDataTable::refresh()
{
    m_scroll->setVisible(!isEmpty());
    m_grid->relayout(m_scroll->viewport()->width());
    updateGeometry();
}

QSize QVDataTable::sizeHint() const
{
    if (isEmpty()) {
        return QSize(0, 0);
    }
    return m_grid->size() + QSize(2, 2);
}

QSize QVDataTable::minimumSizeHint() const
{
    return QSize(0, 0);
}

void QVDataTable::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_grid->relayout(m_scroll->viewport()->width());
}

bool QVDataTable::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) {
        m_grid->relayout(m_scroll->viewport()->width());
        // The viewport still needs the event, so it is passed on.
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (widget && mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint())) {
            // The column is looked up at the time of the tap, so it follows the current header.
            for (int c = 0; c < m_header.size(); ++c) {
                if (m_header[c].widget() == widget) {
                    sortByColumn(c);
                    break;
                }
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_qv_table.cpp"
