# The download for Windows players: a zip holding the program, its README and
# its license, side by side, stripped of debugging symbols. The README is the
# players' own, in plain text with Windows line ends, so that any editor
# shows it; the repository's README.md is mostly about Linux and builds. The
# license is text as well, named so that Explorer opens it with one.
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/README.txt.in ${PROJECT_BINARY_DIR}/README.txt
               @ONLY NEWLINE_STYLE CRLF)
# The program holds nlohmann's JSON library: its notice travels with ours.
include(${CMAKE_CURRENT_LIST_DIR}/JsonHolders.cmake)
list(TRANSFORM JSON_HOLDERS PREPEND "Copyright (c) " OUTPUT_VARIABLE json_holders)
list(JOIN json_holders "\n" json_holders)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
string(REGEX REPLACE "^MIT License\n\nCopyright[^\n]*\n" "" mit_terms "${license}")
file(WRITE ${PROJECT_BINARY_DIR}/LICENSE.all
  "${license}\n\n------------------------------------------------------------------------\n\n"
  "Bunkwick holds JSON for Modern C++ (https://github.com/nlohmann/json), under the MIT License:\n\n"
  "${json_holders}\n${mit_terms}")
configure_file(${PROJECT_BINARY_DIR}/LICENSE.all ${PROJECT_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)

set(CPACK_PACKAGE_NAME bunkwick)
set(CPACK_PACKAGE_VENDOR "the Bunkwick project")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME bunkwick-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
