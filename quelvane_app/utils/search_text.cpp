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
    // Marks go before the case folds: "İ" folds to nothing simpler, its bare "I" does.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare += c;
    }
    const QString caseless = bare.toCaseFolded();
    QString folded;
    folded.reserve(caseless.size());
    for (const QChar c : caseless) {
        if (const char *spelled = spelledOut(c.unicode()))
            folded += QLatin1String(spelled);
        else
            folded += c;
    }
    return folded;
}
