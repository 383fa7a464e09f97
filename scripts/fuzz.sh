#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs each one.
#   scripts/fuzz.sh             each target for 600 seconds
#   scripts/fuzz.sh 60          each target for 60 seconds
#   scripts/fuzz.sh --runs N    each target for N inputs (the test command uses this)
# Seeds: the decks in tests/data for the reader, tests/fuzz/seeds for the
# writers; inputs found interesting are kept in
# build-fuzz/corpus/<target>, crashes in build-fuzz/crashes/<target>.
# Fails when a target is missing, exits non-zero or leaves a crash file.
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

failed=0
for target in fuzz_deck fuzz_write fuzz_xml; do
  exe=build-fuzz/tests/fuzz/$target
  if [[ ! -x $exe ]]; then
    echo "$target: not built ($exe is missing)" >&2
    failed=1
    continue
  fi
  corpus=build-fuzz/corpus/$target
  crashes=build-fuzz/crashes/$target
  mkdir -p "$corpus" "$crashes"
  # The decks of the end-to-end tests seed the reader; small texts seed the writers.
  seeds=tests/fuzz/seeds/$target
  [[ $target == fuzz_deck ]] && seeds=tests/data
  echo "== $target ${limit[*]}"
  # libFuzzer separates "#N" from INITED and DONE with a tab. The fuzzer's
  # own status counts, not grep's (which fails when nothing matched).
  set +e
  "$exe" "${limit[@]}" -rss_limit_mb=2048 -timeout=30 \
    -max_len=1048576 -artifact_prefix="$crashes/" -print_final_stats=1 "$corpus" "$seeds" 2>&1 |
    grep -E '^(#[0-9]+[[:space:]]+(INITED|DONE)|Done|stat::|==[0-9]+==ERROR|SUMMARY|.*deadly signal)'
  status=${PIPESTATUS[0]}
  set -e
  if [[ $status -ne 0 ]]; then
    echo "$target: exit status $status" >&2
    failed=1
  fi
  if compgen -G "$crashes/*" >/dev/null; then
    echo "$target: crashes kept in $crashes" >&2
    failed=1
  fi
done
exit "$failed"
