# Read by cpack before it makes a package. A Debian package made without
# dpkg-shlibdeps would depend on nothing, so then none is made.
if(CPACK_GENERATOR STREQUAL "DEB")
  find_program(dpkg_shlibdeps dpkg-shlibdeps)
  if(NOT dpkg_shlibdeps)
    message(FATAL_ERROR "dpkg-shlibdeps is missing, so the package's dependencies cannot be found: "
                        "install the dpkg-dev package (scripts/install-deps.sh does), then run cpack again")
  endif()
endif()
