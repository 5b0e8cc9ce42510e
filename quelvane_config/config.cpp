/*
 * Hands out the values of build_settings.h as strings and holds one Timings object for the whole
 * process, which timings() reads and overrideTimingsForTests replaces as a whole.
 */
#include "quelvane_config/config.h"

#include "build_settings.h"

namespace {
Config::Timings &mutableTimings()
{
    // Created on first call, so it is ready even for code that runs during static initialisation.
    static Config::Timings timings;
    return timings;
}
}  // namespace

std::string Config::SOURCE_REVISION() { return QUELVANE_SOURCE_REVISION; }
// A revision starting 0123abcd gives "0123ab"; a text shorter than six characters comes back
// whole.
std::string Config::CI_COMMIT_SHA() { return SOURCE_REVISION().substr(0, 6); }
std::string Config::APP_VERSION() { return QUELVANE_APP_VERSION; }
std::string Config::CONSOLE_URL() { return QUELVANE_CONSOLE_URL; }
std::string Config::PLAN_PAGE_PATH() { return QUELVANE_PLAN_PAGE_PATH; }
std::string Config::SUPPORT_EMAIL() { return QUELVANE_SUPPORT_EMAIL; }
std::string Config::WEB_SERVER_URL() { return QUELVANE_WEB_SERVER_URL; }

const Config::Timings &Config::timings() { return mutableTimings(); }
// Assigns in place, so a reference obtained earlier from timings() shows the new values too.
void Config::overrideTimingsForTests(const Timings &timings) { mutableTimings() = timings; }
