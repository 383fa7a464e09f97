#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the build and the tests need on Debian/Ubuntu, and only what is
# missing. On other systems it prints what to install and stops.
#   scripts/setup.sh            build tools, Qt 6 with its translation tools
#                               (lrelease, lupdate) and its own translations,
#                               libzip, pugixml, libdeflate, poppler's Qt 6
#                               binding (which draws the slide pictures),
#                               help2man (the manual pages)
#   scripts/setup.sh --tests    also LibreOffice Writer and pdftotext, which the
#                               tests use to read produced documents back,
#                               LibreOffice Impress, which converts the tests'
#                               decks to the PDF the slide pictures come from,
#                               cmark, the CommonMark reader that reads the
#                               Markdown, and
#                               the desktop entry, AppStream and Debian package
#                               tools the install check runs (file and lintian
#                               included, and GLib's Python bindings, which load
#                               the desktop entry as a desktop does)
#   scripts/setup.sh --fuzz     also clang and its libFuzzer runtime
#   scripts/setup.sh --windows  also the MinGW-w64 cross-compiler, Wine, NSIS and
#                               what scripts/windows/build-cache.sh needs to build
#                               Qt, poppler and their libraries from Debian's source
#                               (nasm for libjpeg-turbo's SIMD code)
set -euo pipefail

packages=(g++ make cmake pkg-config qt6-base-dev qt6-l10n-tools qt6-translations-l10n libzip-dev
          libpugixml-dev zlib1g-dev libdeflate-dev libpoppler-qt6-dev help2man)
for arg in "$@"; do
  case "$arg" in
    --tests) packages+=(libreoffice-writer-nogui libreoffice-impress-nogui poppler-utils cmark desktop-file-utils appstream dpkg-dev
                     file binutils lintian python3-gi gir1.2-glib-2.0 python3-jsonschema) ;;
    --fuzz) packages+=(clang libclang-rt-dev) ;;
    --windows) packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
                       mingw-w64-tools libz-mingw-w64-dev wine wine64 nsis ninja-build nasm dpkg-dev
                       perl xvfb xauth fonts-dejavu-core) ;;
    *) echo "usage: $0 [--tests] [--fuzz] [--windows]" >&2; exit 64 ;;
  esac
done

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  cat >&2 <<'MSG'
This set-up script knows Debian and Ubuntu only. Install by hand:
  a C++20 compiler, CMake 3.22 or newer, pkg-config,
  Qt 6 (Core, Gui, Widgets, Test) with its translation tools (lrelease, lupdate),
  libzip, pugixml, libdeflate, zlib and poppler-qt6 development files,
  and help2man if you want the manual pages
  (Homebrew: brew install cmake pkg-config qt libzip pugixml libdeflate;
   vcpkg: vcpkg install qtbase qttools libzip pugixml libdeflate zlib)
then build with: cmake -S . -B build && cmake --build build
MSG
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null 2>&1 || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
# Through env, because sudo drops DEBIAN_FRONTEND from the environment it was given.
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
"${apt[@]}" update -q
"${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
