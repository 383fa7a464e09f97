# SPDX-License-Identifier: MIT
# Script options benchmark: bench_options times an export with and without
# every script option, in alternating pairs, and measures both peaks.
add_executable(bench_options ${CMAKE_CURRENT_LIST_DIR}/bench_options.cpp)
target_link_libraries(bench_options PRIVATE notes_write_lib notes_extract_lib notes_warnings)
