# The Debian package, made by `cpack -G DEB` from the install rules (scripts/package does it all).
# Its dependencies are the shared libraries the binary links, as dpkg-shlibdeps finds them, and
# the two font packages the text is drawn with; nothing needed only to build.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME deckbound)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Deckbound developers")
set(CPACK_PACKAGE_CONTACT "The Deckbound developers <maintainers@deckbound.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tower defense in which poker hands summon the defenders")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${DECKBOUND_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei, fonts-dejavu-core")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The summary above is the description's first line; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Enemies walk a winding road in numbered waves. Between waves you pick a free
tile and play a five-card hand from a 36-card deck of six to ace: exchange
single cards for gold, redraw a few times, and the rank of the hand, from high
card to royal straight flush, decides which of fourteen units appears on the
tile. In English, Korean, Japanese and Simplified Chinese.")

include(CPack)
