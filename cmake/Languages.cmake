# BUNKWICK_LANGUAGES: the languages po/LINGUAS lists, one list element each.
# Gettext's own tools read the file as well: names apart by blanks or lines,
# and a line from a # on is a comment.
set(BUNKWICK_LINGUAS ${PROJECT_SOURCE_DIR}/po/LINGUAS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BUNKWICK_LINGUAS})
file(STRINGS ${BUNKWICK_LINGUAS} linguas_lines)
set(BUNKWICK_LANGUAGES "")
foreach(line IN LISTS linguas_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(REGEX MATCHALL "[^ \t]+" names "${line}")
  list(APPEND BUNKWICK_LANGUAGES ${names})
endforeach()
