#include "quelvane_app/utils/search_text.h"

namespace {
bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Letters that no decomposition takes apart, as a reader without them would type them.
const char *spelledOut(char16_t c)
{
    switch (c) {
    case u'ß':
        return "ss";
    case u'æ':
        return "ae";
    case u'œ':
        return "oe";
    case u'ø':
        return "o";
    case u'ł':
        return "l";
    case u'đ':
        return "d";
    case u'ı':
        return "i";
    case u'þ':
        return "th";
    default:
        return nullptr;
    }
}
} // namespace

QString foldForSearch(const QString &text)
{
    // Most entries (addresses, English names) are plain ASCII: no decomposition needed.
    if (isAscii(text))
        return text.toLower();
    const QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (const char *spelled = spelledOut(c.unicode()))
            folded += QLatin1String(spelled);
        else
            folded += c;
    }
    return folded;
}
