# SPDX-License-Identifier: MIT
# Section 1 manual pages, gzipped as Debian wants them. The two command-line
# programs' pages are built by help2man from their own --help and --version,
# so a changed option changes the page; packaging/man/*.h2m adds the name line,
# examples and cross references. The window has no options of its own: its page
# is a short roff template.
#   notes_add_manpages()  defines the man_pages target and installs the pages
function(notes_add_manpages)
  if(NOT UNIX OR APPLE OR CMAKE_CROSSCOMPILING OR NOT TARGET notes_export)
    return()
  endif()
  find_program(NOTES_HELP2MAN help2man)
  find_program(NOTES_GZIP gzip)
  if(NOT NOTES_HELP2MAN OR NOT NOTES_GZIP)
    message(STATUS "help2man or gzip not found: no manual pages (scripts/setup.sh installs them)")
    return()
  endif()
  set(man_src "${PROJECT_SOURCE_DIR}/packaging/man")
  set(man_dir "${PROJECT_BINARY_DIR}/man")
  file(MAKE_DIRECTORY "${man_dir}")
  set(pages)
  foreach(program notes_extract notes_write)
    add_custom_command(OUTPUT "${man_dir}/${program}.1.gz"
      COMMAND "${NOTES_HELP2MAN}" --no-info --section=1
              "--include=${man_src}/${program}.h2m"
              "--output=${man_dir}/${program}.1" "$<TARGET_FILE:${program}>"
      COMMAND "${NOTES_GZIP}" -9nf "${man_dir}/${program}.1"
      DEPENDS ${program} "${man_src}/${program}.h2m"
      COMMENT "Manual page ${program}(1) from ${program} --help"
      VERBATIM)
    list(APPEND pages "${man_dir}/${program}.1.gz")
  endforeach()
  configure_file("${man_src}/notes_export.1.in" "${man_dir}/notes_export.1" @ONLY)
  add_custom_command(OUTPUT "${man_dir}/notes_export.1.gz"
    COMMAND "${NOTES_GZIP}" -9nkf "${man_dir}/notes_export.1"
    DEPENDS "${man_dir}/notes_export.1"
    VERBATIM)
  list(APPEND pages "${man_dir}/notes_export.1.gz")
  add_custom_target(man_pages ALL DEPENDS ${pages})
  install(FILES ${pages} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
endfunction()
