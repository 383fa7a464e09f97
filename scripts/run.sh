#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds (incrementally) the window and the two
# command-line programs, no tests or benchmarks, and starts the window.
# Arguments are passed on to the program (a deck to open, Qt's own options).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc 2>/dev/null || echo 2)" \
  --target notes_export notes_extract notes_write
# Without a display Qt would abort with a page about platform plugins; the
# two command-line programs are built all the same.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "No display to open the window on: run this in a desktop session, or set QT_QPA_PLATFORM=offscreen (no window shown) or use xvfb-run." >&2
  exit 1
fi

exec build/notes_export/notes_export "$@"
