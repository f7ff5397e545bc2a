# Fails when a layer includes what lies above it: the pure rules may use the
# standard library alone, the platform layer no Qt, and nothing above the
# platform layer may reach into one system's implementation. The Windows
# front end has windows.h for its toolkit, and no Qt.
# Run as: cmake -DSOURCE_DIR=<repo>/src -P LayeringCheck.cmake
set(system_headers "unistd\\.h|fcntl\\.h|dirent\\.h|sys/|xcb/|windows\\.h|unicode/")
set(rules
  "core|Q[A-Za-z]|jpeglib\\.h|${system_headers}|(CurrentFolder|DirectoryWalk|FileRead|WindowTitles|FileWrite|DefaultProgram)\\.h"
  "platform|Q[A-Za-z]"
  "filelist|Q[A-Za-z]|${system_headers}"
  "behaviour|Q[A-Za-z]|${system_headers}"
  "ui|${system_headers}"
  "about|${system_headers}"
  "app|${system_headers}"
  "win32|Q[A-Za-z]"
)
set(violations "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(POP_FRONT parts layer)
  list(JOIN parts "|" forbidden)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^#include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#include [<\"](${forbidden})")
        string(APPEND violations "\n  ${source}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(violations)
  message(FATAL_ERROR "Includes that cross the layers:${violations}")
endif()
message(STATUS "Every layer includes only what lies below it.")
