# SPDX-License-Identifier: MIT
# Finds a C or C++ library and offers it as the target PkgConfig::<prefix>,
# the name the units link against.
#
# Debian, Ubuntu and Homebrew: through pkg-config, as before. libzip's own CMake
# config is unusable on some distributions; pkg-config works on all of them.
# vcpkg (Windows), no pkg-config at all, or a library pkg-config does not know
# (macOS's own zlib, say): through the library's CMake package, which is what
# vcpkg tests its ports with and which carries separate Debug and Release
# libraries; the target PkgConfig::<prefix> then just forwards to it.
#
#   notes_find_library(<prefix> <pkg-config module> <CMake package> <CMake target>)
macro(notes_find_library prefix module package target)
  if(PKG_CONFIG_FOUND AND NOT VCPKG_TOOLCHAIN)
    pkg_check_modules(${prefix} IMPORTED_TARGET ${module})
  endif()
  if(NOT TARGET PkgConfig::${prefix})
    find_package(${package} REQUIRED)
    add_library(PkgConfig::${prefix} INTERFACE IMPORTED)
    target_link_libraries(PkgConfig::${prefix} INTERFACE ${target})
  endif()
endmacro()
