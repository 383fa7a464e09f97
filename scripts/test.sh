#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds (incrementally) and runs every test:
#   1. the normal build and its tests;
#   2. each libFuzzer target for a short, fixed number of inputs;
#   3. every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Every phase runs even when an earlier one failed; the end shows one line per
# phase, and the exit status is 1 when any phase failed.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc 2>/dev/null || echo 2)
scripts/setup.sh --tests --fuzz || exit

build_and_test() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null &&
    cmake --build build --parallel "$jobs" &&
    ctest --test-dir build --output-on-failure --parallel "$jobs"
}

fuzz_runs() {
  scripts/fuzz.sh --runs 2000
}

sanitizers() {
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNOTES_SANITIZE=ON \
    -DNOTES_BUILD_BENCH=OFF >/dev/null &&
    cmake --build build-sanitize --parallel "$jobs" &&
    ASAN_OPTIONS=abort_on_error=0:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
}

source scripts/phases.sh

phase "build and test" build_and_test
phase "fuzz targets, fixed number of inputs" fuzz_runs
phase "sanitizers: address, undefined behaviour" sanitizers

summary
