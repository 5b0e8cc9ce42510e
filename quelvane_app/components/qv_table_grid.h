#pragma once

#include "quelvane_app/components/qv_table_cell.h"

#include <QList>
#include <QWidget>

class QVDataTable;

// The drawn body of a QVDataTable: border, header, row lines and value cells, with component
// cells placed in their slots. It lives inside the table's scroll area.
class QVTableGrid : public QWidget {
    Q_OBJECT
public:
    explicit QVTableGrid(const QVDataTable *table, QWidget *parent = nullptr);

    // Computes columns and rows for a table at least `minimumWidth` wide and resizes to fit.
    void relayout(int minimumWidth);
    int columnAt(qreal x) const;
    bool isInHeader(qreal y) const;

signals:
    void headerTapped(int column);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    qreal naturalColumnWidth(int column) const;
    qreal rowHeight(const QList<QVTableCell> &row, bool header) const;
    void placeWidget(QWidget *widget, int column, qreal top, qreal height) const;
    int displayRowAt(qreal y) const;

    const QVDataTable *m_table;
    QList<qreal> m_columnEdges; // x of each column's left edge, then the right edge of the last
    QList<qreal> m_rowEdges;    // y of the header's top, each row's top, then the bottom
    int m_hoverRow = -1;
};
