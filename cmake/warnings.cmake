# Warnings for this project's own targets only (not for the libraries we link).
add_library(notes_warnings INTERFACE)
if(MSVC)
  target_compile_options(notes_warnings INTERFACE /W4 /utf-8)
else()
  target_compile_options(notes_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow)
endif()
