# SPDX-License-Identifier: MIT
# Reads the window unit's APP_NAME and APP_VERSION from notes_export.h, so the
# window title, the project version, the packages, the desktop entry and the
# AppStream data all show the one value written there. Included before
# project(), which takes its VERSION from here.
#   NOTES_APP_NAME     "Podiary Notes Export"
#   NOTES_APP_VERSION  "v1.0.0", as the window title shows it
#   NOTES_VERSION      "1.0.0", the same without the "v", for CMake and packages
get_filename_component(_notes_constants_header
  "${CMAKE_CURRENT_LIST_DIR}/../notes_export/notes_export.h" ABSOLUTE)
file(STRINGS "${_notes_constants_header}" _notes_name_line
     REGEX "APP_NAME = \"[^\"]+\"")
file(STRINGS "${_notes_constants_header}" _notes_version_line
     REGEX "APP_VERSION = \"v[0-9]+\\.[0-9]+\\.[0-9]+\"")
if(NOT _notes_name_line MATCHES "APP_NAME = \"([^\"]+)\"")
  message(FATAL_ERROR "No APP_NAME = \"...\" line in ${_notes_constants_header}")
endif()
set(NOTES_APP_NAME "${CMAKE_MATCH_1}")
if(NOT _notes_version_line MATCHES "APP_VERSION = \"v([0-9]+\\.[0-9]+\\.[0-9]+)\"")
  message(FATAL_ERROR
    "No APP_VERSION = \"vMAJOR.MINOR.PATCH\" line in ${_notes_constants_header}")
endif()
set(NOTES_VERSION "${CMAKE_MATCH_1}")
set(NOTES_APP_VERSION "v${NOTES_VERSION}")
# A changed constant reconfigures the build, so no generated file keeps the old one.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_notes_constants_header}")
unset(_notes_constants_header)
unset(_notes_name_line)
unset(_notes_version_line)
