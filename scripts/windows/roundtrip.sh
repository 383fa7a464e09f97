#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer and the portable zip, tried under Wine as a user would get
# them: with nothing on the DLL path but what Windows has.
#   scripts/windows/roundtrip.sh PACKAGE_DIR DECK
# PACKAGE_DIR holds what scripts/windows/package.sh wrote. Checks: a silent
# install (/S) puts the programs, the Start-menu entry and the "Open with"
# entries in place without taking over the decks' default program; the
# installed programs run and export DECK; the silent uninstall leaves no file
# and no registry entry behind; the zip's programs run where it is unpacked.
# With PDF (as many pages as DECK has slides), the zip's notes_write also
# writes a storyboard with pictures: a stand-in for LibreOffice, built here
# with MinGW-w64, hands it PDF, and the program's own poppler draws it, with
# PNG and JPEG pictures (so Qt's JPEG plugin was found where it was put).
set -euo pipefail
[[ $# -eq 2 || $# -eq 3 ]] || { echo "usage: $0 PACKAGE_DIR DECK [PDF]" >&2; exit 64; }
here=$(cd "$(dirname "$0")" && pwd)
packages=$(cd "$1" && pwd)
deck=$2
pdf=${3:-}
cache=$(bash "$here/build-cache.sh" --dir)
# As wine-run.sh sets them, for the wineserver and reg calls made here directly.
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
setup=$(find "$packages" -maxdepth 1 -name 'PodiaryNotesExport-*-win64-setup.exe' -print -quit)
zip=$(find "$packages" -maxdepth 1 -name 'PodiaryNotesExport-*-win64.zip' -print -quit)
[[ -n $setup && -n $zip ]] || { echo "$0: no installer or zip in $packages" >&2; exit 1; }
version=$(basename "$zip" | sed 's/^PodiaryNotesExport-\(.*\)-win64\.zip$/\1/')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
run() { "$here/wine-run.sh" --bare "$@"; }
# What Wine keeps of this program: files in its C: drive and the user's registry.
leftovers() {
  wineserver -w  # the registry reaches user.reg when Wine's processes are gone
  { find "$WINEPREFIX/drive_c" -iname '*podiary*' -o -iname 'notes_*.exe'
    grep -il 'podiary\|notes_export' "$WINEPREFIX/user.reg" || true; } | sort
}

before=$(leftovers)
[[ -z $before ]] || { echo "$0: the Wine prefix already holds the program:"; echo "$before"; exit 1; }

run "$setup" /S
wineserver -w
instdir=$(find "$WINEPREFIX/drive_c/users" -maxdepth 5 -type d -path '*/AppData/Local/Programs/Podiary Notes Export' -print -quit)
if [[ -z $instdir ]]; then
  fail "the installer put nothing in %LOCALAPPDATA%\\Programs\\Podiary Notes Export"
  exit 1
fi
echo "installed into ${instdir#"$WINEPREFIX/"}: $(find "$instdir" -type f | wc -l) files, $(du -sk "$instdir" | cut -f1) KB"

answer=$(run "$instdir/notes_write.exe" --version | tr -d '\r')
[[ $answer == "notes_write $version" ]] || fail "installed notes_write.exe --version said \"$answer\""
run "$instdir/notes_extract.exe" "$deck" > "$work/summary" || fail "installed notes_extract.exe could not read $deck"
grep -q '^Slide 1: ' "$work/summary" || fail "installed notes_extract.exe printed no summary line"
run "$instdir/notes_write.exe" "$deck" "$work/script.docx" > /dev/null &&
  [[ -s $work/script.docx ]] || fail "installed notes_write.exe wrote no .docx"
[[ -f $instdir/platforms/qwindows.dll ]] || fail "no windows platform plugin installed"
[[ -f $instdir/plugins/imageformats/qjpeg.dll ]] || fail "no JPEG image plugin installed (slide pictures would be PNG only)"

[[ -n $(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Podiary Notes Export.lnk' -print -quit) ]] ||
  fail "no Start-menu entry"
classes='HKCU\Software\Classes'
for ext in .pptx .ppsx .potx .pptm .ppsm .potm; do
  run reg query "$classes\\$ext\\OpenWithProgids" /v PodiaryNotesExport.Deck > /dev/null 2>&1 ||
    fail "$ext is not offered to the program in \"Open with\""
  # The extension's own default value names the default program: never ours.
  if run reg query "$classes\\$ext" /ve 2>/dev/null | grep -qi podiary; then
    fail "$ext has the program as its default"
  fi
done
run reg query "$classes\\PodiaryNotesExport.Deck\\shell\\open\\command" /ve 2>/dev/null | grep -q 'notes_export.exe' ||
  fail "the ProgID does not open decks with notes_export.exe"

run "$instdir/uninstall.exe" /S
after=$(leftovers)
[[ -z $after ]] || fail "the uninstaller left behind: $after"
for ext in .pptx .ppsx .potx .pptm .ppsm .potm; do
  ! run reg query "$classes\\$ext" > /dev/null 2>&1 || fail "the uninstaller left the key of $ext"
done

cmake -E chdir "$work" cmake -E tar xf "$zip"
unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'PodiaryNotesExport-*' -print -quit)
answer=$(run "$unpacked/notes_write.exe" --version | tr -d '\r')
[[ $answer == "notes_write $version" ]] || fail "the zip's notes_write.exe --version said \"$answer\""
run "$unpacked/notes_write.exe" "$deck" "$work/script.md" > /dev/null && [[ -s $work/script.md ]] ||
  fail "the zip's notes_write.exe wrote no .md"

storyboard=
if [[ -n $pdf ]]; then
  # Takes the PDF named by PODIARY_STAND_IN_PDF to OUTDIR\deck.pdf, OUTDIR
  # being the argument after --outdir, as LibreOffice would write it.
  cat > "$work/stand-in.c" <<'C'
#include <wchar.h>
#include <windows.h>
int wmain(int argc, wchar_t** argv)
{
    const wchar_t* pdf = _wgetenv(L"PODIARY_STAND_IN_PDF");
    static wchar_t target[32768];
    for (int i = 1; i + 1 < argc; ++i) {
        if (wcscmp(argv[i], L"--outdir") == 0) {
            swprintf(target, 32768, L"%ls\\deck.pdf", argv[i + 1]);
            return pdf != NULL && CopyFileW(pdf, target, FALSE) ? 0 : 1;
        }
    }
    return 1;
}
C
  x86_64-w64-mingw32-gcc-posix -municode -static -O2 -o "$work/soffice.exe" "$work/stand-in.c"
  windows_path() { local p; p=$(cd "$(dirname "$1")" && pwd)/$(basename "$1"); echo "Z:${p//\//\\}"; }
  PODIARY_LIBREOFFICE_PATH=$(windows_path "$work/soffice.exe") PODIARY_STAND_IN_PDF=$(windows_path "$pdf") \
    run "$unpacked/notes_write.exe" --layout storyboard "$deck" "$work/storyboard.docx" > /dev/null 2> "$work/err" ||
    fail "the zip's notes_write.exe wrote no storyboard: $(tr -d '\r' < "$work/err" | tail -n 1)"
  if [[ -s $work/storyboard.docx ]]; then
    media=$(cmake -E tar tf "$work/storyboard.docx" | grep '^word/media/' || true)
    pages=$(grep -c . <<< "$media" || true)
    [[ $pages -gt 0 ]] || fail "the zip's notes_write.exe put no pictures in the storyboard: $(tr -d '\r' < "$work/err" | tail -n 1)"
    grep -q '\.png$' <<< "$media" || fail "the storyboard has no PNG picture"
    grep -q '\.jpe\?g$' <<< "$media" || fail "the storyboard has no JPEG picture: was Qt's JPEG plugin found?"
    storyboard="; storyboard with $pages pictures drawn by the zip's poppler"
  fi
fi

if [[ $failures -gt 0 ]]; then
  echo "$failures installer checks failed"
  exit 1
fi
echo "installer: silent install, programs run, \"Open with\" without the default, clean uninstall; zip: programs run$storyboard"
