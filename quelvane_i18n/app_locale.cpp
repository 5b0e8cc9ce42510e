/*
 * Maps the interface languages to codes and native names, and picks a language from a code or from
 * the desktop's preferences. desktopLocale feeds Qt's list to matchDesktopLocale, which tries each
 * name through appLocaleFromCode; that compares it with languageCode for each entry of
 * supportedLocales. A new language therefore needs its cases in both switches and a place in that
 * list.
 */
#include "quelvane_i18n/app_locale.h"

#include <QLocale>

namespace i18n {

QString languageCode(AppLocale locale)
{
    switch (locale) {
    case AppLocale::en:
        return QStringLiteral("en");
    case AppLocale::de:
        return QStringLiteral("de");
    case AppLocale::es:
        return QStringLiteral("es");
    case AppLocale::fr:
        return QStringLiteral("fr");
    case AppLocale::it:
        return QStringLiteral("it");
    }
    // Reached only by a value outside the enumeration. With no default label, a compiler can warn
    // about an enumerator that has no case.
    return QStringLiteral("en");
}

QString nativeLanguageName(AppLocale locale)
{
    switch (locale) {
    case AppLocale::en:
        return QStringLiteral("English");
    case AppLocale::de:
        return QStringLiteral("Deutsch");
    case AppLocale::es:
        return QStringLiteral("Español");
    case AppLocale::fr:
        return QStringLiteral("Français");
    case AppLocale::it:
        return QStringLiteral("Italiano");
    }
    return QStringLiteral("English");
}

std::optional<AppLocale> appLocaleFromCode(QStringView code)
{
    // Only the language subtag decides: a stored "de_AT" or a desktop "de-CH" still means German.
    qsizetype end = 0;
    // For "de-CH" this stops at 2 and leaves "de"; without a separator the whole text is the
    // language. An empty code matches nothing.
    while (end < code.size() && code[end] != u'_' && code[end] != u'-')
        ++end;
    const QStringView language = code.left(end).trimmed();
    for (AppLocale locale : supportedLocales) {
        if (language.compare(languageCode(locale), Qt::CaseInsensitive) == 0)
            return locale;
    }
    return std::nullopt;
}

AppLocale matchDesktopLocale(const QStringList &preferredLanguages)
{
    // The desktop's order decides, not ours: "pt-BR", "fr-CA", "de" skips the first name and gives
    // French.
    for (const QString &name : preferredLanguages) {
        if (const auto locale = appLocaleFromCode(name))
            return *locale;
    }
    return baseLocale;
}

AppLocale desktopLocale()
{
    return matchDesktopLocale(QLocale::system().uiLanguages());
}

} // namespace i18n
