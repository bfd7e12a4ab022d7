# Cross-building for 64-bit Windows with Debian's mingw-w64 (posix threads,
# so that the C++ standard library has std::thread and friends).
#
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake ...
#
# libgcc and libstdc++ (and winpthread) are linked statically into every
# executable and DLL, so that a program needs no DLL beyond Windows' own and
# SDL's.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QW_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QW_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QW_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QW_MINGW_TRIPLET}-windres)

# Libraries and headers come from the mingw sysroot and from the prefixes
# given in CMAKE_PREFIX_PATH (the cached SDL2 and GoogleTest builds), never
# from the Linux system.
set(CMAKE_FIND_ROOT_PATH /usr/${QW_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
