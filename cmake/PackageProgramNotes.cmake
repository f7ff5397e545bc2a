# Run by cpack once the package's files are staged: the stripped program
# also loses the compilers' notes (.comment, .note), as Debian's dh_strip
# leaves a program.
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
if(NOT programs)
  message(FATAL_ERROR "no program staged in ${CPACK_TEMPORARY_DIRECTORY}/usr/bin")
endif()
foreach(program IN LISTS programs)
  execute_process(COMMAND ${CPACK_BUNKWICK_OBJCOPY} --remove-section=.comment --remove-section=.note ${program}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${CPACK_BUNKWICK_OBJCOPY} could not remove the notes of ${program}")
  endif()
endforeach()
