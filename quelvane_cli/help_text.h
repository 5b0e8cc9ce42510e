#pragma once

#include <string>

// What `quelvane --help` prints.
std::string helpText();
