#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Extraction benchmark. Builds the benchmark programs (Release, in build-bench),
# writes the benchmark decks into a temporary folder, runs bench_extract on
# them, then times the whole notes_extract process side by side with
# `unzip -p deck 'ppt/slides/*.xml' 'ppt/notesSlides/*.xml'` on the 2,000- and
# 10,000-slide decks.
#   scripts/bench.sh [rounds] [runs]
# The side-by-side comparison runs hyperfine `rounds` times (default 4) with
# `runs` runs of each command (default 5), so both commands see the same load
# over the session; the figures pool every run of every round.
# With BENCH_INSTRUCTIONS=1 it also counts the instructions both processes
# execute on the 2,000-slide deck (valgrind's callgrind): a comparison that
# other work on a shared machine cannot disturb.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-4}
runs=${2:-5}

scripts/setup.sh
missing=()
command -v hyperfine >/dev/null 2>&1 || missing+=(hyperfine)
command -v jq >/dev/null 2>&1 || missing+=(jq)
command -v unzip >/dev/null 2>&1 || missing+=(unzip)
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DNOTES_BUILD_GUI=OFF >/dev/null
cmake --build "$build" -j2 --target notes_extract bench_extract make_bench_decks >/dev/null
exe=$(pwd)/$build/notes_extract/notes_extract

decks=$(mktemp -d "${TMPDIR:-/tmp}/notes-bench.XXXXXX")
trap 'rm -rf "$decks"' EXIT
echo "== decks"
"$build/bench/make_bench_decks" "$decks"

echo
echo "== bench_extract"
"$build/bench/bench_extract" --notes-extract "$exe" \
  "$decks"/slides-{10,200,2000,10000}.pptx "$decks/pictures-200.pptx"

echo
echo "== whole process: notes_extract vs unzip -p, stdout to /dev/null" \
     "(hyperfine, $rounds rounds x $runs runs each, TZ=${TZ:-unset})"
printf '%-18s %-14s %9s %9s %9s %9s\n' deck command "min ms" "median ms" "mean ms" "cpu ms"
for n in 2000 10000; do
  deck=$decks/slides-$n.pptx
  for ((r = 1; r <= rounds; r++)); do
    hyperfine -N --warmup 2 --runs "$runs" --export-json "$decks/whole-$n-$r.json" \
      -n notes_extract "$exe $deck" \
      -n unzip "unzip -p $deck 'ppt/slides/*.xml' 'ppt/notesSlides/*.xml'" >/dev/null
  done
  # min, median, mean of the pooled wall times and mean CPU (user + system), in ms.
  stats=$(jq -rs '
    def stats(name):
      [.[].results[] | select(.command == name)] as $r
      | ($r | map(.times) | add | sort) as $t
      | [$t[0], $t[($t | length) / 2 | floor], ($t | add / length),
         (($r | map((.user + .system) * (.times | length)) | add) / ($t | length))]
      | map(. * 1000);
    (stats("notes_extract") + stats("unzip")) | @tsv' "$decks"/whole-"$n"-*.json)
  read -r a_min a_med a_mean a_cpu b_min b_med b_mean b_cpu <<<"$stats"
  printf '%-18s %-14s %9.1f %9.1f %9.1f %9.1f\n' "slides-$n.pptx" notes_extract "$a_min" "$a_med" "$a_mean" "$a_cpu"
  printf '%-18s %-14s %9.1f %9.1f %9.1f %9.1f\n' "" "unzip -p" "$b_min" "$b_med" "$b_mean" "$b_cpu"
  awk -v a="$a_min" -v b="$b_min" -v c="$a_med" -v d="$b_med" -v e="$a_cpu" -v f="$b_cpu" 'BEGIN {
    printf "%-18s %-14s %9.2f %9.2f %9s %9.2f   (target: <= 1.00)\n", "", "ratio", a / b, c / d, "", e / f }'
done

if [[ "${BENCH_INSTRUCTIONS:-0}" == 1 ]] && command -v valgrind >/dev/null 2>&1; then
  echo
  echo "== instructions executed on slides-2000.pptx (callgrind)"
  deck=$decks/slides-2000.pptx
  count_instructions() {
    valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
      sed -n 's/.*I *refs: *//p' | tr -d ,
  }
  a=$(count_instructions "$exe" "$deck")
  b=$(count_instructions unzip -p "$deck" 'ppt/slides/*.xml' 'ppt/notesSlides/*.xml')
  awk -v a="$a" -v b="$b" 'BEGIN {
    printf "notes_extract %14.0f\nunzip -p      %14.0f\nratio         %14.2f\n", a, b, a / b }'
fi
