/*
 * Loads the country table once, on first use, into two maps: from code to names and from name to
 * code. Lookups normalise their input just as the loader does, so case and surrounding spaces do
 * not matter.
 */
#include "quelvane_cli/country_table.h"

#include "quelvane_models/json_reader.h"

#include <QFile>
#include <QString>

namespace {

std::string folded(const std::string &text)
{
    return QString::fromStdString(text).trimmed().toCaseFolded().toStdString();
}

std::string upper(const std::string &text)
{
    return QString::fromStdString(text).trimmed().toUpper().toStdString();
}

} // namespace

const CountryTable &CountryTable::instance()
{
    static const CountryTable table;
    return table;
}

CountryTable::CountryTable()
{
    // If the resource cannot be opened or parsed, the table stays empty: lookups give none, and
    // nameOf gives back its argument.
    QFile file(QStringLiteral(":/countries/country_names.json"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The last argument turns parse exceptions off; bad input yields a discarded value, which is
    // not an object.
    const Json document = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (!document.is_object())
        return;
    for (const auto &[code, entry] : document.items()) {
        const Json names = entry.is_object() ? entry.value("en", Json::array()) : Json::array();
        for (const Json &name : names) {
            if (!name.is_string())
                continue;
            m_namesByCode[upper(code)].push_back(name.get<std::string>());
            // emplace keeps an existing entry, so a name listed under two codes belongs to the
            // first one read.
            m_codeByFoldedName.emplace(folded(name.get<std::string>()), upper(code));
        }
    }
}

std::optional<std::string> CountryTable::codeOf(const std::string &englishName) const
{
    const auto it = m_codeByFoldedName.find(folded(englishName));
    return it == m_codeByFoldedName.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<std::string> CountryTable::codeFor(const std::string &typed) const
{
    // Codes are tried before names: " de " becomes "DE" and matches here, while "germany" falls
    // through to the names.
    if (m_namesByCode.contains(upper(typed)))
        return upper(typed);
    return codeOf(typed);
}

std::string CountryTable::nameOf(const std::string &code) const
{
    const auto it = m_namesByCode.find(upper(code));
    return it == m_namesByCode.end() || it->second.empty() ? code : it->second.front();
}
