#pragma once

#include <QStyledItemDelegate>

class QVTableView;

// Draws a cell of the kit's model table: the hovered row's tint, the thin lines under the row
// and right of the cell, the focus mark of the current row, and then the cell's content, which
// is the model's display text in the body style unless a subclass draws more.
class QVTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit QVTableDelegate(QVTableView *table);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // `inner` is the cell without its padding.
    virtual void paintContent(QPainter *painter, const QRectF &inner, const QModelIndex &index,
                              bool hovered) const;
    QVTableView *table() const { return m_table; }

private:
    QVTableView *m_table;
};
