# Fails when a layer includes what lies above it: the pure rules and the
# version resource's format may use the standard library alone, the platform
# layer no Qt, and nothing above the platform layer may reach into one
# system's implementation. Qt belongs to src/qt alone, windows.h and
# commctrl.h to src/win32 and src/platform/win alone, and no layer below the
# front ends includes a header of either front end.
# Run as: cmake -DSOURCE_DIR=<repo>/src -P LayeringCheck.cmake
set(posix_headers "unistd\\.h|fcntl\\.h|dirent\\.h|sys/|xcb/|unicode/|iconv\\.h")
set(windows_headers "windows\\.h|commctrl\\.h|shellapi\\.h|shlobj\\.h")
set(system_headers "${posix_headers}|${windows_headers}")

# The front ends' own headers, by name.
set(front_end_headers "")
foreach(front_end IN ITEMS qt win32)
  file(GLOB headers RELATIVE "${SOURCE_DIR}/${front_end}" "${SOURCE_DIR}/${front_end}/*.h")
  list(APPEND front_end_headers ${headers})
endforeach()
list(TRANSFORM front_end_headers REPLACE "\\." "\\\\.")
list(JOIN front_end_headers "|" front_end_headers)
set(below_front_ends "Q[A-Za-z]|${front_end_headers}")

# One system's implementation, which nothing above the platform layer reaches
# into; the Linux program's entry alone asks the Linux one whether a display
# answers and which catalogues gettext finds, questions only Linux has.
file(GLOB linux_headers RELATIVE "${SOURCE_DIR}/platform/linux" "${SOURCE_DIR}/platform/linux/*.h")
list(REMOVE_ITEM linux_headers DisplayReachable.h InstalledCatalogues.h)
list(TRANSFORM linux_headers REPLACE "\\." "\\\\.")
list(JOIN linux_headers "|" linux_headers)
set(implementations "linux/|win/")
set(implementations_but_display "linux/(${linux_headers})|win/")

# The Save's steps, which lie above the platform layer.
set(save_headers "(ReplaceFileContents|SaveSteps|FileWriteResult)\\.h")

set(rules
  "core|${below_front_ends}|jpeglib\\.h|${system_headers}|(CurrentFolder|DirectoryWalk|FileRead|WindowTitles|LoadedLibrary|DisplayReachable|HeldFile|DefaultProgram)\\.h"
  "versioninfo|${below_front_ends}|jpeglib\\.h|${system_headers}|(CurrentFolder|DirectoryWalk|FileRead|WindowTitles|LoadedLibrary|DisplayReachable|HeldFile|DefaultProgram)\\.h"
  "platform/linux|${below_front_ends}|${windows_headers}|${save_headers}"
  "platform/win|${below_front_ends}|${posix_headers}|${save_headers}"
  "platform|${below_front_ends}|${save_headers}"
  "save|${below_front_ends}|${system_headers}|${implementations}"
  "gamesearch|${below_front_ends}|${system_headers}|${save_headers}|${implementations}"
  "filelist|${below_front_ends}|${system_headers}|${implementations}"
  "jpeg|${below_front_ends}|${system_headers}|${implementations}"
  "behaviour|${below_front_ends}|${system_headers}|${implementations}"
  "qt|${system_headers}|${implementations_but_display}"
  "win32|Q[A-Za-z]|${posix_headers}|${implementations}"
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
