#pragma once

#include "quelvane_i18n/app_locale.h"

#include <QString>
#include <string>

// The service names countries in English. These give the name in the interface's language for
// showing; what goes back to the service stays the service's own English name.

// The name in the current catalogue language, or the service's text unchanged when the name is
// unknown or the language is English.
QString countryDisplayName(const std::string &englishName);

// The same for a given language.
QString countryDisplayName(const std::string &englishName, i18n::AppLocale locale);

// The country's two-letter code ("DE" for "Germany"), or empty when the name is unknown.
QString countryCode(const std::string &englishName);
