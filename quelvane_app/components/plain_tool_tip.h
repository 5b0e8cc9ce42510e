#pragma once

#include <QString>

// A tooltip that shows `text` as it stands: tooltips guess rich text, so text that could pass
// for markup is escaped inside a span that makes the guess certain.
inline QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QStringLiteral("<span>") + text.toHtmlEscaped() + QStringLiteral("</span>");
}
