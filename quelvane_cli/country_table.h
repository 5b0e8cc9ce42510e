#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// The two-letter country codes (ISO 3166-1) and the English names under which the service lists
// countries, read from the table the window's country names come from.
class CountryTable {
public:
    static const CountryTable &instance();

    // The code of a country as the service names it, any of its English names and any case;
    // none when the table does not know the name.
    std::optional<std::string> codeOf(const std::string &englishName) const;
    // What a user typed for a country: a code in any case, or an English name; none for neither.
    std::optional<std::string> codeFor(const std::string &typed) const;
    // The first English name of a code ("DE" gives "Germany").
    std::string nameOf(const std::string &code) const;

private:
    CountryTable();
    std::map<std::string, std::vector<std::string>> m_namesByCode; // code in upper case
    std::map<std::string, std::string> m_codeByFoldedName;
};
