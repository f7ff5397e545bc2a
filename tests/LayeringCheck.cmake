# Fails when a layer includes what lies above it: the pure rules and the
# version resource's format may use the standard library alone, the platform
# layer no Qt, and nothing above the platform layer may reach into one
# system's implementation. Qt belongs to src/qt alone, windows.h and
# commctrl.h to src/win32 and src/platform/win alone, and no layer below the
# front ends includes a header of either front end.
# Each include is also followed to the file it names, as the compiler finds
# it: from the including file's own folder for a quoted name, then along the
# include folders of the target that builds it. The layer that file lies in
# is judged, whatever the include calls it, so that a bare name that reaches
# a higher layer's header, or one system's own, is caught too.
# Run as: cmake -DSOURCE_DIR=<repo>/src [-DINCLUDE_PATHS=<file>] -P LayeringCheck.cmake
# where the file, written by the build, sets layering_targets and, for each
# target T of them, layering_source_dir_T, layering_sources_T and
# layering_includes_T. Without it the includes are judged by name alone.
cmake_minimum_required(VERSION 3.25)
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
set(below_front_ends "Q[A-Za-z]")
if(front_end_headers)
  string(APPEND below_front_ends "|${front_end_headers}")
endif()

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
# The layers each layer may reach, by the folder the file included lies in;
# the longest folder that holds a file is its layer. The Windows front end
# is built for Windows alone, and shares the Windows layer's UTF-16
# conversions, its picture decoder, its calls looked up at run time and its
# COM objects; the Linux one asks whether a display answers and which
# catalogues gettext finds.
set(layers core versioninfo platform/linux platform/win platform save gamesearch filelist jpeg behaviour qt win32)
set(below_behaviour save gamesearch filelist jpeg platform versioninfo core)
set(reach_core core)
set(reach_versioninfo versioninfo core)
set(reach_platform platform versioninfo core)
set(reach_platform/linux platform/linux platform versioninfo core)
set(reach_platform/win platform/win platform versioninfo core)
set(reach_save save platform core)
set(reach_gamesearch gamesearch platform core)
set(reach_filelist filelist platform core)
set(reach_jpeg jpeg core)
set(reach_behaviour behaviour ${below_behaviour})
set(reach_qt qt behaviour ${below_behaviour} platform/linux/DisplayReachable.h platform/linux/InstalledCatalogues.h)
set(reach_win32 win32 behaviour ${below_behaviour} platform/win/Utf16.h platform/win/PictureDecoder.h
    platform/win/SystemFunction.h platform/win/SystemMessage.h platform/win/ComObject.h platform/win/LibrarySearch.h)

# The layer the file lies in; empty outside every layer.
function(layer_of file result)
  file(RELATIVE_PATH relative "${SOURCE_DIR}" "${file}")
  set(found "")
  foreach(layer IN LISTS layers)
    if(relative MATCHES "^${layer}/" AND NOT found)
      set(found "${layer}")
    endif()
  endforeach()
  # The systems' folders are listed before the platform/ that holds them.
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

# The include folders that the files of each folder are built with.
set(folders_built "")
if(INCLUDE_PATHS)
  include("${INCLUDE_PATHS}")
  foreach(target IN LISTS layering_targets)
    foreach(source IN LISTS layering_sources_${target})
      if(NOT IS_ABSOLUTE "${source}")
        set(source "${layering_source_dir_${target}}/${source}")
      endif()
      get_filename_component(folder "${source}" DIRECTORY)
      list(APPEND folders_built "${folder}")
      list(APPEND "includes_of_${folder}" ${layering_includes_${target}})
    endforeach()
    # A target's own include folders hold its headers.
    foreach(folder IN LISTS layering_includes_${target})
      cmake_path(IS_PREFIX layering_source_dir_${target} "${folder}" NORMALIZE own)
      if(own)
        list(APPEND folders_built "${folder}")
        list(APPEND "includes_of_${folder}" ${layering_includes_${target}})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES folders_built)
endif()

set(violations "")
file(GLOB_RECURSE all_sources "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.cpp")
foreach(source IN LISTS all_sources)
  get_filename_component(folder "${source}" DIRECTORY)
  layer_of("${source}" layer)
  if(NOT layer OR NOT folder IN_LIST folders_built)
    continue()
  endif()
  file(STRINGS "${source}" includes REGEX "^#include")
  foreach(line IN LISTS includes)
    if(NOT line MATCHES "^#include ([<\"])([^>\"]+)")
      continue()
    endif()
    set(name "${CMAKE_MATCH_2}")
    set(search ${includes_of_${folder}})
    if(CMAKE_MATCH_1 STREQUAL "\"")
      list(PREPEND search "${folder}")
    endif()
    set(resolved "")
    foreach(directory IN LISTS search)
      if(NOT resolved AND EXISTS "${directory}/${name}" AND NOT IS_DIRECTORY "${directory}/${name}")
        get_filename_component(resolved "${directory}/${name}" ABSOLUTE)
      endif()
    endforeach()
    if(NOT resolved)
      continue()
    endif()
    layer_of("${resolved}" reached)
    if(NOT reached)
      continue()
    endif()
    file(RELATIVE_PATH reached_file "${SOURCE_DIR}" "${resolved}")
    if(NOT reached IN_LIST reach_${layer} AND NOT reached_file IN_LIST reach_${layer})
      string(APPEND violations "\n  ${source}: ${line} (reaches ${reached_file})")
    endif()
  endforeach()
endforeach()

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
