# The download for Windows players: a zip holding the program, its README and
# its license, side by side, stripped of debugging symbols. The README is the
# players' own, in plain text with Windows line ends, so that any editor
# shows it; the repository's README.md is mostly about Linux and builds. The
# license is text as well, named so that Explorer opens it with one.
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/README.txt.in ${PROJECT_BINARY_DIR}/README.txt
               @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_BINARY_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${PROJECT_BINARY_DIR}/README.txt ${PROJECT_BINARY_DIR}/LICENSE.txt DESTINATION .)

set(CPACK_PACKAGE_NAME bunkwick)
set(CPACK_PACKAGE_VENDOR "the Bunkwick project")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME bunkwick-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
