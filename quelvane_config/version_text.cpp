/*
 * Joins program name, packaged version and shown revision into the one-line answer to a version
 * query.
 */
#include "quelvane_config/version_text.h"

#include "build_settings.h"

std::string versionText(std::string_view program)
{
    return std::string(program) + " " + QUELVANE_APP_VERSION + " (revision " + shownSourceRevision() + ")";
}

std::string shownSourceRevision()
{
    return QUELVANE_REVISION_SHOWN;
}
