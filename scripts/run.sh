#!/usr/bin/env bash
# Installs what is missing, builds (incrementally) and starts the window.
# Arguments are passed on to the program (Qt's own options).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)"
exec build/notes_export/notes_export "$@"
