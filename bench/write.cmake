# SPDX-License-Identifier: MIT
# Writer benchmark: bench_write times writing a large notes list as .docx,
# .txt and .md and measures each one's peak memory in a fresh child.
add_executable(bench_write ${CMAKE_CURRENT_LIST_DIR}/bench_write.cpp)
target_link_libraries(bench_write PRIVATE notes_write_lib notes_warnings)
