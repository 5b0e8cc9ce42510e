#include "quelvane_app/utils/search_text.h"

#include <QHash>

namespace {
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

// One character as a search compares it: decomposed, without its marks (a mark alone becomes
// nothing), case-folded, written out. Marks go before the case folds: "İ" folds to nothing
// simpler, its bare "I" does.
QString foldCharacter(QChar c)
{
    const QString decomposed = QString(c).normalized(QString::NormalizationForm_KD);
    QString bare;
    for (const QChar part : decomposed) {
        if (part.category() != QChar::Mark_NonSpacing)
            bare += part;
    }
    QString folded;
    for (const QChar part : bare.toCaseFolded()) {
        if (const char *spelled = spelledOut(part.unicode()))
            folded += QLatin1String(spelled);
        else
            folded += part;
    }
    return folded;
}

// Lists of thousands of entries repeat a few dozen letters beyond ASCII: each is folded once.
// Only the user-interface thread searches.
const QString &foldedCharacter(QChar c)
{
    static QHash<char16_t, QString> known;
    const auto found = known.constFind(c.unicode());
    if (found != known.constEnd())
        return *found;
    return *known.insert(c.unicode(), foldCharacter(c));
}
} // namespace

QString foldForSearch(const QString &text)
{
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code < 0x80)
            folded += QChar(code >= u'A' && code <= u'Z' ? code + (u'a' - u'A') : code);
        else if (c.isSurrogate())
            folded += c; // beyond the letters people type into a search
        else
            folded += foldedCharacter(c);
    }
    return folded;
}
