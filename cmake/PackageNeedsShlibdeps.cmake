# Read by cpack before it makes a package. A Debian package made without
# dpkg-shlibdeps would depend on nothing, so then none is made.
cmake_policy(SET CMP0109 NEW)
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(dpkg_shlibdeps dpkg-shlibdeps)
  set(failed TRUE)
  if(dpkg_shlibdeps)
    execute_process(COMMAND ${dpkg_shlibdeps} --version RESULT_VARIABLE failed OUTPUT_QUIET ERROR_QUIET)
  endif()
  if(failed)
    message(FATAL_ERROR "dpkg-shlibdeps is missing, so the package's dependencies cannot be found: "
                        "install the dpkg-dev package (scripts/install-deps.sh does), then run cpack again")
  endif()
endif()
