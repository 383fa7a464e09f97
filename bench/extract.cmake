# SPDX-License-Identifier: MIT
# Extraction benchmark: make_bench_decks writes the decks, bench_extract times
# extract_notes, get_slide_count and the inflate-only floor (scripts/bench.sh).
add_executable(make_bench_decks ${CMAKE_CURRENT_LIST_DIR}/make_bench_decks.cpp)
target_link_libraries(make_bench_decks PRIVATE PkgConfig::LIBZIP PkgConfig::ZLIB notes_warnings)

add_executable(bench_extract ${CMAKE_CURRENT_LIST_DIR}/bench_extract.cpp)
target_link_libraries(bench_extract PRIVATE notes_extract_lib PkgConfig::LIBZIP notes_warnings)
