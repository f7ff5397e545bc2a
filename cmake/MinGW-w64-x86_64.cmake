# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers. The posix
# thread model ones give the C++ library its threads; -static below keeps
# their winpthread out of the program's imports.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(BUNKWICK_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${BUNKWICK_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${BUNKWICK_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${BUNKWICK_MINGW_TRIPLE}-windres)

# The library the build makes for Windows out of Debian's sources lives in
# the build tree (see WindowsDependencies.cmake); searches look there and
# in MinGW's own tree, never in the build machine's.
set(BUNKWICK_WINDOWS_DEPENDENCIES ${CMAKE_BINARY_DIR}/windows-dependencies)
set(CMAKE_FIND_ROOT_PATH /usr/${BUNKWICK_MINGW_TRIPLE} ${BUNKWICK_WINDOWS_DEPENDENCIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Stack protection and the checked string functions in everything built for
# Windows: the program, its tests, and the library the build makes for them
# (WindowsDependencies.cmake passes them to its build, WindowsStackGuard.cmake
# to the project's compile lines). They are kept off the link lines, where
# GCC would take -fstack-protector as a request for its libssp: the guard and
# the checked functions come from the C runtime, or where it has none, from
# the build. The checks need the optimiser to know the sizes of objects,
# which -Og mostly leaves unknown, so the Debug build that the tests run
# optimises with -O1.
set(BUNKWICK_WINDOWS_PROTECTIONS "-fstack-protector-strong -D_FORTIFY_SOURCE=2")
set(CMAKE_C_FLAGS_DEBUG_INIT -O1)
set(CMAKE_CXX_FLAGS_DEBUG_INIT -O1)

# Everything linked in: the program then imports system libraries only and
# runs from any folder, and a library the build makes needs nothing beside
# it. GCC's own linker makes a program relocatable anywhere (with
# high-entropy addresses) and its data not executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

# Tests and build steps run the Windows programs under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
