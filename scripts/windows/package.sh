#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Packs a Windows build for users: the three programs with exactly the DLLs
# they load (read from their import tables, and from those of the DLLs they
# bring in: poppler, which draws the slide pictures, and FreeType and
# libjpeg-turbo under it among them), Qt's windows platform and style plugins
# and its JPEG image plugin, Qt's own translations
# into the window's languages, and the licences of everything shipped; then a
# portable zip of that folder and the installer.
#   scripts/windows/package.sh BUILD_DIR OUT_DIR
# writes OUT_DIR/PodiaryNotesExport-{version}-win64.zip and
# OUT_DIR/PodiaryNotesExport-{version}-win64-setup.exe.
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 BUILD_DIR OUT_DIR" >&2; exit 64; }
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
cache=$(bash "$here/build-cache.sh" --dir)
prefix=$cache/prefix
triplet=x86_64-w64-mingw32

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[[ -n $version ]] || { echo "$0: no project version in $build/CMakeCache.txt" >&2; exit 1; }
name=PodiaryNotesExport-$version-win64
stage=$out/stage/$name
rm -rf "$out/stage" && mkdir -p "$stage"

# Where the DLLs we ship come from, and what Windows brings itself (Wine
# carries a stand-in for each system DLL, so a name found nowhere is an error).
gcc_dlls=$(dirname "$($triplet-g++-posix -print-libgcc-file-name)")
ours=("$prefix/bin" "$gcc_dlls" "/usr/$triplet/lib")
system_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows

imports() { $triplet-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
find_ours() {  # find_ours NAME: the path of our DLL of that name, case aside
  local dir
  for dir in "${ours[@]}"; do
    find "$dir" -maxdepth 1 -iname "$1" -print -quit
  done | head -n 1
}
# api-ms-win-* names are API sets, which Windows (8 and later; Qt 6 needs 10)
# resolves to its own DLLs: never files to ship.
is_system() {
  [[ ${1,,} == api-ms-win-* ]] || [[ -n $(find "$system_dlls" -maxdepth 1 -iname "$1" -print -quit) ]]
}

for program in notes_export notes_extract notes_write; do
  cp "$build/$program/$program.exe" "$stage/"
done
mkdir -p "$stage/platforms" "$stage/styles" "$stage/plugins/imageformats"
cp "$prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# The slide pictures are JPEG where that is smaller. notes_write makes no
# application object, so Qt does not look beside the program for plugins;
# with Qt's DLLs beside the program, it takes the program's folder as its
# prefix and looks in plugins/, where the window finds it too.
cp "$prefix/plugins/imageformats/qjpeg.dll" "$stage/plugins/imageformats/"
# Qt's own words (its dialogs' buttons) in each language the window speaks;
# Qt looks for them in translations/ beside the programs.
mkdir -p "$stage/translations"
for ts in "$root"/notes_export/translations/notes_export_*.ts; do
  language=${ts##*/notes_export_}
  language=${language%.ts}
  [[ $language == en ]] && continue
  cp "$prefix/translations/qtbase_$language.qm" "$stage/translations/"
done

# Follow the import tables until no new DLL turns up.
pending=("$stage"/*.exe "$stage"/platforms/*.dll "$stage"/styles/*.dll "$stage"/plugins/imageformats/*.dll)
while [[ ${#pending[@]} -gt 0 ]]; do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  while read -r dll; do
    [[ -e $stage/$dll ]] && continue
    path=$(find_ours "$dll")
    if [[ -n $path ]]; then
      cp "$path" "$stage/$dll"
      pending+=("$stage/$dll")
    elif ! is_system "$dll"; then
      echo "$0: $(basename "$file") needs $dll, which is neither ours nor part of Windows" >&2
      exit 1
    fi
  done < <(imports "$file")
done
find "$stage" -iname '*.exe' -o -iname '*.dll' | xargs $triplet-strip --strip-unneeded

# The licences of what the folder holds. Debian's copyright files name every
# holder, Qt's bundled third-party code included; the LGPL builds on the GPL.
mkdir -p "$stage/licenses"
cp "$root/LICENSE" "$stage/LICENSE.txt"
licence() {  # licence NAME FILE: FILE becomes licenses/NAME.txt
  [[ -f $2 ]] || { echo "$0: no licence text for $1 ($2)" >&2; exit 1; }
  cp "$2" "$stage/licenses/$1.txt"
}
source_of() { find "$cache/src" -maxdepth 1 -type d -name "$1-*" -print -quit; }
qt_src=$(source_of qt6-base)
licence Qt-copyright "$qt_src/debian/copyright"
licence Qt-LGPL-3.0 "$qt_src/LICENSES/LGPL-3.0-only.txt"
licence Qt-GPL-3.0 "$qt_src/LICENSES/GPL-3.0-only.txt"
licence Qt-translations-copyright /usr/share/doc/qt6-translations-l10n/copyright
for library in libzip pugixml libdeflate poppler freetype libjpeg-turbo; do
  licence "$library" "$(source_of "$library")/debian/copyright"
done
# Debian's files name the licence texts in /usr/share/common-licenses, which
# Windows has not: the texts themselves from the sources.
licence poppler-GPL-2.0 "$(source_of poppler)/COPYING"
licence poppler-GPL-3.0 "$(source_of poppler)/COPYING3"
licence freetype-FTL "$(source_of freetype)/docs/FTL.TXT"
licence libjpeg-turbo-LICENSE "$(source_of libjpeg-turbo)/LICENSE.md"
licence libjpeg-turbo-IJG "$(source_of libjpeg-turbo)/README.ijg"
licence zlib /usr/share/doc/libz-mingw-w64/copyright
licence gcc-runtime /usr/share/doc/gcc-mingw-w64-base/copyright
licence winpthreads /usr/share/doc/mingw-w64-common/copyright

# The portable zip: its folder runs wherever it is unpacked.
rm -f "$out/$name.zip"
(cd "$out/stage" && cmake -E tar cf "$out/$name.zip" --format=zip "$name")

# The installer installs the same files, and its uninstaller deletes each by name.
files=$out/stage/files.nsh
{
  echo "!macro INSTALL_FILES"
  (cd "$stage" && find . -type d | sort) | while read -r dir; do
    win=${dir#.}
    echo "  SetOutPath \"\$INSTDIR${win//\//\\}\""
    find "$stage/$dir" -maxdepth 1 -type f | sort | sed 's/.*/  File "&"/'
  done
  echo "!macroend"
  echo "!macro UNINSTALL_FILES"
  (cd "$stage" && find . -type f | sort) | while read -r file; do
    win=${file#.}
    echo "  Delete \"\$INSTDIR${win//\//\\}\""
  done
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r dir; do
    win=${dir#.}
    echo "  RMDir \"\$INSTDIR${win//\//\\}\""
  done
  echo "!macroend"
} > "$files"
makensis -V2 -NOCD -DVERSION="$version" -DSTAGE="$stage" -DFILES="$files" \
  -DICON="$root/packaging/icons/notes_export.ico" -DOUTFILE="$out/$name-setup.exe" \
  "$root/packaging/windows/installer.nsi"

installed_kb=$(du -sk "$stage" | cut -f1)
echo "Packed $name: $(find "$stage" -type f | wc -l) files, $((installed_kb / 1024)) MB installed"
ls -l "$out/$name.zip" "$out/$name-setup.exe" | awk '{printf "  %s  %.1f MB\n", $NF, $5 / 1048576}'
