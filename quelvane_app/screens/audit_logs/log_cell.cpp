/*
 * Supplies the fonts, the greatest heights and the ready-made chip and details cells for the log
 * tables.
 */
#include "quelvane_app/screens/audit_logs/log_cell.h"

#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"

#include <QFontMetricsF>

QFont LogCellLine::font() const
{
    return mono ? log_page_parts::monoFont(size) : qvFont(size, weight);
}

qreal LogCellLine::fullHeight() const
{
    const QFontMetricsF metrics(font());
    // The first line takes the font height and each further one a line spacing, so three lines
    // take the height plus two spacings.
    return metrics.height() + (maxLines - 1) * metrics.lineSpacing();
}

LogCell LogCell::chip(LogAction action)
{
    LogCell cell;
    cell.kind = Kind::chip;
    cell.action = action;
    return cell;
}

LogCell LogCell::details()
{
    LogCell cell;
    cell.kind = Kind::details;
    return cell;
}

qreal LogCell::fullHeight() const
{
    qreal height = 0;
    for (const LogCellLine &line : lines)
        height += line.fullHeight();
    // Gaps lie only between lines; a cell without lines has height 0.
    return height + kLogLineSpacing * qMax<qsizetype>(0, lines.size() - 1);
}
