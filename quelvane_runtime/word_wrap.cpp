/*
 * Fills each line with as many words as fit, splitting at spaces only; runs of spaces collapse and
 * blank text gives no lines.
 */
#include "quelvane_runtime/word_wrap.h"

QStringList wordWrapped(const QString &text, qsizetype width)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}
