# One stack guard in every Windows program and library, from what the C
# runtime offers. MinGW-w64's runtime 12 and later has a guard of its own,
# seeded through rand_s, and the checked functions that _FORTIFY_SOURCE calls:
# the build then links nothing more. An older runtime has neither: the build
# links its own guard (src/platform/win/StackGuard.cpp, seeded the same way),
# and GCC's libssp for the checked functions alone, whose own guard, seeded
# through the cryptographic provider, is then never linked. The link step
# decides, not the runtime's version.

separate_arguments(protections UNIX_COMMAND "${BUNKWICK_WINDOWS_PROTECTIONS}")
add_compile_options(${protections})

include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_QUIET ON)
# The check's compile and link lines carry no -fstack-protector, so GCC
# links no libssp to it: what resolves the names below is the runtime.
set(CMAKE_REQUIRED_LINK_OPTIONS -static)
check_cxx_source_compiles([[
#include <cstddef>
extern "C" {
extern void* __stack_chk_guard;
void __stack_chk_fail();
void* __memcpy_chk(void*, const void*, std::size_t, std::size_t);
}
int main(int argc, char**)
{
    char copy[8];
    if (argc > 8)
        __stack_chk_fail();
    __memcpy_chk(copy, &__stack_chk_guard, 8, sizeof copy);
    return copy[0];
}
]] BUNKWICK_RUNTIME_STACK_GUARD)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
unset(CMAKE_REQUIRED_QUIET)

if(BUNKWICK_RUNTIME_STACK_GUARD)
  message(STATUS "Stack guard and checked functions: MinGW-w64's C runtime")
  set(BUNKWICK_STACK_GUARD_LIBRARIES "")
else()
  message(STATUS "Stack guard: the build's own, seeded through rand_s; checked functions: libssp")
  add_library(bunkwick_stack_guard OBJECT ${PROJECT_SOURCE_DIR}/src/platform/win/StackGuard.cpp)
  target_compile_options(bunkwick_stack_guard PRIVATE -fno-stack-protector)
  set(BUNKWICK_STACK_GUARD_LIBRARIES bunkwick_stack_guard)
  # Last on every link line, after every library that calls a checked
  # function; a program that calls none takes nothing from it.
  string(APPEND CMAKE_CXX_STANDARD_LIBRARIES " -lssp")
endif()

# Gives every program and library below `directory` the guard, but those
# whose BUNKWICK_UNPROTECTED property is set, such as the start-up's floor,
# built as any small program is.
function(bunkwick_link_stack_guard directory)
  if(NOT BUNKWICK_STACK_GUARD_LIBRARIES)
    return()
  endif()
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(unprotected ${target} BUNKWICK_UNPROTECTED)
    if(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$" AND NOT unprotected)
      target_link_libraries(${target} PRIVATE ${BUNKWICK_STACK_GUARD_LIBRARIES})
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    bunkwick_link_stack_guard(${subdirectory})
  endforeach()
endfunction()
