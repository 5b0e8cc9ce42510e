#pragma once

#include <QString>
#include <QStringList>

// The words of `text` in lines of at most `width` characters (a longer word stands alone), for
// plain text that is shown where nothing wraps it: a terminal, a tray's tooltip.
QStringList wordWrapped(const QString &text, qsizetype width);
