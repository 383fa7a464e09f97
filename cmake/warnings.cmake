# SPDX-License-Identifier: MIT
# Warnings for this project's own targets only (not for the libraries we link).
add_library(notes_warnings INTERFACE)
if(MSVC)
  target_compile_options(notes_warnings INTERFACE /W4 /utf-8)
else()
  target_compile_options(notes_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
  # GCC 12 reports std::string concatenations as overlapping copies (a known
  # false positive of its -Wrestrict).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
    target_compile_options(notes_warnings INTERFACE -Wno-restrict)
  endif()
endif()
