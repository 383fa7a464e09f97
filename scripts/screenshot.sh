#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Takes the README's pictures of the window: starts the real notes_export
# under a virtual X server (Xvfb), drives it with xdotool the way a user
# would (Browse, the file dialogs, Export, the notes preview, dragging a deck
# from another window), and captures the window with ImageMagick's import
# into docs/. Last it starts the window again under a dark GTK desktop theme
# (Qt's gtk3 platform theme with Adwaita:dark), which must not recolour it.
#   scripts/screenshot.sh            build in build/ (BUILD_DIR overrides)
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)
build=${BUILD_DIR:-build}

# Tools: the build's own, plus the virtual display and the X utilities.
scripts/setup.sh
tools=(xvfb xdotool imagemagick x11-utils qt6-gtk-platformtheme)
missing=()
for p in "${tools[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel 2 --target notes_export drag_source screenshot_decks

work=$(mktemp -d)
xvfb_pid=
app_pid=
source_pid=
cleanup() {
  [[ -n "$source_pid" ]] && kill "$source_pid" 2>/dev/null || true
  [[ -n "$app_pid" ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A real deck under a friendly name, and a file that only pretends to be one.
deck="$work/Quarterly review.pptx"
broken="$work/Handout draft.pptx"
cp tests/data/pptxgenjs-generated.pptx "$deck"
printf 'not a presentation\n' >"$broken"
# A deck whose name is wider than the header, and one that is replaced by a
# password-protected file (an OLE compound file) after it was loaded.
long_deck="$work/Q3 2025 All-Hands Meeting with Hiring Plan, Budget and Product Roadmap.pptx"
locked="$work/Board pack.pptx"
cp "$deck" "$long_deck"
cp "$deck" "$locked"
# A deck of narration for the preview (a hidden slide, slides without notes),
# and one without a word of notes for the warning banner.
"$repo/$build/tests/export/screenshot_decks" "$work"
story="$work/Product launch.pptx"
silent="$work/Team offsite.pptx"
damaged="$work/Field recording.pptx"
course="$work/Onboarding course"

# The first free display number.
display=
for n in $(seq 90 120); do
  if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then display=:$n; break; fi
done
[[ -n "$display" ]] || { echo "no free X display number" >&2; exit 1; }
# A screen of 1024 lines: a course with a long banner is taller than 800.
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$repo/$build/notes_export/notes_export" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^Podiary Notes Export v' | head -1)

shot() {  # shot NAME: the window as it is now, into docs/NAME.png
  sleep 0.5
  import -window "$window" "docs/$1.png"
  echo "docs/$1.png"
}

shot_with_popup() {  # shot_with_popup NAME: the screen where the window is, so an
  # open list (a window of its own) shows over it
  sleep 0.5
  local x y w h
  eval "$(xdotool getwindowgeometry --shell "$window" |
    sed -n 's/^X=/x=/p; s/^Y=/y=/p; s/^WIDTH=/w=/p; s/^HEIGHT=/h=/p')"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "docs/$1.png"
  echo "docs/$1.png"
}

click() {  # click X Y: a left click at window coordinates; the pointer then
  # leaves the window, so no button is caught in its hover look
  xdotool mousemove --window "$window" "$1" "$2" click 1
  xdotool mousemove 1100 700
}

answer_dialog() {  # answer_dialog TITLE PATH: types PATH into a file dialog and accepts
  local dialog
  dialog=$(timeout 20 xdotool search --sync --name "^$1\$" | head -1)
  sleep 0.3
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 10 "$2"
  xdotool key Return
  for _ in $(seq 100); do xdotool search --name "^$1\$" >/dev/null 2>&1 || return 0; sleep 0.1; done
  echo "the dialog $1 did not close" >&2
  exit 1
}

wait_for_log() {  # wait_for_log TEXT: until the program's standard output holds TEXT
  for _ in $(seq 100); do grep -qF "$1" "$work/app.out" && return 0; sleep 0.1; done
  echo "the program never logged: $1" >&2
  exit 1
}

# Positions in the window, fixed by its layout while no banner shows: the
# Browse button at the right end of the header, Preview beside it, the export
# button across the card. A wrong position shows as a dialog that never opens.
browse_at=(514 38)
preview_at=(400 38)
export_at=(300 445)
word_at=(68 190)  # the Word Document indicator
radio_at=(330 190)  # the Plain Text indicator, beside it
reading_time_at=(56 320)  # the Reading time check box
hidden_at=(200 354)  # the Hidden slides choice
layout_at=(200 390)  # the Layout choice
# With the hint under the Layout choice ("Slide pictures need LibreOffice").
export_under_hint_at=(300 469)

drag_over_window() {  # drag_over_window FILE: presses on the drag source and hovers over the header
  "$repo/$build/tests/export/drag_source" "$1" >/dev/null 2>&1 &
  source_pid=$!
  local source
  source=$(timeout 20 xdotool search --sync --name '^Drag source$' | head -1)
  xdotool windowmove --sync "$source" 700 100
  xdotool mousemove --window "$source" 40 30 mousedown 1
  for x in 690 640 580 520 460 400 340 300; do xdotool mousemove "$x" 200; sleep 0.1; done
  xdotool mousemove 300 30
}

release_drag() {  # release_drag: drops what drag_over_window holds, then closes the source
  xdotool mouseup 1
  sleep 0.5
  kill "$source_pid"
  wait "$source_pid" 2>/dev/null || true
  source_pid=
}

shot window-idle

# The real deck, through Browse, exported as a Word document: the banner
# counts every slide written, and focus waits on its Open button.
click "${browse_at[@]}"
answer_dialog "Select PowerPoint File" "$deck"
wait_for_log "Extracted notes from"
shot window-deck
# With reading times, and hidden slides marked: the choice list open on Mark.
click "${reading_time_at[@]}"
click "${hidden_at[@]}"
sleep 0.3
xdotool key Down
shot_with_popup window-options
xdotool key Return
click "${export_at[@]}"
answer_dialog "Export Notes" "$work/Quarterly review_notes.docx"
for _ in $(seq 100); do [[ -s "$work/Quarterly review_notes.docx" ]] && break; sleep 0.1; done
wait_for_log "[notes_write]"
# Without a window manager nothing gives the window back the keyboard after
# the dialog; a desktop would, showing where focus went.
xdotool windowfocus --sync "$window"
shot window-success

# The notes before the export: a deck of narration in the preview, the second
# slide chosen with the arrow key.
click "${browse_at[@]}"
answer_dialog "Select PowerPoint File" "$story"
sleep 0.5
click "${preview_at[@]}"
preview=$(timeout 20 xdotool search --sync --name 'Notes Preview$' | head -1)
xdotool windowsize --sync "$preview" 760 520
sleep 0.3
xdotool windowfocus --sync "$preview" key Down
sleep 0.5
import -window "$preview" docs/window-preview.png
echo docs/window-preview.png
xdotool windowfocus --sync "$preview" key Escape
sleep 0.3
xdotool windowfocus --sync "$window"

# A deck without a word of notes, exported: written, but no green tick.
click "${browse_at[@]}"
answer_dialog "Select PowerPoint File" "$silent"
sleep 0.5
click "${export_at[@]}"
answer_dialog "Export Notes" "$work/Team offsite_notes.docx"
for _ in $(seq 100); do [[ -s "$work/Team offsite_notes.docx" ]] && break; sleep 0.1; done
xdotool windowfocus --sync "$window"
shot window-warning

# A deck two of whose notes pages are damaged, exported: written, the lost
# notes marked in the script, and the banner says how many slides.
click "${browse_at[@]}"
answer_dialog "Select PowerPoint File" "$damaged"
sleep 0.5
click "${export_at[@]}"
answer_dialog "Export Notes" "$work/Field recording_notes.docx"
for _ in $(seq 100); do [[ -s "$work/Field recording_notes.docx" ]] && break; sleep 0.1; done
xdotool windowfocus --sync "$window"
shot window-damaged

# A file that only pretends to be a deck (it holds plain text), dragged in
# from another window over the loaded deck: the highlight, then the drop
# refused: the loaded deck stays, and the banner and the status bar say why.
drag_over_window "$broken"
shot window-drop
release_drag
wait_for_log "extract_notes failed"
xdotool mousemove 1100 700
shot window-unreadable

# A deck rewritten as a password-protected file while the save dialog is
# open: the window reads it again (the header says it cannot be read) and the
# export fails with the reader's longest reason, at the default size and at
# the minimum size.
click "${browse_at[@]}"
answer_dialog "Select PowerPoint File" "$locked"
sleep 0.5
click "${export_at[@]}"
{ printf '\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1'; head -c 504 /dev/zero; } >"$locked"
answer_dialog "Export Notes" "$work/Board pack_notes.docx"
wait_for_log "[notes_export] Export failed"
shot window-error
# Xvfb runs no window manager, so nothing holds the window to its minimum
# size; ask for the minimum the window sets (it grows to fit the banner), as a
# window manager would give it.
read -r min_w min_h < <(xprop -id "$window" WM_NORMAL_HINTS |
  sed -n 's/.*minimum size: \([0-9]*\) by \([0-9]*\).*/\1 \2/p')
xdotool windowsize --sync "$window" "$min_w" "$min_h"
shot window-error-min
xdotool windowsize --sync "$window" 600 560

# A name wider than the header, elided in the middle; then the keyboard: a
# click on the Plain Text indicator focuses it, Down moves focus and choice to
# Markdown.
click "${browse_at[@]}"
answer_dialog "Select PowerPoint File" "$long_deck"
sleep 0.5
shot window-long-name
click "${radio_at[@]}"
xdotool key Down
shot window-focus

# A course: a folder of modules dragged in, listed in the header in the order
# of their numbers, the file that is no deck listed with its reason; then
# exported to a folder (Ctrl+E, the export button having moved down), a
# script per deck, and the banner names the deck that could not be read.
drag_over_window "$course"
shot window-course-drop
release_drag
sleep 1
xdotool mousemove 1100 700
shot window-course
mkdir -p "$work/Course scripts"
xdotool windowfocus --sync "$window" key ctrl+e
answer_dialog "Export Notes to a Folder" "$work/Course scripts"
for _ in $(seq 100); do [[ $(ls "$work/Course scripts" | wc -l) -ge 4 ]] && break; sleep 0.1; done
sleep 1
xdotool windowfocus --sync "$window"
shot window-course-export
# The course in the preview: each deck's name above its slides.
click "${preview_at[@]}"
preview=$(timeout 20 xdotool search --sync --name 'Notes Preview$' | head -1)
xdotool windowsize --sync "$preview" 760 520
sleep 0.5
import -window "$preview" docs/window-course-preview.png
echo docs/window-course-preview.png
xdotool windowfocus --sync "$preview" key Escape
sleep 0.3
xdotool windowfocus --sync "$window"

# A storyboard: the deck again, the Word document and Layout: Storyboard;
# while LibreOffice draws the slides the status says so and Cancel stands
# beside the export button; then the banner.
click "${browse_at[@]}"
answer_dialog "Select PowerPoint File" "$deck"
sleep 0.5
click "${word_at[@]}"
click "${layout_at[@]}"
sleep 0.3
xdotool key Down Return
click "${export_at[@]}"
answer_dialog "Export Notes" "$work/Quarterly review_storyboard.docx"
wait_for_log "Drawing the slides with LibreOffice"
shot window-storyboard-drawing
for _ in $(seq 1200); do [[ -s "$work/Quarterly review_storyboard.docx" ]] && break; sleep 0.1; done
sleep 1
xdotool windowfocus --sync "$window"
shot window-storyboard

# Where LibreOffice is not found: the hint under the choice, and the
# storyboard written with each slide's text, the banner saying why.
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
mkdir -p "$work/no-office"
PODIARY_LIBREOFFICE_PATH="$work/no-office" QT_QPA_PLATFORM=xcb \
  "$repo/$build/notes_export/notes_export" "$deck" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name 'Podiary Notes Export' | head -1)
wait_for_log "Extracted notes from"
click "${layout_at[@]}"
sleep 0.3
xdotool key Down Return
click "${export_under_hint_at[@]}"
answer_dialog "Export Notes" "$work/Quarterly review_text.docx"
for _ in $(seq 100); do [[ -s "$work/Quarterly review_text.docx" ]] && break; sleep 0.1; done
sleep 0.5
xdotool windowfocus --sync "$window"
shot window-storyboard-text

# The same window under a dark desktop theme keeps its own colours: the
# unselected format indicators stay light rings, not dark discs.
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
  "$repo/$build/notes_export/notes_export" "$story" >"$work/app.out" 2>"$work/app.err" &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name 'Podiary Notes Export' | head -1)
wait_for_log "Extracted notes from"
shot window-dark-desktop

# The window in the user's language, taken from the environment as a desktop
# sets it: German, then Arabic, laid out right to left, each with a deck read.
for language in de_DE ar_EG; do
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$language.UTF-8" QT_QPA_PLATFORM=xcb \
    "$repo/$build/notes_export/notes_export" "$story" >"$work/app.out" 2>"$work/app.err" &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --name 'Podiary Notes Export' | head -1)
  wait_for_log "Extracted notes from"
  shot "window-${language%_*}"
done
