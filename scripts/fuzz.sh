#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one.
#   scripts/fuzz.sh             each target for 600 seconds
#   scripts/fuzz.sh 60          each target for 60 seconds
#   scripts/fuzz.sh --runs N    each target for N inputs (the test command uses this)
# Seeds: the decks in tests/data for the reader, tests/fuzz/seeds for the
# writers; inputs found interesting are kept in
# build-fuzz/corpus/<target>, crashes in build-fuzz/crashes/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=(-max_total_time="${1:-600}")
if [[ "${1:-}" == "--runs" ]]; then
  limit=(-runs="${2:?number of runs}" -seed=1)
fi
scripts/setup.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DNOTES_FUZZ=ON -DNOTES_BUILD_GUI=OFF -DNOTES_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --parallel "$(nproc 2>/dev/null || echo 2)"

for target in fuzz_deck fuzz_write fuzz_xml; do
  [[ -x build-fuzz/tests/fuzz/$target ]] || continue
  corpus=build-fuzz/corpus/$target
  crashes=build-fuzz/crashes/$target
  mkdir -p "$corpus" "$crashes"
  # The decks of the end-to-end tests seed the reader; small texts seed the writers.
  seeds=tests/fuzz/seeds/$target
  [[ $target == fuzz_deck ]] && seeds=tests/data
  echo "== $target ${limit[*]}"
  build-fuzz/tests/fuzz/$target "${limit[@]}" -rss_limit_mb=2048 -timeout=30 \
    -max_len=1048576 -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" "$seeds" 2>&1 |
    grep -E '^(#[0-9]+ +(INITED|DONE)|Done|stat::|==[0-9]+==ERROR|SUMMARY|.*deadly signal)' || true
  if compgen -G "$crashes/*" >/dev/null; then
    echo "$target: crashes kept in $crashes" >&2
    exit 1
  fi
done
