#!/usr/bin/env bash
# Installs what is missing, builds (incrementally) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)"
ctest --test-dir build --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)"
