/*
 * Compares two texts byte by byte, ignoring case.
 */
#include "quelvane_models/enum_names.h"

#include <cctype>

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The casts matter: std::toupper is undefined for negative char values.
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}
