#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Extraction benchmark. Builds the benchmark programs (Release, in build-bench),
# writes the benchmark decks into a temporary folder, runs bench_extract on
# them, then times the whole notes_extract process side by side with
# `unzip -p deck 'ppt/slides/*.xml' 'ppt/notesSlides/*.xml'` on the 2,000- and
# 10,000-slide decks, in alternating pairs (bench_extract --versus-unzip).
# With Node.js and npm at hand it does the same on decks of 2,000 and 10,000
# slides written by pptxgenjs (scripts/decks/make_decks.js bench).
#   scripts/bench.sh [pairs]
# pairs: how many pairs of runs per deck (default 11); the figures are medians.
# With BENCH_INSTRUCTIONS=1 it also counts the instructions both processes
# execute on the 2,000-slide decks (valgrind's callgrind): a comparison that
# other work on a shared machine cannot disturb.
# Where LibreOffice is installed it ends with the storyboard benchmark on the
# 200-slide deck with photographs (bench_storyboard, STORYBOARD_PAIRS
# alternating runs, default 3): LibreOffice's own conversion to PDF against
# ours and the drawing of every page, and the whole notes_write storyboard
# once notes_write has --layout.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=${1:-11}

scripts/setup.sh
missing=()
command -v unzip >/dev/null 2>&1 || missing+=(unzip)
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNOTES_BUILD_GUI=OFF >/dev/null
cmake --build "$build" -j2 --target notes_extract notes_write bench_extract bench_storyboard make_bench_decks >/dev/null
exe=$(pwd)/$build/notes_extract/notes_extract

decks=$(mktemp -d "${TMPDIR:-/tmp}/notes-bench.XXXXXX")
trap 'rm -rf "$decks"' EXIT
echo "== decks"
"$build/bench/make_bench_decks" "$decks"
generated=()
if command -v npm >/dev/null 2>&1 && command -v node >/dev/null 2>&1; then
  (cd scripts/decks && npm ci --no-audit --no-fund --silent)
  node scripts/decks/make_decks.js bench "$decks" 2000 10000
  generated=("$decks"/pptxgenjs-{2000,10000}.pptx)
else
  echo "node and npm not found: no decks written by pptxgenjs"
fi

echo
echo "== bench_extract"
"$build/bench/bench_extract" --notes-extract "$exe" \
  "$decks"/slides-{10,200,2000,10000}.pptx "$decks/pictures-200.pptx"

echo
echo "== whole process: notes_extract vs unzip -p, stdout to /dev/null ($pairs alternating pairs)"
"$build/bench/bench_extract" --versus-unzip "$pairs" "$exe" \
  "$decks"/slides-{2000,10000}.pptx "${generated[@]}"

if [[ "${BENCH_INSTRUCTIONS:-0}" == 1 ]] && command -v valgrind >/dev/null 2>&1; then
  echo
  echo "== instructions executed on the 2,000-slide decks (callgrind)"
  count_instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
      sed -n 's/.*I *refs: *//p' | tr -d ,
  }
  for deck in "$decks/slides-2000.pptx" "${generated[@]:0:1}"; do
    a=$(count_instructions "$exe" "$deck")
    b=$(count_instructions unzip -p "$deck" 'ppt/slides/*.xml' 'ppt/notesSlides/*.xml')
    awk -v d="$(basename "$deck")" -v a="$a" -v b="$b" 'BEGIN {
      printf "%-22s notes_extract %14.0f  unzip -p %14.0f  ratio %5.2f\n", d, a, b, a / b }'
  done
fi

soffice=$(command -v soffice || command -v libreoffice || true)
if [[ -n $soffice ]]; then
  echo
  echo "== storyboard: LibreOffice's conversion against ours (${STORYBOARD_PAIRS:-3} alternating runs)"
  writer=()
  write_exe=$(pwd)/$build/notes_write/notes_write
  "$write_exe" --help | grep -q -- '--layout' && writer=(--notes-write "$write_exe")
  "$build/bench/bench_storyboard" "$decks/photos-200.pptx" "${STORYBOARD_PAIRS:-3}" "${writer[@]}"
else
  echo
  echo "LibreOffice not found: no storyboard benchmark"
fi
