/*
 * Draws a log action as a rounded chip whose size, colour and icon follow from the action alone.
 * paint() works these out itself, so a caller passes only the cell area and the action. The label
 * is measured and drawn in the same font; a change to one has to be made to the other, or the text
 * no longer fits.
 */
#include "quelvane_app/screens/audit_logs/action_chip.h"

#include "quelvane_app/components/qv_assets.h"
#include "quelvane_app/components/qv_fonts.h"
#include "quelvane_app/components/qv_icons.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/screens/audit_logs/action_log_texts.h"
#include "quelvane_app/screens/audit_logs/log_page_parts.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kActionChipIconSize = 14;
constexpr int kPadX = 8;
constexpr int kActionChipGap = 4;
constexpr int kActionChipHeight = 24;
constexpr qreal kFontSize = 12;

QString labelOf(LogAction action)
{
    return action_log_texts::actionLabel(action);
}
} // namespace

namespace action_chip {

QColor colourOf(LogAction action)
{
    using namespace log_page_parts;
    // There is no default case, so a compiler can warn about an action added without a colour;
    // until it has one, it falls through to grey. iconOf works the same way and falls back to the
    // info icon.
    switch (action) {
    case LogAction::routeCreated:
        return green;
    case LogAction::routeDeleted:
    case LogAction::routeFailed:
        return QVPalette::errorRed;
    case LogAction::routeEdited:
        return blue;
    case LogAction::routeStarted:
    case LogAction::routeConnected:
        return teal;
    case LogAction::routeStopped:
        return grey;
    case LogAction::routeReconnecting:
    case LogAction::routeRefreshing:
        return orange;
    }
    return grey;
}

const char *iconOf(LogAction action)
{
    switch (action) {
    case LogAction::routeCreated:
        return QVIcons::plus;
    case LogAction::routeDeleted:
        return QVIcons::trash;
    case LogAction::routeEdited:
        return QVIcons::edit;
    case LogAction::routeStarted:
        return QVIcons::play;
    case LogAction::routeConnected:
        return QVIcons::link;
    case LogAction::routeStopped:
        return QVIcons::stop;
    case LogAction::routeFailed:
        return QVIcons::error;
    case LogAction::routeReconnecting:
    case LogAction::routeRefreshing:
        return QVIcons::sync;
    }
    return QVIcons::info;
}

QSize sizeOf(LogAction action)
{
    const QFontMetrics metrics(qvFont(kFontSize, QFont::DemiBold));
    // A label 50 pixels wide gives 16 + 14 + 4 + 50 + 2 = 86 by 24.
    return {2 * kPadX + kActionChipIconSize + kActionChipGap + metrics.horizontalAdvance(labelOf(action)) + 2,
            kActionChipHeight};
}

void paint(QPainter &painter, const QRectF &origin, LogAction action)
{
    // The chip keeps its height but never gets wider than the cell: 86 pixels in a cell of 70
    // become 70. In a cell from 0 to 40 it starts at 20 - 12 = 8.
    const QSize size = sizeOf(action);
    const QRectF chip(origin.left(), origin.center().y() - size.height() / 2.0,
                      qMin<qreal>(size.width(), origin.width()), size.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Clips at the cell's sides, so the label of a narrowed chip cannot run into the next column.
    // The area reaches 24 pixels further up and down, so a low row does not cut the chip. This
    // replaces the caller's clip until restore().
    painter.setClipRect(origin.adjusted(0, -kActionChipHeight, 0, kActionChipHeight));
    const QColor colour = colourOf(action);
    // A pen of width 1 is centred on the outline; half a pixel of inset keeps the border inside
    // the chip.
    const QRectF box = chip.adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(QVPalette::withOpacity(colour, 0.3), 1.0));
    painter.setBrush(QVPalette::withOpacity(colour, 0.1));
    painter.drawRoundedRect(box, kActionChipHeight / 2.0, kActionChipHeight / 2.0);
    const QRectF icon(chip.left() + kPadX, chip.center().y() - kActionChipIconSize / 2.0, kActionChipIconSize,
                      kActionChipIconSize);
    QVAssets::paintIcon(painter, icon, QString::fromLatin1(iconOf(action)), colour);
    painter.setPen(colour);
    painter.setFont(qvFont(kFontSize, QFont::DemiBold));
    // In a chip 86 wide the icon ends at 22 and the text starts at 26, which leaves 60 pixels for
    // a label of 50 and the right padding.
    painter.drawText(QRectF(icon.right() + kActionChipGap, chip.top(),
                            chip.right() - icon.right() - kActionChipGap, chip.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, labelOf(action));
    painter.restore();
}

} // namespace action_chip
