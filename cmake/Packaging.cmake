# Debian packages, one per install component (CPack's DEB generator; scripts/package.sh runs it
# on a release build):
#   quelvane-ornet   the client and its command line, the menu entry, metadata, icons, manuals
#   quelvaned-sim    the stand-in service and its systemd user unit
# The libraries each needs are found by dpkg-shlibdeps; what the programs load without linking
# it (Qt's own translations, the desktop's mail and browser launchers) is recommended.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quelvane-ornet)
set(CPACK_PACKAGE_VENDOR Quelvane)
set(CPACK_PACKAGE_VERSION ${QUELVANE_APP_VERSION})
set(CPACK_PACKAGE_CONTACT "Quelvane <${QUELVANE_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${QUELVANE_HOMEPAGE_URL})
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL client sim)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_CLIENT_PACKAGE_NAME quelvane-ornet)
set(CPACK_DEBIAN_CLIENT_DESCRIPTION
  "desktop client of the Quelvane anonymisation network
Quelvane Ornet drives the local Quelvane service, which builds and runs
routes of five hops through the network's nodes: Invisible Access for the
whole device, the account's Invisible Services, and the Anonymisation
Platform and Services modes. The quelvane command line does the same from
a terminal.")
set(CPACK_DEBIAN_CLIENT_PACKAGE_RECOMMENDS "qt6-translations-l10n, xdg-utils")
set(CPACK_DEBIAN_CLIENT_PACKAGE_SUGGESTS quelvaned-sim)

set(CPACK_DEBIAN_SIM_PACKAGE_NAME quelvaned-sim)
set(CPACK_DEBIAN_SIM_DESCRIPTION
  "stand-in for the Quelvane service
quelvaned-sim hosts the Quelvane service's pipes and answers the Quelvane
Ornet client as the service would, with demonstration accounts, nodes and
routes. Start it for the session with: systemctl --user start quelvaned-sim")

include(CPack)
