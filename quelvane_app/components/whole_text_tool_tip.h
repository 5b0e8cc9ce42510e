#pragma once

#include "quelvane_app/components/plain_tool_tip.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

// For a control that cuts its label with an ellipsis when it has too little room: on a tooltip
// request the whole label shows, unless the control has a tooltip of its own. Returns whether
// the event was handled.
inline bool showWholeTextAsToolTip(QWidget *control, QEvent *event, const QString &text, bool cut)
{
    if (event->type() != QEvent::ToolTip || !cut || !control->toolTip().isEmpty())
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), plainToolTip(text), control);
    return true;
}
