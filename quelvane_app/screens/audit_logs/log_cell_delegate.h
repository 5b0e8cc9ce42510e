#pragma once

#include "quelvane_app/components/qv_table_delegate.h"

// Draws the cells of the audit-log tables from their `LogCell`.
class LogCellDelegate : public QVTableDelegate {
    Q_OBJECT
public:
    using QVTableDelegate::QVTableDelegate;

protected:
    void paintContent(QPainter *painter, const QRectF &inner, const QModelIndex &index, bool hovered) const override;
};
