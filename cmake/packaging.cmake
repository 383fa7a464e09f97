# SPDX-License-Identifier: MIT
# What `cmake --install` puts where, and the packages CPack builds from it.
#
# Installed: the three programs and, with the window, its desktop entry, icon,
# AppStream metadata, manual pages, copyright and changelog, all in the
# standard places (GNUInstallDirs). Tests, benchmarks and the static unit
# libraries are never installed.
# Packages: a .deb on Linux (its dependencies computed from the binaries), a
# ZIP on Windows and a disk image on macOS. The Windows installer and the zip
# users get, with Qt and the libraries beside the programs, come from
# scripts/windows/package.sh instead.
include(GNUInstallDirs)

# The reverse-DNS name desktops and software centres know the application by:
# it names the desktop entry, the icon and the AppStream component.
set(NOTES_APP_ID "com.nuvorasuite.podiary.notes_export")
# The day the version in APP_VERSION was released; change the two together.
set(NOTES_RELEASE_DATE "2026-12-16")
set(NOTES_HOMEPAGE "https://www.nuvorasuite.com/podiary")
# The Debian package, and its folder in usr/share/doc.
set(NOTES_PACKAGE_NAME "podiary-notes-export")
set(NOTES_SUMMARY "Export the speaker notes of PowerPoint decks")
set(NOTES_PACKAGE_MAINTAINER "Nuvora Suite <podiary@nuvorasuite.com>"
    CACHE STRING "Maintainer named in the Debian package")

set(_packaging_dir "${PROJECT_SOURCE_DIR}/packaging")
include(cmake/manpages.cmake)

install(TARGETS notes_extract notes_write RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

if(TARGET notes_export)
  if(WIN32)
    # A window application: started from the Start menu it opens no console.
    set_target_properties(notes_export PROPERTIES WIN32_EXECUTABLE TRUE)
    set(NOTES_ICO "${_packaging_dir}/icons/notes_export.ico")
    configure_file("${_packaging_dir}/windows/notes_export.rc.in"
                   "${PROJECT_BINARY_DIR}/packaging/notes_export.rc" @ONLY)
    target_sources(notes_export PRIVATE "${PROJECT_BINARY_DIR}/packaging/notes_export.rc")
  elseif(APPLE)
    # "Podiary Notes Export.app", as Finder and the Dock show it.
    set_target_properties(notes_export PROPERTIES
      OUTPUT_NAME "${NOTES_APP_NAME}"
      MACOSX_BUNDLE TRUE
      MACOSX_BUNDLE_BUNDLE_NAME "${NOTES_APP_NAME}"
      MACOSX_BUNDLE_GUI_IDENTIFIER "${NOTES_APP_ID}"
      MACOSX_BUNDLE_BUNDLE_VERSION "${NOTES_VERSION}"
      MACOSX_BUNDLE_SHORT_VERSION_STRING "${NOTES_VERSION}")
  endif()
  install(TARGETS notes_export
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    BUNDLE DESTINATION .)

  if(UNIX AND NOT APPLE)
    # Desktop entry and AppStream data carry the name and version from the
    # window's constants.
    configure_file("${_packaging_dir}/${NOTES_APP_ID}.desktop.in"
                   "${PROJECT_BINARY_DIR}/packaging/${NOTES_APP_ID}.desktop" @ONLY)
    configure_file("${_packaging_dir}/${NOTES_APP_ID}.metainfo.xml.in"
                   "${PROJECT_BINARY_DIR}/packaging/${NOTES_APP_ID}.metainfo.xml" @ONLY)
    install(FILES "${PROJECT_BINARY_DIR}/packaging/${NOTES_APP_ID}.desktop"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${PROJECT_BINARY_DIR}/packaging/${NOTES_APP_ID}.metainfo.xml"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    set(_icons "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
    install(FILES "${_packaging_dir}/icons/${NOTES_APP_ID}.svg"
            DESTINATION ${_icons}/scalable/apps)
    # Pixel sizes for menus and tools that do not draw SVG.
    foreach(size 48 64 128 256)
      install(FILES "${_packaging_dir}/icons/${size}x${size}.png"
              DESTINATION ${_icons}/${size}x${size}/apps
              RENAME ${NOTES_APP_ID}.png)
    endforeach()
  endif()

  if(UNIX AND NOT APPLE)
    notes_add_manpages()
    include(cmake/debian_docs.cmake)
  endif()

  # Windows and macOS have no system Qt: copy Qt's libraries and plugins next
  # to the window application (windeployqt, macdeployqt).
  if((WIN32 OR APPLE) AND Qt6_VERSION VERSION_GREATER_EQUAL 6.5)
    qt_generate_deploy_app_script(TARGET notes_export
      OUTPUT_SCRIPT _notes_deploy_script
      NO_UNSUPPORTED_PLATFORM_ERROR)
    install(SCRIPT "${_notes_deploy_script}")
  endif()
endif()

set(CPACK_PACKAGE_NAME "${NOTES_PACKAGE_NAME}")
set(CPACK_PACKAGE_VENDOR "Nuvora Suite")
set(CPACK_PACKAGE_VERSION "${NOTES_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${NOTES_SUMMARY}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${NOTES_HOMEPAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "${NOTES_APP_NAME}")
set(CPACK_PACKAGE_EXECUTABLES notes_export "${NOTES_APP_NAME}")
set(CPACK_STRIP_FILES ON)
if(WIN32)
  set(CPACK_GENERATOR ZIP)
elseif(APPLE)
  set(CPACK_GENERATOR DragNDrop)
else()
  set(CPACK_GENERATOR DEB)
endif()

# Debian: installs under /usr (CPack's default for DEB); the Depends line is
# what dpkg-shlibdeps finds in the binaries, plus Qt's platform plugins, which
# the window loads at run time and so no binary names (Debian only recommends
# them).
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own translations put the file dialogs' and message boxes' words in the
# window's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# LibreOffice Impress draws the slide pictures of a storyboard; without it the
# storyboard shows each slide's text, so it is a suggestion, not a need.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "libreoffice-impress")
set(CPACK_DEBIAN_PACKAGE_SECTION "utils")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NOTES_PACKAGE_MAINTAINER}")
# The synopsis line is CPACK_PACKAGE_DESCRIPTION_SUMMARY; this is the text under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${NOTES_APP_NAME} reads a PowerPoint deck (.pptx) itself and exports every
slide's speaker notes, with a best-effort slide title, as a Word voice-over
recording script (.docx), plain text (.txt) or Markdown (.md). It is a small
window application plus two command-line programs: notes_extract prints a
deck's notes summary and notes_write exports a deck's notes to a file.")

set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/" "/node_modules/")
include(CPack)

unset(_packaging_dir)
unset(_icons)
