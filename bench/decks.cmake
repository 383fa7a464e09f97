# SPDX-License-Identifier: MIT
# A course of decks: bench_decks times notes_write once per deck against one
# notes_write --out-dir run over them all.
add_executable(bench_decks ${CMAKE_CURRENT_LIST_DIR}/bench_decks.cpp)
target_link_libraries(bench_decks PRIVATE notes_warnings)
