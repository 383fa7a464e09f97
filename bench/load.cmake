# SPDX-License-Identifier: MIT
# Window load benchmark: bench_load times loading a deck into the window (the
# one reading, the word counts, the header and the preview) and how long the
# GUI thread is held up meanwhile.
if(TARGET notes_export_lib)
  add_executable(bench_load ${CMAKE_CURRENT_LIST_DIR}/bench_load.cpp)
  target_link_libraries(bench_load PRIVATE notes_export_lib notes_warnings)
endif()
