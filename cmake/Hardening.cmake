# The protections Debian's own packages get, for every Linux build type but
# Debug, which is built to be debugged, unoptimised, as the fortify checks
# cannot be; the fuzzers' build has its sanitizers instead. Where dpkg-buildflags
# exists, its hardening flags are taken as Debian builds packages with them,
# and any of the protections below that it does not give yet (Debian 12's
# gives no stack clash or control flow protection) are added to them.
set(hardening_compile -fstack-protector-strong -fstack-clash-protection -fcf-protection
                      -Wformat -Werror=format-security)
set(hardening_link -Wl,-z,relro -Wl,-z,now)

find_program(BUNKWICK_DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(BUNKWICK_DPKG_BUILDFLAGS)
if(BUNKWICK_DPKG_BUILDFLAGS)
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${BUNKWICK_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      continue()
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # Only the protections: the build type chooses optimisation and debugging
    # information, and the build folder's paths stay as they are.
    foreach(flag IN LISTS flags)
      if(flag MATCHES "^-Wl,")
        list(APPEND hardening_link ${flag})
      elseif(flag MATCHES "^(-fstack-|-fcf-protection|-D_FORTIFY_SOURCE=|-Wformat|-Werror=format|-fPIE$|-mbranch-protection=)")
        list(APPEND hardening_compile ${flag})
      elseif(flag STREQUAL "-pie")
        list(APPEND hardening_link ${flag})
      endif()
    endforeach()
  endforeach()
endif()
# The fortify level dpkg-buildflags chose, or 2.
if(NOT hardening_compile MATCHES "-D_FORTIFY_SOURCE=")
  list(APPEND hardening_compile -D_FORTIFY_SOURCE=2)
endif()
list(REMOVE_DUPLICATES hardening_compile)
list(REMOVE_DUPLICATES hardening_link)
# A protection the compiler refuses for its target is left out: control flow
# protection is x86's, and dpkg-buildflags answers for the build machine, not
# for the target of a cross build.
# Each is tried after those taken before it, as some only mean something
# together (-Werror=format-security with -Wformat).
include(CheckCXXCompilerFlag)
set(taken_flags "")
foreach(flag IN LISTS hardening_compile)
  string(MAKE_C_IDENTIFIER "BUNKWICK_COMPILER_TAKES_${flag}" taken)
  list(JOIN taken_flags " " CMAKE_REQUIRED_FLAGS)
  check_cxx_compiler_flag(${flag} ${taken})
  if(${taken})
    list(APPEND taken_flags ${flag})
  endif()
endforeach()
unset(CMAKE_REQUIRED_FLAGS)
set(hardening_compile ${taken_flags})

set(not_debug "$<NOT:$<CONFIG:Debug>>")
# Executables are position independent as Debian's compiler makes them by
# default. The fortify checks work only where the compiler optimises, which
# every build type but Debug does.
foreach(flag IN LISTS hardening_compile)
  add_compile_options("$<${not_debug}:${flag}>")
endforeach()
foreach(flag IN LISTS hardening_link)
  add_link_options("$<${not_debug}:${flag}>")
endforeach()
list(JOIN hardening_compile " " compile_shown)
list(JOIN hardening_link " " link_shown)
message(STATUS "Protections for every build type but Debug: ${compile_shown} ${link_shown}")
