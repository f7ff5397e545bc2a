# Writes the manual page OUTPUT from TEMPLATE and the --help text of PROGRAM,
# so that its synopsis, argument and options are the program's own: the
# help's first line is the synopsis, its second the name line's summary, the
# paragraph after them the game argument, and its lines that begin with two
# spaces and a dash the options. DATE and VERSION go into the title line.
# Usage: cmake -DPROGRAM=... -DTEMPLATE=... -DOUTPUT=... -DDATE=... -DVERSION=... -P ManualPage.cmake

cmake_policy(SET CMP0007 NEW)

# The page is English: the help in the C locale, where the C library ignores
# LANGUAGE as well.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=LANGUAGE LC_ALL=C ${PROGRAM} --help
                OUTPUT_VARIABLE help RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --help failed (${failed}); the manual page is made from its output")
endif()

# Text made safe for roff: a backslash printed as one, a dash as a minus
# where it starts an option, and no line starting with a control character.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|[ [])-" "\\1\\\\-" text "${text}")
  string(REGEX REPLACE "-(-)" "-\\\\-" text "${text}")
  string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# One list element a line; a semicolon of the text is kept aside meanwhile.
string(REPLACE ";" "<semicolon>" lines "${help}")
string(REPLACE "\n" ";" lines "${lines}")
list(GET lines 0 usage)
list(GET lines 1 summary)
if(NOT usage MATCHES "^Usage: ([^ ]+) (.*)$")
  message(FATAL_ERROR "the help's first line is no usage line: ${usage}")
endif()
set(program_name ${CMAKE_MATCH_1})
set(usage_arguments "${CMAKE_MATCH_2}")
# The words in capitals in the usage line stand for what the user gives, and
# are italic wherever they are named.
string(REGEX MATCHALL "[A-Z]+" placeholders "${usage_arguments}")
function(italic_placeholders out text)
  foreach(word IN LISTS placeholders)
    string(REGEX REPLACE "(^|[^A-Za-z])${word}([^A-Za-z0-9]|$)" "\\1\\\\fI${word}\\\\fR\\2" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
roff_text(usage_arguments "${usage_arguments}")
italic_placeholders(usage_arguments "${usage_arguments}")
set(synopsis ".B ${program_name}\n${usage_arguments}")

# The summary starts in lower case, without its full stop, as name lines do.
string(REGEX REPLACE "\\.$" "" summary "${summary}")
string(SUBSTRING "${summary}" 0 1 first)
string(SUBSTRING "${summary}" 1 -1 rest)
string(TOLOWER "${first}" first)
set(summary "${first}${rest}")

set(argument "")
set(options "")
set(in_argument FALSE)
list(LENGTH lines count)
math(EXPR last "${count} - 1")
foreach(index RANGE 2 ${last})
  list(GET lines ${index} line)
  if(line MATCHES "^  (-[^ ]+) +(.*)$")
    set(option ${CMAKE_MATCH_1})
    roff_text(option "${option}")
    roff_text(description "${CMAKE_MATCH_2}")
    string(APPEND options ".TP\n.B ${option}\n${description}\n")
    set(in_argument FALSE)
  elseif(line STREQUAL "")
    if(NOT argument STREQUAL "")
      set(in_argument FALSE)
    else()
      set(in_argument TRUE)
    endif()
  elseif(in_argument)
    string(APPEND argument "${line}\n")
  endif()
endforeach()
if(argument STREQUAL "" OR options STREQUAL "")
  message(FATAL_ERROR "the help names no argument or no options:\n${help}")
endif()
string(STRIP "${argument}" argument)
roff_text(argument "${argument}")
italic_placeholders(argument "${argument}")
string(STRIP "${options}" options)

set(SUMMARY "${summary}")
set(SYNOPSIS "${synopsis}")
set(ARGUMENT "${argument}")
set(OPTIONS "${options}")
foreach(part IN ITEMS SUMMARY SYNOPSIS ARGUMENT OPTIONS)
  string(REPLACE "<semicolon>" ";" ${part} "${${part}}")
endforeach()
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
