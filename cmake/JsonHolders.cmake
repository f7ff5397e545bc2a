# The program holds nlohmann's JSON library, which reads Heroic's records.
# Its holders are read off the very headers the build compiles, so that the
# notices that travel with the program follow the release's version: one
# "YEARS NAME <ADDRESS>" per entry of JSON_HOLDERS.
file(GLOB_RECURSE json_headers ${BUNKWICK_JSON_HEADERS}/nlohmann/*.hpp)
set(JSON_HOLDERS "")
foreach(header IN LISTS json_headers)
  file(STRINGS ${header} holders ENCODING UTF-8 REGEX "SPDX-FileCopyrightText: ")
  list(APPEND JSON_HOLDERS ${holders})
endforeach()
list(TRANSFORM JSON_HOLDERS REPLACE "^.*SPDX-FileCopyrightText: " "")
list(REMOVE_DUPLICATES JSON_HOLDERS)
list(SORT JSON_HOLDERS)
if(NOT JSON_HOLDERS)
  message(FATAL_ERROR "${BUNKWICK_JSON_HEADERS}/nlohmann names no copyright holder")
endif()
