# SPDX-License-Identifier: MIT
# The window's translations: Qt Linguist sources (.ts) in the repository,
# compiled by lrelease into .qm files at build time and embedded as resources
# under :/i18n, and a test that runs lupdate over the sources and fails when a
# text the window shows is missing from a .ts file (or a .ts file keeps one the
# sources no longer have).
#
# lrelease and lupdate are called directly. They come with Debian's
# qt6-l10n-tools; Qt's own CMake functions for them (Qt6LinguistTools) live in
# qt6-tools-dev, which brings Designer, Assistant and the documentation tools
# along. Both run on the build machine, also when cross-building for Windows
# (QT_HOST_PATH names the build machine's Qt there).

set(_notes_qt_tool_dirs)
foreach(_prefix IN ITEMS "${QT_HOST_PATH}" "${QT6_INSTALL_PREFIX}")
  if(_prefix)
    # Qt's own layout, Debian's (lib/qt6/bin) and vcpkg's (tools/Qt6/bin).
    foreach(_dir IN ITEMS "${QT6_INSTALL_BINS}" "${QT6_INSTALL_LIBEXECS}" lib/qt6/bin tools/Qt6/bin bin libexec)
      list(APPEND _notes_qt_tool_dirs "${_prefix}/${_dir}")
    endforeach()
  endif()
endforeach()
find_program(NOTES_LRELEASE NAMES lrelease-qt6 lrelease6 lrelease HINTS ${_notes_qt_tool_dirs}
  DOC "Qt's lrelease, which compiles the window's translations")
find_program(NOTES_LUPDATE NAMES lupdate-qt6 lupdate6 lupdate HINTS ${_notes_qt_tool_dirs}
  DOC "Qt's lupdate, which collects the window's texts into the translations")
unset(_notes_qt_tool_dirs)
if(NOT NOTES_LRELEASE OR NOT NOTES_LUPDATE)
  message(FATAL_ERROR "Qt's lrelease and lupdate were not found: install Qt's translation tools "
                      "(Debian and Ubuntu: qt6-l10n-tools; scripts/setup.sh does it), "
                      "or name them with -DNOTES_LRELEASE=... -DNOTES_LUPDATE=...")
endif()

# notes_add_translations(target SOURCE_DIR dir TS_FILES a.ts b.ts ...)
# Compiles each .ts file into a .qm of the same name and embeds them in target
# under :/i18n/. SOURCE_DIR is what lupdate reads for the texts; the test
# translations_up_to_date (tests/export) checks that the .ts files hold
# exactly those texts.
function(notes_add_translations target)
  cmake_parse_arguments(ARG "" "SOURCE_DIR" "TS_FILES" ${ARGN})
  set(qm_dir "${CMAKE_CURRENT_BINARY_DIR}/i18n")
  set(qm_files)
  set(ts_paths)
  foreach(ts IN LISTS ARG_TS_FILES)
    get_filename_component(ts_path "${ts}" ABSOLUTE)
    get_filename_component(stem "${ts}" NAME_WE)
    set(qm "${qm_dir}/${stem}.qm")
    add_custom_command(OUTPUT "${qm}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${qm_dir}"
      COMMAND "${NOTES_LRELEASE}" -silent "${ts_path}" -qm "${qm}"
      DEPENDS "${ts_path}"
      COMMENT "Compiling the translation ${stem}.ts"
      VERBATIM)
    list(APPEND qm_files "${qm}")
    list(APPEND ts_paths "${ts_path}")
  endforeach()
  qt_add_resources(${target} "${target}_translations" PREFIX "/i18n" BASE "${qm_dir}" FILES ${qm_files})

  # For the tests: the .ts files and the sources they translate.
  set_target_properties(${target} PROPERTIES
    NOTES_TS_FILES "${ts_paths}"
    NOTES_TS_SOURCE_DIR "${ARG_SOURCE_DIR}")
endfunction()
