#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace i18n {

// The interface languages, in the order the language dialog lists them; English is the base.
enum class AppLocale { en, de, es, fr, it };

inline constexpr std::array<AppLocale, 5> supportedLocales{AppLocale::en, AppLocale::de, AppLocale::es,
                                                           AppLocale::fr, AppLocale::it};
inline constexpr AppLocale baseLocale = AppLocale::en;

QString languageCode(AppLocale locale);
// The language's name in its own language ("Deutsch"), as the language dialog shows it.
QString nativeLanguageName(AppLocale locale);

// Reads a language code ("fr", also "fr_CA", "fr-CA" or "FR"); nothing when the language is not one of
// ours.
std::optional<AppLocale> appLocaleFromCode(QStringView code);

// The first of the desktop's preferred languages (BCP 47 names, most preferred first) that we support;
// English when none is.
AppLocale matchDesktopLocale(const QStringList &preferredLanguages);
AppLocale desktopLocale();

} // namespace i18n
