#pragma once

#include <string>

// User-visible texts that records produce. Each is one function so that switching to the
// translation catalogue's accessors happens here and nowhere else.
namespace model_texts {

std::string automatic(); // invisible_access.advanced.automatic
std::string pu1();       // no_translate.pu1
std::string pu2();       // no_translate.pu2
std::string slave();     // no_translate.slave
std::string master();    // no_translate.master
std::string holonode();  // no_translate.holonode

} // namespace model_texts
