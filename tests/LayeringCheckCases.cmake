# The layering check over made-up trees, each with the include folders its
# targets would have: that it follows an include to the file the compiler
# would take, and judges that file's layer.
# Run as: cmake -DCHECK=<LayeringCheck.cmake> -DWORK_DIR=<folder> -P LayeringCheckCases.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")

# A case: its name; PASSES, or FAILS with the file the report must name;
# FILES, pairs of a path below src/ and its text; TARGETS, each
# "name:folder:source,source:include folder,include folder", folders below
# src/ (an empty TARGETS runs the check with names alone).
function(layering_case name verdict)
  cmake_parse_arguments(PARSE_ARGV 2 case "" "REPORTS" "FILES;TARGETS")
  set(root "${WORK_DIR}/${name}")
  file(REMOVE_RECURSE "${root}")
  set(files ${case_FILES})
  while(files)
    list(POP_FRONT files path text)
    file(WRITE "${root}/src/${path}" "${text}\n")
  endwhile()
  set(arguments -DSOURCE_DIR=${root}/src)
  if(case_TARGETS)
    set(paths "set(layering_targets \"\")\n")
    foreach(target IN LISTS case_TARGETS)
      string(REPLACE ":" ";" parts "${target}")
      list(GET parts 0 target_name)
      list(GET parts 1 folder)
      list(GET parts 2 sources)
      list(GET parts 3 includes)
      string(REPLACE "," ";" sources "${sources}")
      string(REPLACE "," ";" includes "${includes}")
      list(TRANSFORM includes PREPEND "${root}/src/")
      string(APPEND paths "list(APPEND layering_targets ${target_name})\n"
        "set(layering_source_dir_${target_name} \"${root}/src/${folder}\")\n"
        "set(layering_sources_${target_name} \"${sources}\")\n"
        "set(layering_includes_${target_name} \"${includes}\")\n")
    endforeach()
    file(WRITE "${root}/include-paths.cmake" "${paths}")
    list(APPEND arguments -DINCLUDE_PATHS=${root}/include-paths.cmake)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${arguments} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(verdict STREQUAL "PASSES" AND NOT result EQUAL 0)
    string(APPEND failures "\n${name}: the check refused a tree whose includes stay in their layers:\n${output}")
  elseif(verdict STREQUAL "FAILS" AND result EQUAL 0)
    string(APPEND failures "\n${name}: the check let through an include that crosses the layers")
  elseif(verdict STREQUAL "FAILS" AND NOT output MATCHES "src/${case_REPORTS}: ")
    string(APPEND failures "\n${name}: the report does not name src/${case_REPORTS}:\n${output}")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

layering_case(bare_name_of_a_systems_own_header_reached_from_the_search FAILS REPORTS gamesearch/Search.cpp
  FILES
    gamesearch/Search.cpp [=[#include "LeasedFile.h"]=]
    platform/linux/LeasedFile.h "#pragma once"
  TARGETS
    "search:gamesearch:Search.cpp:gamesearch,platform,platform/linux")

layering_case(bare_name_of_a_higher_layers_header_reached_from_the_rules FAILS REPORTS core/Rule.cpp
  FILES
    core/Rule.cpp [=[#include "ChooserWindowView.h"]=]
    behaviour/ChooserWindowView.h "#pragma once"
  TARGETS
    "rules:core:Rule.cpp:core,behaviour")

layering_case(header_a_lower_layer_includes_from_a_higher_one FAILS REPORTS platform/Walk.h
  FILES
    platform/Walk.h [=[#include "GameCopy.h"]=]
    platform/linux/Walk.cpp [=[#include "Walk.h"]=]
    gamesearch/GameCopy.h "#pragma once"
  TARGETS
    "platform:platform:linux/Walk.cpp:platform,platform/linux,gamesearch")

layering_case(angle_brackets_do_not_look_in_the_including_folder FAILS REPORTS gamesearch/Search.cpp
  FILES
    gamesearch/Search.cpp [=[#include <Walk.h>]=]
    gamesearch/Walk.h "#pragma once"
    platform/linux/Walk.h "#pragma once"
  TARGETS
    "search:gamesearch:Search.cpp:platform/linux,gamesearch")

layering_case(a_front_end_reaching_a_systems_header_it_may_not FAILS REPORTS qt/Window.cpp
  FILES
    qt/Window.cpp [=[#include "LeasedFile.h"]=]
    qt/main.cpp [=[#include "DisplayReachable.h"]=]
    platform/linux/LeasedFile.h "#pragma once"
    platform/linux/DisplayReachable.h "#pragma once"
  TARGETS
    "qt:qt:Window.cpp,main.cpp:qt,platform,platform/linux")

layering_case(a_prefixed_name_is_still_judged_by_its_name FAILS REPORTS gamesearch/Search.cpp
  FILES
    gamesearch/Search.cpp [=[#include "linux/LeasedFile.h"]=]
    platform/linux/LeasedFile.h "#pragma once"
  TARGETS)

layering_case(own_folders_header_of_the_same_name_is_found_first PASSES
  FILES
    behaviour/Window.cpp [=[#include "LeasedFile.h"]=]
    behaviour/LeasedFile.h "#pragma once"
    platform/linux/LeasedFile.h "#pragma once"
  TARGETS
    "behaviour:behaviour:Window.cpp:platform/linux,behaviour")

layering_case(lower_layers_and_the_front_ends_own_exception PASSES
  FILES
    gamesearch/Search.cpp [=[#include "SearchWalk.h"
#include "Rule.h"
#include <vector>]=]
    platform/SearchWalk.h "#pragma once"
    core/Rule.h "#pragma once"
    qt/main.cpp [=[#include "DisplayReachable.h"
#include "Search.h"]=]
    gamesearch/Search.h "#pragma once"
    platform/linux/DisplayReachable.h "#pragma once"
  TARGETS
    "search:gamesearch:Search.cpp:gamesearch,platform,core"
    "qt:qt:main.cpp:qt,gamesearch,platform,platform/linux,core")

if(failures)
  message(FATAL_ERROR "The layering check judged made-up trees wrongly:${failures}")
endif()
message(STATUS "The layering check judges every made-up tree as it should.")
