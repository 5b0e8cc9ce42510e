#pragma once

#include <QString>

// Text as a search compares it: case and accents fall away, so that "zurich", "ZÜRICH" and
// "Zürich" are one word, and "ss" finds "ß". Letters that are not a base letter with marks
// (æ, ø, œ, ł, đ) are written out in plain Latin letters.
QString foldForSearch(const QString &text);
