#pragma once

#include <QString>
#include <string>

struct QuelvaneNode;

// What an entry of a select list is found by besides the text it shows (see SelectSearch).

// A country shown by its name in the user's language: the service's English name and the
// country's two-letter code.
QString countrySearchTerms(const std::string &englishName);
// A node shown by its address and country: its country's terms and its city, when listed.
QString nodeSearchTerms(const QuelvaneNode &node);
