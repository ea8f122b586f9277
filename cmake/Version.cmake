# The version the program reports: the project's version, and the commit when it is built from a
# git checkout. The commit is looked up at every build (not only at configure time), and the
# generated file is rewritten only when it changes, so an unchanged checkout relinks nothing.
set(DECKBOUND_VERSION_SOURCE ${CMAKE_BINARY_DIR}/generated/Version.cpp)
add_custom_target(deckbound_version_stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${DECKBOUND_VERSION_SOURCE}
    -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_LIST_DIR}/WriteVersion.cmake
  BYPRODUCTS ${DECKBOUND_VERSION_SOURCE}
  COMMENT "Looking up the build's version"
  VERBATIM)
add_library(deckbound_version STATIC ${DECKBOUND_VERSION_SOURCE})
add_dependencies(deckbound_version deckbound_version_stamp)
target_include_directories(deckbound_version PUBLIC ${CMAKE_SOURCE_DIR}/src)
