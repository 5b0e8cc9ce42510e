#pragma once

#include <string>
#include <string_view>

// What every program of the client answers to --version: its name, the version as packaged and
// the source revision it was built from ("unknown" when the source was no git checkout), as
// "quelvane 1.0.0 (revision 0123abcd...)".
std::string versionText(std::string_view program);

// The revision as versionText names it.
std::string shownSourceRevision();
