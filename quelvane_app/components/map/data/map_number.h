#pragma once

#include <string_view>

// Reads a whole decimal number of the map document; anything else fails with "Invalid double".
double parseMapNumber(std::string_view text);
