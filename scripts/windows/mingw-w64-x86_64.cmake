# SPDX-License-Identifier: MIT
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads, so
# std::thread and std::mutex work as on Linux).
#   PODIARY_WIN64_PREFIX   where the Windows builds of Qt, libzip, pugixml and
#                          libdeflate are installed (scripts/windows/build-cache.sh);
#                          taken from the environment when not given on the command line
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_triplet x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_triplet}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_triplet}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_triplet}-windres)
set(CMAKE_AR ${mingw_triplet}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${mingw_triplet}-gcc-ranlib-posix CACHE FILEPATH "")

if(NOT PODIARY_WIN64_PREFIX AND DEFINED ENV{PODIARY_WIN64_PREFIX})
  set(PODIARY_WIN64_PREFIX "$ENV{PODIARY_WIN64_PREFIX}")
endif()
# try_compile projects start afresh: hand the prefix on to them.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PODIARY_WIN64_PREFIX)

set(CMAKE_FIND_ROOT_PATH /usr/${mingw_triplet})
if(PODIARY_WIN64_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH "${PODIARY_WIN64_PREFIX}")
  list(APPEND CMAKE_PREFIX_PATH "${PODIARY_WIN64_PREFIX}")
endif()
# pkg-config answers for Windows: the cache's libraries and MinGW's own zlib,
# never the Linux .pc files (set here, so every re-run of CMake sees it too).
set(ENV{PKG_CONFIG_LIBDIR} "/usr/${mingw_triplet}/lib/pkgconfig")
if(PODIARY_WIN64_PREFIX)
  set(ENV{PKG_CONFIG_LIBDIR} "${PODIARY_WIN64_PREFIX}/lib/pkgconfig:$ENV{PKG_CONFIG_LIBDIR}")
endif()
set(ENV{PKG_CONFIG_PATH} "")

# Programs run on the build machine; libraries and headers come from the Windows side only.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
