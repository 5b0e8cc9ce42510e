#pragma once

#include "quelvane_app/components/qv_table_cell.h"

#include <QList>
#include <QWidget>
#include <optional>

class QScrollArea;
class QVTableGrid;

// The kit's sortable table. Tapping a header sorts by its column (again: the other way round);
// only the display order changes, never the rows handed in. The table fills at least the
// width it is given and scrolls both ways.
class QVDataTable : public QWidget {
    Q_OBJECT
public:
    using Row = QList<QVTableCell>;

    explicit QVDataTable(QWidget *parent = nullptr);
    ~QVDataTable() override;

    void setHeader(const Row &header);
    // Rows are rebuilt in place. A different number of rows resets the display order and sorts
    // again by the current column; the same number keeps the display order as it is.
    void setRows(const QList<Row> &rows);
    // Widths per column; a missing or non-positive width fits the column to its content.
    void setColumnWidths(const QList<int> &widths);

    // What a tap on the header of `column` does.
    void sortByColumn(int column);
    // A table whose rows keep an order of their own does not sort on header taps.
    void setSortable(bool sortable) { m_sortable = sortable; }
    bool isSortable() const { return m_sortable; }

    const Row &header() const { return m_header; }
    const QList<Row> &rows() const { return m_rows; }
    const QList<int> &columnWidths() const { return m_columnWidths; }
    QList<int> sortedRowIndexes() const { return m_sortedRowIndexes; }
    std::optional<int> sortedColumn() const { return m_sortedColumn; }
    bool isAscending() const { return m_ascending; }
    int columnCount() const { return m_header.size(); }
    int rowCount() const { return m_rows.size(); }
    bool isEmpty() const { return m_header.isEmpty() || m_rows.isEmpty(); }
    // The text a row is sorted by in `column` ("" for a missing cell).
    QString cellText(int row, int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void sortChanged();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sortRows();
    void adoptWidgets();
    void refresh();

    Row m_header;
    QList<Row> m_rows;
    QList<int> m_columnWidths;
    QList<int> m_sortedRowIndexes;
    std::optional<int> m_sortedColumn;
    bool m_ascending = true;
    bool m_sortable = true;
    QList<QPointer<QWidget>> m_ownedWidgets;
    QScrollArea *m_scroll;
    QVTableGrid *m_grid;
};
