#pragma once

#include "quelvane_models/action_log_enums.h"

#include <QColor>
#include <QRectF>
#include <QSize>

class QPainter;

// The action of an action-log entry as a small chip: icon and label in the action's colour on a
// faint background of that colour.
namespace action_chip {

QColor colourOf(LogAction action);
const char *iconOf(LogAction action);
// The chip's size for its label.
QSize sizeOf(LogAction action);
// Draws the chip with its top left corner at `origin`'s left, centred on `origin`'s height.
void paint(QPainter &painter, const QRectF &origin, LogAction action);

} // namespace action_chip
