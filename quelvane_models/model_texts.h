#pragma once

#include <string>

// User-visible texts that records produce, in the current interface language.
namespace model_texts {

std::string automatic();
std::string pu1();
std::string pu2();
std::string slave();
std::string master();
std::string holonode();

} // namespace model_texts
