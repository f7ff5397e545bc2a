# The libraries a Windows build needs, made for Windows from Debian's own
# sources the first time a build tree is configured, and installed into the
# build tree where the toolchain file's searches find them:
#   GoogleTest from the sources of the googletest package (/usr/src/googletest);
#   libjpeg from Debian's libjpeg-turbo source package, with its patches.
# A later configure finds them installed and builds nothing, unless they were
# built with other protections than the toolchain file's of today.

set(dependency_work ${CMAKE_BINARY_DIR}/windows-dependencies-build)
set(dependency_options
  -G Ninja
  -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX=${BUNKWICK_WINDOWS_DEPENDENCIES}
  -DBUILD_SHARED_LIBS=OFF)

set(protections_stamp ${BUNKWICK_WINDOWS_DEPENDENCIES}/protections.txt)
set(built_with "")
if(EXISTS ${protections_stamp})
  file(READ ${protections_stamp} built_with)
endif()
if(NOT built_with STREQUAL BUNKWICK_WINDOWS_PROTECTIONS)
  file(REMOVE ${BUNKWICK_WINDOWS_DEPENDENCIES}/lib/libgtest.a ${BUNKWICK_WINDOWS_DEPENDENCIES}/lib/libjpeg.a)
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

if(NOT EXISTS ${BUNKWICK_WINDOWS_DEPENDENCIES}/lib/libjpeg.a)
  set(jpeg_sources ${dependency_work}/libjpeg-turbo-source)
  file(GLOB jpeg_source ${jpeg_sources}/libjpeg-turbo-*/CMakeLists.txt)
  if(NOT jpeg_source)
    message(STATUS "Fetching Debian's libjpeg-turbo sources")
    file(MAKE_DIRECTORY ${jpeg_sources})
    execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/debian-source.sh libjpeg-turbo ${jpeg_sources}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(GLOB jpeg_source ${jpeg_sources}/libjpeg-turbo-*/CMakeLists.txt)
    if(failed OR NOT jpeg_source)
      message(FATAL_ERROR "Debian's libjpeg-turbo sources could not be fetched "
                          "(scripts/install-deps.sh --windows installs what that needs):\n${output}")
    endif()
  endif()
  get_filename_component(jpeg_source ${jpeg_source} DIRECTORY)
  # The decoder's speed does not matter for one small logo; without SIMD
  # the build needs no assembler.
  bunkwick_build_dependency(libjpeg ${jpeg_source}
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
  )
endif()

file(WRITE ${protections_stamp} "${BUNKWICK_WINDOWS_PROTECTIONS}")
