; SPDX-License-Identifier: MIT
; The Windows installer: a per-user install (no administrator rights) into
; %LOCALAPPDATA%\Programs, a Start-menu entry, "Open with" for PowerPoint decks
; through the program's own ProgID (the user's default program for decks stays
; what it was), and an uninstaller that removes all of it.
; Built by scripts/windows/package.sh, which passes:
;   VERSION   the program's version (1.0.0)
;   STAGE     the folder holding the files to install
;   FILES     the generated macros INSTALL_FILES and UNINSTALL_FILES, which
;             put each of those files in place and delete each again
;   ICON      the program's .ico
;   OUTFILE   the installer to write
; A 64-bit installer for 64-bit programs: it runs where they run, and needs no
; 32-bit Windows layer (which Wine on Debian lacks unless wine32 is added).
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define APP_NAME "Podiary Notes Export"
!define PUBLISHER "Nuvora Suite"
!define HOMEPAGE "https://www.nuvorasuite.com/podiary"
!define PROG_ID "PodiaryNotesExport.Deck"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\PodiaryNotesExport"
!define SETTINGS_KEY "Software\${PUBLISHER}\${APP_NAME}"
!define CLASSES "Software\Classes"

Name "${APP_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP_NAME}"
InstallDirRegKey HKCU "${SETTINGS_KEY}" "InstallDir"
BrandingText "${APP_NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${APP_NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP_NAME} installer"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "MIT licence"

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "${FILES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\notes_export.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start ${APP_NAME}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Every deck kind the program reads: decks, slide shows, templates, and their
; macro-enabled forms.
!macro FOR_EACH_DECK_EXTENSION MACRO
  !insertmacro ${MACRO} ".pptx"
  !insertmacro ${MACRO} ".ppsx"
  !insertmacro ${MACRO} ".potx"
  !insertmacro ${MACRO} ".pptm"
  !insertmacro ${MACRO} ".ppsm"
  !insertmacro ${MACRO} ".potm"
!macroend

; Listed under the extension's OpenWithProgids: offered in "Open with", never
; written as the extension's default value, which belongs to the user's choice.
!macro OFFER_OPEN_WITH EXT
  WriteRegStr HKCU "${CLASSES}\${EXT}\OpenWithProgids" "${PROG_ID}" ""
  WriteRegStr HKCU "${CLASSES}\Applications\notes_export.exe\SupportedTypes" "${EXT}" ""
!macroend

; Our value goes; the keys go too when nothing else is left in them.
!macro WITHDRAW_OPEN_WITH EXT
  DeleteRegValue HKCU "${CLASSES}\${EXT}\OpenWithProgids" "${PROG_ID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\${EXT}\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${CLASSES}\${EXT}"
!macroend

Section "Install"
  SetOutPath "$INSTDIR"
  !insertmacro INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"

  SetOutPath "$INSTDIR"  ; the shortcut's working folder
  CreateShortcut "$SMPROGRAMS\${APP_NAME}.lnk" "$INSTDIR\notes_export.exe" "" \
    "$INSTDIR\notes_export.exe" 0 SW_SHOWNORMAL "" "Export the speaker notes of PowerPoint decks"

  WriteRegStr HKCU "${CLASSES}\${PROG_ID}" "" "PowerPoint deck"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}" "FriendlyTypeName" "PowerPoint deck"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\DefaultIcon" "" "$\"$INSTDIR\notes_export.exe$\",0"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\shell\open" "FriendlyAppName" "${APP_NAME}"
  WriteRegStr HKCU "${CLASSES}\${PROG_ID}\shell\open\command" "" "$\"$INSTDIR\notes_export.exe$\" $\"%1$\""
  WriteRegStr HKCU "${CLASSES}\Applications\notes_export.exe" "FriendlyAppName" "${APP_NAME}"
  WriteRegStr HKCU "${CLASSES}\Applications\notes_export.exe\shell\open\command" "" \
    "$\"$INSTDIR\notes_export.exe$\" $\"%1$\""
  !insertmacro FOR_EACH_DECK_EXTENSION OFFER_OPEN_WITH

  WriteRegStr HKCU "${SETTINGS_KEY}" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\notes_export.exe$\",0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\uninstall.exe$\""
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\uninstall.exe$\" /S"
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0

  ; Explorer reads file associations anew only when told they changed.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  !insertmacro UNINSTALL_FILES
  Delete "$INSTDIR\uninstall.exe"
  ; Without /r: a file the user put there is theirs to keep.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP_NAME}.lnk"

  !insertmacro FOR_EACH_DECK_EXTENSION WITHDRAW_OPEN_WITH
  DeleteRegKey HKCU "${CLASSES}\${PROG_ID}"
  DeleteRegKey HKCU "${CLASSES}\Applications\notes_export.exe"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "${SETTINGS_KEY}"
  DeleteRegKey /ifempty HKCU "Software\${PUBLISHER}"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
