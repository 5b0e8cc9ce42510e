#pragma once

#include <QList>
#include <QTableView>
#include <optional>

class QVTableHeader;

// The kit's table for lists that grow with the user's data: the rows come from a model and are
// drawn by a delegate, so a table of a hundred thousand rows costs what its visible rows cost.
// It looks like the kit's widget table (a tinted header, thin lines, the hovered row tinted,
// rounded corners); rows have one height, given by the owner. A click on a row, a double click
// or Enter on the current row activates it.
class QVTableView : public QTableView {
    Q_OBJECT
public:
    explicit QVTableView(QWidget *parent = nullptr);

    QVTableHeader *header() const { return m_header; }
    // Widths per column; spare room is shared out in proportion, so the lines reach the right edge.
    void setColumnWidths(const QList<int> &widths);
    const QList<int> &columnWidths() const { return m_columnWidths; }
    void setRowHeight(int height);
    // Only a click in `column` activates its row (a details button, say); -1: anywhere in the row.
    void setActivationColumn(int column) { m_activationColumn = column; }

    int rowCount() const;
    // What the row shows in `column`, as text ("" outside the table).
    QString cellText(int row, int column) const;
    int hoveredRow() const { return m_hoveredRow; }

    QSize sizeHint() const override;

signals:
    void rowActivated(int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void applyColumnWidths();
    void setHoveredRow(int row);
    void updateRow(int row);

    QVTableHeader *m_header;
    QList<int> m_columnWidths;
    int m_hoveredRow = -1;
    int m_activationColumn = -1;
};
