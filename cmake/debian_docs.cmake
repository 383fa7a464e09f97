# SPDX-License-Identifier: MIT
# The two files a Debian package keeps in usr/share/doc/<package>: copyright,
# in the machine-readable format, its holder line and licence text read from
# LICENSE; and the Debian changelog, gzipped. The changelog's latest entry has
# to name the version APP_VERSION gives, or configuring stops.
set(_license_file "${PROJECT_SOURCE_DIR}/LICENSE")
file(READ "${_license_file}" _license)
if(NOT _license MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(Permission[^\n].*[^\n])\n*$")
  message(FATAL_ERROR "${_license_file}: no \"Copyright (c) ...\" line followed by the licence text")
endif()
set(NOTES_COPYRIGHT "${CMAKE_MATCH_1}")
# Each line indented by one blank, an empty line written as " .".
string(REPLACE "\n\n" "\n.\n" NOTES_LICENSE_BODY "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " NOTES_LICENSE_BODY " ${NOTES_LICENSE_BODY}")
configure_file("${_packaging_dir}/debian/copyright.in"
               "${PROJECT_BINARY_DIR}/packaging/copyright" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${_license_file}"
             "${_packaging_dir}/debian/changelog")

file(STRINGS "${_packaging_dir}/debian/changelog" _changelog_head LIMIT_COUNT 1)
if(NOT _changelog_head MATCHES "^${NOTES_PACKAGE_NAME} \\(([^)]+)\\)")
  message(FATAL_ERROR "packaging/debian/changelog does not start with a ${NOTES_PACKAGE_NAME} entry")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL NOTES_VERSION)
  message(FATAL_ERROR "packaging/debian/changelog: the latest entry is ${CMAKE_MATCH_1}, "
                      "APP_VERSION is ${NOTES_VERSION}: add an entry for the new version")
endif()

find_program(NOTES_GZIP gzip REQUIRED)
set(_changelog "${PROJECT_BINARY_DIR}/packaging/changelog")
add_custom_command(OUTPUT "${_changelog}.gz"
  COMMAND "${CMAKE_COMMAND}" -E copy "${_packaging_dir}/debian/changelog" "${_changelog}"
  COMMAND "${NOTES_GZIP}" -9nf "${_changelog}"
  DEPENDS "${_packaging_dir}/debian/changelog"
  VERBATIM)
add_custom_target(debian_docs ALL DEPENDS "${_changelog}.gz")
install(FILES "${PROJECT_BINARY_DIR}/packaging/copyright" "${_changelog}.gz"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/${NOTES_PACKAGE_NAME}")

unset(_license_file)
unset(_license)
unset(_changelog_head)
unset(_changelog)
