# The library a Windows build's tests need, GoogleTest, made for Windows from
# the sources of Debian's googletest package (/usr/src/googletest) the first
# time a build tree is configured, and installed into the build tree where the
# toolchain file's searches find it. A later configure finds it installed and
# builds nothing, unless it was built with other protections than the
# toolchain file's of today. (The About logo is decoded by Windows itself.)

set(dependency_work ${CMAKE_BINARY_DIR}/windows-dependencies-build)
set(dependency_options
  -G Ninja
  -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX=${BUNKWICK_WINDOWS_DEPENDENCIES}
  -DBUILD_SHARED_LIBS=OFF
  "-DCMAKE_C_FLAGS=${BUNKWICK_WINDOWS_PROTECTIONS}"
  "-DCMAKE_CXX_FLAGS=${BUNKWICK_WINDOWS_PROTECTIONS}")

set(protections_stamp ${BUNKWICK_WINDOWS_DEPENDENCIES}/protections.txt)
set(built_with "")
if(EXISTS ${protections_stamp})
  file(READ ${protections_stamp} built_with)
endif()
if(NOT built_with STREQUAL BUNKWICK_WINDOWS_PROTECTIONS)
  file(REMOVE ${BUNKWICK_WINDOWS_DEPENDENCIES}/lib/libgtest.a)
endif()

# Configures, builds and installs the CMake project in `source`, in a build
# folder of its own made anew, whose cache keeps no flags of an older
# toolchain file; stops the configure with the step's own output when a step
# fails.
function(bunkwick_build_dependency name source)
  set(binary ${dependency_work}/${name})
  file(REMOVE_RECURSE ${binary})
  message(STATUS "Building ${name} for Windows from ${source}")
  foreach(step IN ITEMS configure build install)
    if(step STREQUAL "configure")
      set(command ${CMAKE_COMMAND} -S ${source} -B ${binary} ${dependency_options} ${ARGN})
    elseif(step STREQUAL "build")
      set(command ${CMAKE_COMMAND} --build ${binary})
    else()
      set(command ${CMAKE_COMMAND} --install ${binary})
    endif()
    execute_process(COMMAND ${command} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
      message(FATAL_ERROR "${name} for Windows: the ${step} step failed:\n${output}")
    endif()
  endforeach()
endfunction()

if(BUNKWICK_BUILD_TESTS AND NOT EXISTS ${BUNKWICK_WINDOWS_DEPENDENCIES}/lib/libgtest.a)
  if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are missing: run scripts/install-deps.sh --windows")
  endif()
  bunkwick_build_dependency(googletest /usr/src/googletest -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON)
endif()

file(WRITE ${protections_stamp} "${BUNKWICK_WINDOWS_PROTECTIONS}")
