#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the project for Windows with MinGW-w64 and tries it under Wine:
#   1. the Windows libraries (Qt, pugixml, libdeflate, libzip, poppler and
#      what it draws with): built once into a cache
#      (scripts/windows/build-cache.sh; about an hour the first time on two
#      cores, nothing afterwards);
#   2. the cross build, in build-windows/, where any compiler warning fails;
#   3. every test, run under Wine by CTest;
#   4. parity with the Linux build: the slide pictures both draw from the same
#      PDFs, and a folder of real decks, when there is one (the first
#      argument, else ../shared/corpus beside the repository);
#   5. the installer and the portable zip, installed, run and uninstalled
#      under Wine (written to build-windows/packages/), the zip's notes_write
#      drawing a storyboard's pictures from a PDF a stand-in converter hands it.
# Every phase runs even when an earlier one failed (one that needs a failed
# phase's result says so); the end shows one line per phase, and the exit
# status is 1 when any phase failed.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc 2>/dev/null || echo 2)
scripts/setup.sh --windows || exit
corpus=${1:-$root/../shared/corpus}
cache=$(scripts/windows/build-cache.sh --dir)
prefix=$cache/prefix
build=build-windows
packages=$build/packages

launcher=()
command -v ccache >/dev/null 2>&1 &&
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

toolchain_cache() {
  scripts/windows/build-cache.sh
}

cross_build() {
  scripts/windows/build-cache.sh --check || { echo "no Windows libraries to build against"; return 1; }
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/scripts/windows/mingw-w64-x86_64.cmake" \
    -DPODIARY_WIN64_PREFIX="$prefix" -DQt6_DIR="$prefix/lib/cmake/Qt6" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/windows/wine-run.sh" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${launcher[@]}" >/dev/null &&
    cmake --build "$build" --parallel "$jobs"
}

tests_under_wine() {
  [[ -f $build/build.ninja ]] || { echo "no Windows build"; return 1; }
  # One Wine start-up before the tests, so they do not race to create the prefix.
  scripts/windows/wine-run.sh wineboot --init &&
    ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
}

linux_parity() {
  [[ -f $build/build.ninja ]] || { echo "no Windows build"; return 1; }
  local decks=("$corpus")
  if [[ ! -d $corpus ]]; then
    echo "no deck folder at $corpus: only the slide pictures are compared"
    decks=()
  fi
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build build --parallel "$jobs" --target notes_extract notes_write page_pictures &&
    scripts/windows/parity.sh build "$build" "${decks[@]}"
}

installer_round_trip() {
  # A PDF of as many pages as the deck has slides, for the storyboard that the
  # zip's notes_write draws with a stand-in for LibreOffice.
  local deck=tests/data/libreoffice-impress.pptx pdf=$build/roundtrip-slides.pdf
  scripts/windows/package.sh "$build" "$packages" &&
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build build --parallel "$jobs" --target page_pictures notes_extract &&
    QT_QPA_PLATFORM=offscreen build/tests/pictures/page_pictures make-pdf "$pdf" \
      "$(build/notes_extract/notes_extract "$deck" | grep -c '^Slide [0-9]*:')" &&
    scripts/windows/roundtrip.sh "$packages" "$deck" "$pdf"
}

source scripts/phases.sh

phase "Windows libraries, built once into $cache" toolchain_cache
phase "Windows build, no warnings" cross_build
phase "tests under Wine" tests_under_wine
phase "parity with the Linux build: slide pictures, and the decks in $corpus" linux_parity
phase "installer and portable zip under Wine" installer_round_trip

summary
