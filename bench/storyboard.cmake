# SPDX-License-Identifier: MIT
# Storyboard benchmark: bench_storyboard times LibreOffice's own conversion of
# a deck to PDF against draw_slides and the drawing of every page, in
# alternating runs, and the whole storyboard when given notes_write.
add_executable(bench_storyboard ${CMAKE_CURRENT_LIST_DIR}/bench_storyboard.cpp)
target_link_libraries(bench_storyboard PRIVATE slide_pictures_lib notes_warnings)
