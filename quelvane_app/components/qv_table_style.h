#pragma once

#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_palette.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>

class QPainter;

// The look both kit tables share: the widget table for short lists whose rows hold controls, and
// the model table for long lists drawn by delegates.
namespace qv_table_style {

inline constexpr qreal kCellPadding = 8.0;
inline constexpr qreal kRadius = 12.0;
inline constexpr qreal kLineWidth = 0.5;
inline constexpr qreal kArrowSize = 12.0;
inline constexpr qreal kArrowGap = 4.0;
inline constexpr qreal kUnderlineThickness = 1.5;

inline QColor lineColor()
{
    return QVPalette::withOpacity(Qt::black, 0.26);
}
inline QColor headerFill()
{
    return QVPalette::withOpacity(Qt::black, 0.05);
}
inline QColor underlineColor()
{
    return QVPalette::withOpacity(Qt::black, 0.54);
}
inline QColor hoverFill()
{
    return QVPalette::withOpacity(QVPalette::darkBlue, 0.03);
}
inline QFont headerFont()
{
    return qvFont(14, QFont::ExtraBold);
}
inline QFont bodyFont()
{
    return qvFont(12);
}

// A header cell's label: bold, underlined, wrapped between words onto up to three lines where
// it does not fit on one (cut with an ellipsis only beyond that), with the sort arrow after it
// when `sortedAscending` holds a value.
void paintHeaderLabel(QPainter &painter, const QRectF &cell, const QString &text,
                      std::optional<bool> sortedAscending = std::nullopt);
// The narrowest header cell that shows every piece of the label whole (each on a line of its own
// if need be), room for the sort arrow included.
qreal headerLeastWidth(const QString &text);
// The lines of a header label in a cell `cellWidth` wide, room for the sort arrow included.
QStringList headerLabelLines(const QString &text, qreal cellWidth);
// The height a header cell needs for its label, padding included.
qreal headerCellHeight(const QString &text, qreal cellWidth);

} // namespace qv_table_style
