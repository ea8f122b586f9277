# What `cmake --install` puts where, as a desktop game on a Linux distribution is laid out:
#   bin/deckbound (games/deckbound in the Debian package: CMAKE_INSTALL_BINDIR=games)
#   share/deckbound/content, share/deckbound/assets    read beside the binary (see DataLocation)
#   share/applications, share/metainfo, share/icons/hicolor, share/man/man6, share/doc/deckbound
# Everything is relative to the prefix, so an installed tree can be moved whole.

set(DECKBOUND_APP_ID org.deckbound.Deckbound)
set(DECKBOUND_RELEASE_DATE 2026-12-25)
set(DECKBOUND_HOMEPAGE "https://deckbound.example/" CACHE STRING "The game's home page, named in its metadata")
set(DECKBOUND_SCREENSHOT_URL "${DECKBOUND_HOMEPAGE}screenshots" CACHE STRING
    "Where the pictures of docs/screenshots are published, for the software centre")
set(DECKBOUND_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/deckbound)
set(DECKBOUND_DIST_DIR ${CMAKE_BINARY_DIR}/dist)

install(TARGETS deckbound RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/content/ DESTINATION ${DECKBOUND_DATA_INSTALL_DIR}/content)
if(DECKBOUND_ASSETS)
  install(DIRECTORY ${DECKBOUND_ASSET_DIR}/ DESTINATION ${DECKBOUND_DATA_INSTALL_DIR}/assets)
else()
  # Pictures and sounds made by another build folder, when it has made them.
  install(DIRECTORY ${DECKBOUND_ASSET_DIR}/ DESTINATION ${DECKBOUND_DATA_INSTALL_DIR}/assets OPTIONAL)
endif()

# The icon in every size of the hicolor theme, drawn by the asset generator.
if(TARGET assetgen)
  set(DECKBOUND_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
  add_custom_command(
    OUTPUT ${DECKBOUND_ICON_DIR}/hicolor/scalable/apps/deckbound.svg
    COMMAND assetgen --icons ${DECKBOUND_ICON_DIR}
    DEPENDS assetgen
    COMMENT "Drawing the program's icon into ${DECKBOUND_ICON_DIR}"
    VERBATIM)
  add_custom_target(app_icon ALL DEPENDS ${DECKBOUND_ICON_DIR}/hicolor/scalable/apps/deckbound.svg)
  install(DIRECTORY ${DECKBOUND_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

# The desktop entry, the software centre's metadata and the manual page.
install(FILES ${CMAKE_SOURCE_DIR}/dist/deckbound.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${DECKBOUND_APP_ID}.desktop)
configure_file(${CMAKE_SOURCE_DIR}/dist/deckbound.metainfo.xml.in
               ${DECKBOUND_DIST_DIR}/${DECKBOUND_APP_ID}.metainfo.xml @ONLY)
install(FILES ${DECKBOUND_DIST_DIR}/${DECKBOUND_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(DECKBOUND_MANUAL ${DECKBOUND_DIST_DIR}/deckbound.6)
configure_file(${CMAKE_SOURCE_DIR}/dist/deckbound.6.in ${DECKBOUND_MANUAL} @ONLY)
add_custom_command(
  OUTPUT ${DECKBOUND_DIST_DIR}/deckbound.6.gz
  COMMAND gzip -9 -n -k -f ${DECKBOUND_MANUAL}
  DEPENDS ${DECKBOUND_DIST_DIR}/deckbound.6
  VERBATIM)
add_custom_target(manual ALL DEPENDS ${DECKBOUND_DIST_DIR}/deckbound.6.gz)
install(FILES ${DECKBOUND_DIST_DIR}/deckbound.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The licence, and the release notes compressed as Debian keeps them.
add_custom_command(
  OUTPUT ${DECKBOUND_DIST_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/dist/changelog ${DECKBOUND_DIST_DIR}/changelog
  COMMAND gzip -9 -n -f ${DECKBOUND_DIST_DIR}/changelog
  DEPENDS ${CMAKE_SOURCE_DIR}/dist/changelog
  VERBATIM)
add_custom_target(changelog ALL DEPENDS ${DECKBOUND_DIST_DIR}/changelog.gz)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/dist/copyright ${CMAKE_SOURCE_DIR}/README.md
              ${DECKBOUND_DIST_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/deckbound)

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
