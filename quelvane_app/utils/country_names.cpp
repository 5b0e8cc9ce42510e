/*
 * Turns the service's English country names into translated ones, or into country codes, using a
 * JSON table embedded as a Qt resource. The first lookup that needs the table parses it into a
 * hash keyed by case-folded English alias, and later lookups share that hash. Lookups trim and
 * fold the name the same way; an unknown name is returned unchanged for display and gives an empty
 * code.
 */
#include "quelvane_app/utils/country_names.h"

#include "quelvane_i18n/catalogue.h"
#include "quelvane_models/json_reader.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <array>

// Outside any namespace, as the resource initialiser requires; the table lives in a static library.
static void initCountryNamesResource()
{
    Q_INIT_RESOURCE(country_names);
}

namespace {

// Languages other than English, in the table's member names.
constexpr std::array<i18n::AppLocale, 4> kTranslated{i18n::AppLocale::de, i18n::AppLocale::es,
                                                     i18n::AppLocale::fr, i18n::AppLocale::it};

// translated[i] belongs to the language at kTranslated[i]; an empty string means the table has no
// translation.
struct CountryNames {
    QString code;
    std::array<QString, kTranslated.size()> translated;
};

// Every English alias, folded to lower case, to the country's translated names; read once from
// the embedded table that tools/countries builds.
const QHash<QString, CountryNames> &countriesByEnglishName()
{
    // Runs once, at first use. If the resource is missing or is not a JSON object, the hash stays
    // empty for the rest of the run, and names pass through untranslated.
    static const QHash<QString, CountryNames> table = [] {
        QHash<QString, CountryNames> byName;
        // Must come before the file is opened, since resources in a static library may otherwise
        // not be registered.
        initCountryNamesResource();
        QFile file(QStringLiteral(":/countries/country_names.json"));
        if (!file.open(QIODevice::ReadOnly))
            return byName;
        // The last argument makes malformed input yield a discarded value instead of an exception;
        // the is_object() test then rejects it.
        const Json document = Json::parse(file.readAll().toStdString(), nullptr, false);
        if (!document.is_object())
            return byName;
        for (const auto &[code, entry] : document.items()) {
            CountryNames names;
            names.code = QString::fromStdString(code);
            for (std::size_t i = 0; i < kTranslated.size(); ++i) {
                const std::string language = i18n::languageCode(kTranslated[i]).toStdString();
                names.translated[i] = QString::fromStdString(entry.value(language, std::string()));
            }
            // Each alias gets its own copy of the names. If two countries share an alias, the one
            // read later replaces the earlier.
            for (const auto &alias : entry.value("en", Json::array()))
                byName.insert(QString::fromStdString(alias.get<std::string>()).toCaseFolded(), names);
        }
        return byName;
    }();
    return table;
}

} // namespace

QString countryDisplayName(const std::string &englishName, i18n::AppLocale locale)
{
    const QString name = QString::fromStdString(englishName);
    const auto language = std::find(kTranslated.cbegin(), kTranslated.cend(), locale);
    // English is not in the list, so it returns here without loading the table.
    if (language == kTranslated.cend())
        return name;
    const auto &table = countriesByEnglishName();
    const auto found = table.constFind(name.trimmed().toCaseFolded());
    if (found == table.constEnd())
        return name;
    // The iterator's distance from the start is the index: French is third, so it reads
    // translated[2].
    const QString &translated = found->translated[std::size_t(language - kTranslated.cbegin())];
    return translated.isEmpty() ? name : translated;
}

QString countryCode(const std::string &englishName)
{
    const auto &table = countriesByEnglishName();
    // " Germany " is looked up as "germany"; the interface language plays no part.
    const auto found = table.constFind(QString::fromStdString(englishName).trimmed().toCaseFolded());
    return found == table.constEnd() ? QString() : found->code;
}

QString countryDisplayName(const std::string &englishName)
{
    return countryDisplayName(englishName, i18n::Catalogue::instance().locale());
}
