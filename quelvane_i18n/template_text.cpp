/*
 * Finds {name} placeholders in a text, either to fill them or to list their names. Both public
 * functions walk the text from left to right and ask placeholderAt at each brace they examine, so
 * they agree on what a placeholder is.
 */
#include "quelvane_i18n/template_text.h"

namespace i18n {

namespace {

// ASCII only, and a digit may not come first: "plan_2" is a name, "2plan" is not.
bool isNameCharacter(QChar c, bool first)
{
    const char16_t u = c.unicode();
    const bool letter = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || u == u'_';
    return first ? letter : letter || (u >= u'0' && u <= u'9');
}

// The placeholder name that starts at text[open] == '{', or an empty view when there is none.
QStringView placeholderAt(QStringView text, qsizetype open)
{
    qsizetype i = open + 1;
    while (i < text.size() && isNameCharacter(text[i], i == open + 1))
        ++i;
    // Rejects "{}", "{2plan}", a name cut off by the end of the text, and one followed by anything
    // but a closing brace.
    if (i == open + 1 || i >= text.size() || text[i] != u'}')
        return {};
    return text.mid(open + 1, i - open - 1);
}

} // namespace

QString fillTemplate(QStringView text, const TemplateArguments &arguments)
{
    QString result;
    result.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'{') {
            const QStringView name = placeholderAt(text, i);
            // cend() stands for both no placeholder and no argument, so either case falls through
            // to plain copying.
            const auto argument = name.isEmpty() ? arguments.cend() : arguments.constFind(name.toString());
            if (argument != arguments.cend()) {
                result += *argument;
                // Skips the name and its two braces, 6 characters for "{plan}". The inserted text
                // is already in result and is not scanned again.
                i += name.size() + 2;
                continue;
            }
        }
        // Copies only this one character, so in "{{plan}" the first brace is kept and the
        // placeholder after it is still filled.
        result += text[i];
        ++i;
    }
    return result;
}

QStringList templatePlaceholders(QStringView text)
{
    QStringList names;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'{')
            continue;
        const QStringView name = placeholderAt(text, i);
        if (!name.isEmpty() && !names.contains(name))
            names.append(name.toString());
    }
    return names;
}

} // namespace i18n
