# Run with cmake -P: writes OUTPUT, the definitions of src/app/Version.h, for VERSION and the
# commit of the checkout in SOURCE_DIR (none when SOURCE_DIR is not a git checkout).
set(commit "")
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-parse --short=12 HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(commit "")
  endif()
endif()
if(commit)
  set(line "deckbound ${VERSION} (commit ${commit})")
else()
  set(line "deckbound ${VERSION}")
endif()
set(text "#include \"app/Version.h\"

namespace app {

const char* Version() { return \"${VERSION}\"; }
const char* BuildCommit() { return \"${commit}\"; }
const char* VersionLine() { return \"${line}\"; }

}  // namespace app
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
