#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's picture of the Windows build: the packed window program (as
# the installer installs it, with only Windows' own DLLs besides its own)
# runs under Wine on a virtual X server with Qt's windows platform plugin,
# opens a deck named on its command line (as "Open with" does), exports it
# through the Windows save dialog, and the result goes to docs/window-wine.png.
#   scripts/windows/screenshot.sh PACKAGE_DIR   what scripts/windows/package.sh wrote
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 PACKAGE_DIR" >&2; exit 64; }
cd "$(dirname "$0")/../.."
here=$PWD/scripts/windows
stage=$(find "$1/stage" -mindepth 1 -maxdepth 1 -type d -name 'PodiaryNotesExport-*' -print -quit)
[[ -n $stage ]] || { echo "$0: no packed program in $1/stage" >&2; exit 1; }
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$0: needs $tool (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done
cache=$(bash "$here/build-cache.sh" --dir)
export WINEPREFIX=$cache/wine WINEDEBUG=-all

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  # The window and any dialog it left open are one process; other programs
  # in the same Wine prefix (tests running meanwhile) are left alone.
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
deck="$work/Quarterly review.pptx"
cp tests/data/pptxgenjs-generated.pptx "$deck"

display=
for n in $(seq 90 120); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=:$n; break; fi
done
[[ -n $display ]] || { echo "$0: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

"$here/wine-run.sh" --bare "$stage/notes_export.exe" "$deck" >"$work/app.out" 2>&1 &
app_pid=$!
# Wine keeps hidden X windows of its own: only a mapped one can take the focus.
window=$(timeout 120 xdotool search --sync --onlyvisible --name 'Podiary Notes Export$' | head -1)
sleep 2
# Ctrl+E: Export Notes, with Word chosen; the Windows save dialog proposes
# "Quarterly review_notes.docx" beside the deck, and Return takes it.
xdotool windowfocus --sync "$window" key ctrl+e
dialog=$(timeout 60 xdotool search --sync --onlyvisible --name '^Export Notes$' | head -1)
sleep 1
xdotool windowfocus --sync "$dialog" key Return
for _ in $(seq 300); do [[ -s "$work/Quarterly review_notes.docx" ]] && break; sleep 0.1; done
[[ -s "$work/Quarterly review_notes.docx" ]] || { echo "$0: the export wrote nothing" >&2; exit 1; }
sleep 2
import -window "$window" docs/window-wine.png
echo "docs/window-wine.png"
