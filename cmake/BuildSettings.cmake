# Build settings: every value here can be overridden with -D on the cmake command line.

set(_fallback_revision "0000000000000000000000000000000000000000")
if(NOT DEFINED QUELVANE_SOURCE_REVISION)
  execute_process(
    COMMAND git rev-parse HEAD
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
    OUTPUT_VARIABLE _git_revision
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
    RESULT_VARIABLE _git_result)
  if(NOT _git_result EQUAL 0 OR NOT _git_revision MATCHES "^[0-9a-f]+$")
    set(_git_revision ${_fallback_revision})
  endif()
  set(QUELVANE_SOURCE_REVISION ${_git_revision} CACHE STRING
      "40-hex source revision shared by client and service builds")
endif()
if(NOT QUELVANE_SOURCE_REVISION MATCHES "^[0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f]")
  message(FATAL_ERROR "QUELVANE_SOURCE_REVISION must be lower-case hexadecimal")
endif()
# The revision that --version names: "unknown" when the source was no git checkout.
if(QUELVANE_SOURCE_REVISION STREQUAL _fallback_revision)
  set(QUELVANE_REVISION_SHOWN "unknown")
else()
  set(QUELVANE_REVISION_SHOWN "${QUELVANE_SOURCE_REVISION}")
endif()

set(QUELVANE_APP_VERSION "${PROJECT_VERSION}" CACHE STRING "Application version as packaged")
set(QUELVANE_CONSOLE_URL "https://console.quelvane.example" CACHE STRING "Account console address")
set(QUELVANE_PLAN_PAGE_PATH "/dashboard/plans" CACHE STRING "Plan page path on the account console")
set(QUELVANE_SUPPORT_EMAIL "support@quelvane.example" CACHE STRING "Support mailbox")
set(QUELVANE_WEB_SERVER_URL "http://127.0.0.1:8787" CACHE STRING "Server address of the web mode")

# The application id (reverse DNS) is the one in quelvane_config/config.h: the installed menu
# entry, metadata, icon and user files are named after it.
file(STRINGS ${CMAKE_SOURCE_DIR}/quelvane_config/config.h _app_id_line REGEX "APP_ID = \"[^\"]+\"")
string(REGEX REPLACE ".*APP_ID = \"([^\"]+)\".*" "\\1" QUELVANE_APP_ID "${_app_id_line}")
if(NOT QUELVANE_APP_ID MATCHES "^[a-z][a-z0-9]*(\\.[A-Za-z][A-Za-z0-9]*)+$")
  message(FATAL_ERROR "No application id found in quelvane_config/config.h")
endif()
# Addresses the AppStream metadata names: the home page, and where the screenshots of
# docs/screenshots are published.
set(QUELVANE_HOMEPAGE_URL "https://quelvane.example" CACHE STRING "Home page of the application")
set(QUELVANE_SCREENSHOTS_URL "https://git.quelvane.example/quelvane/ornet/raw/main/docs/screenshots"
    CACHE STRING "Published address of docs/screenshots")
