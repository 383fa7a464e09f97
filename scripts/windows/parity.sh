#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows programs under Wine against the Linux programs:
# - the slide pictures: the pages of a few PDFs (one made by Qt's PDF writer
#   with text, shapes and a photograph, and, where LibreOffice is installed,
#   its PDFs of two test decks, as a storyboard gets them) drawn by both
#   builds' page_pictures, which draws as notes_write does: the same format,
#   the same size, and the same pixels (page_pictures compare says how close);
# - deck by deck, when DECK_FOLDER is given: notes_extract's standard output
#   and exit status (line terminators aside), notes_write's .docx bytes, and
#   its .txt and .md text (the Windows files with CR LF where the Linux ones
#   have LF, and nothing else different).
#   scripts/windows/parity.sh LINUX_BUILD WINDOWS_BUILD [DECK_FOLDER]
# Every file in DECK_FOLDER but its README is tried, the ones no reader
# accepts included: both builds must refuse them alike.
set -euo pipefail
[[ $# -eq 2 || $# -eq 3 ]] || { echo "usage: $0 LINUX_BUILD WINDOWS_BUILD [DECK_FOLDER]" >&2; exit 64; }
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
decks=
[[ $# -eq 3 ]] && decks=$(cd "$3" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# picture_differences: draws the PDFs with both builds and prints one line a
# page that differs; the comparison of every page goes to $work/pictures.log.
picture_differences() {
  local pdfs=$work/pdfs pdf name out
  mkdir -p "$pdfs"
  QT_QPA_PLATFORM=offscreen "$linux/tests/pictures/page_pictures" make-pdf "$pdfs/qt-pdf-writer.pdf" \
    2> "$work/make-pdf.err" || { cat "$work/make-pdf.err" >&2; return 1; }
  local soffice
  soffice=$(command -v soffice || command -v libreoffice || true)
  if [[ -n $soffice ]]; then
    cp "$root/tests/data/libreoffice-impress.pptx" "$root/tests/data/pptxgenjs-generated.pptx" "$work/"
    "$soffice" "-env:UserInstallation=file://$work/profile" --headless --convert-to pdf --outdir "$pdfs" \
      "$work/libreoffice-impress.pptx" "$work/pptxgenjs-generated.pptx" > /dev/null 2>&1 ||
      echo "LibreOffice could not convert the test decks"
  else
    echo "(no LibreOffice: only the PDF made by Qt is compared)" >> "$work/pictures.log"
  fi
  for pdf in "$pdfs"/*.pdf; do
    name=$(basename "$pdf" .pdf)
    out=$work/pictures/$name
    "$linux/tests/pictures/page_pictures" draw "$pdf" "$out/linux" > /dev/null
    # Wine's start can fail now and then: one more try.
    "$here/wine-run.sh" "$windows/tests/pictures/page_pictures.exe" draw "$pdf" "$out/windows" > /dev/null 2>&1 ||
      "$here/wine-run.sh" "$windows/tests/pictures/page_pictures.exe" draw "$pdf" "$out/windows" > /dev/null ||
      { echo "$name.pdf: not drawn on Windows"; continue; }
    echo "$name.pdf:" >> "$work/pictures.log"
    "$linux/tests/pictures/page_pictures" compare "$out/linux" "$out/windows" | sed 's/^/  /' >> "$work/pictures.log" ||
      echo "$name.pdf: the pictures differ"
  done
}

# run_windows STDOUT STDERR PROGRAM.exe ARGS...: runs it under Wine and sets
# status_w.
run_windows() {
  local stdout=$1 stderr=$2
  shift 2
  status_w=0
  "$here/wine-run.sh" "$@" > "$stdout" 2> "$stderr" || status_w=$?
}

# extract_differences DECK OUT: runs notes_extract under Wine and prints each
# way it differs from the Linux run already in OUT/linux.
extract_differences() {
  local deck=$1 out=$2 name
  name=$(basename "$deck")
  run_windows "$out/windows/extract" "$out/windows/err" "$windows/notes_extract/notes_extract.exe" "$deck"
  [[ $status_l == "$status_w" ]] || echo "$name: notes_extract exit status $status_l on Linux, $status_w on Windows"
  sed -i 's/\r$//' "$out/windows/extract"
  cmp -s "$out/linux/extract" "$out/windows/extract" || echo "$name: notes_extract output differs"
}

# write_differences DECK OUT FORMAT: the same for notes_write in one format.
write_differences() {
  local deck=$1 out=$2 format=$3 name
  name=$(basename "$deck")
  rm -f "$out/windows/notes.$format"
  run_windows /dev/null "$out/windows/err" \
    "$windows/notes_write/notes_write.exe" --paper a4 "$deck" "$out/windows/notes.$format"
  [[ $status_l == "$status_w" ]] ||
    echo "$name: notes_write .$format exit status $status_l on Linux, $status_w on Windows:" \
         "$(tr -d '\r' < "$out/windows/err" | tail -n 1)"
  [[ -f $out/linux/notes.$format ]] || return 0
  if [[ ! -f $out/windows/notes.$format ]]; then
    echo "$name: notes_write .$format written on Linux only"
    return 0
  fi
  if [[ $format != docx ]]; then
    # Every line feed must have become CR LF: none may be left alone.
    if [[ $(tr -cd '\n' < "$out/windows/notes.$format" | wc -c) != \
          $(grep -c $'\r$' "$out/windows/notes.$format" || true) ]]; then
      echo "$name: notes_write .$format has a line feed without a carriage return on Windows"
    fi
    sed -i 's/\r$//' "$out/windows/notes.$format"
  fi
  cmp -s "$out/linux/notes.$format" "$out/windows/notes.$format" || echo "$name: notes_write .$format differs"
}

# compared WHAT OUT COMMAND...: runs a *_differences command; a difference is
# tried once more, whatever Wine printed (Wine now and then fails a start or a
# run, most under heavy load, with or without a word on standard error), and
# the retry is noted with what the first try wrote there. Only a difference
# that survives the retry is printed.
compared() {
  local what=$1 out=$2 first
  shift 2
  first=$("$@")
  [[ -z $first ]] && return 0
  {
    echo "$what: tried again after: $(tr '\n' ' ' <<< "$first")"
    tr -d '\r' < "$out/windows/err" | tail -n 3 | sed 's/^/    first try wrote: /'
  } >> "$work/retries"
  "$@"
}

compare_deck() {  # compare_deck DECK: prints one line per difference
  local deck=$1 name out
  name=$(basename "$deck")
  out=$work/$name
  mkdir -p "$out/linux" "$out/windows"
  status_l=0
  "$linux/notes_extract/notes_extract" "$deck" > "$out/linux/extract" 2>/dev/null || status_l=$?
  compared "$name: notes_extract" "$out" extract_differences "$deck" "$out"
  for format in docx txt md; do
    status_l=0
    # The paper named: by default it follows the system's locale, which Wine's
    # prefix and this machine need not share.
    "$linux/notes_write/notes_write" --paper a4 "$deck" "$out/linux/notes.$format" >/dev/null 2>&1 ||
      status_l=$?
    compared "$name: notes_write .$format" "$out" write_differences "$deck" "$out" "$format"
  done
  rm -rf "$out"
}
export -f run_windows extract_differences write_differences compared compare_deck
export linux windows here work

picture_differences > "$work/picture-differences"
cat "$work/pictures.log"
if [[ -s $work/picture-differences ]]; then
  cat "$work/picture-differences"
  pictures="the slide pictures differ"
else
  pictures="the slide pictures of $(find "$work/pictures" -name 'page-*' -path '*/linux/*' | wc -l) pages the same"
fi
if [[ -z $decks ]]; then
  echo "${pictures^} on Windows and Linux"
  [[ ! -s $work/picture-differences ]]
  exit
fi

count=$(find "$decks" -maxdepth 1 -type f ! -name 'README*' | wc -l)
[[ $count -gt 0 ]] || { echo "$0: no decks in $decks" >&2; exit 1; }
find "$decks" -maxdepth 1 -type f ! -name 'README*' -print0 | sort -z |
  xargs -0 -n 1 -P "$(nproc)" bash -c 'compare_deck "$1"' _ > "$work/differences"
[[ -s $work/retries ]] && cat "$work/retries"
if [[ -s $work/differences ]]; then
  cat "$work/differences"
  echo "$(cut -d: -f1 "$work/differences" | sort -u | wc -l) of $count decks differ between Windows and Linux;" \
       "$pictures"
  exit 1
fi
echo "$count decks: notes_extract output, .docx bytes and .txt/.md text the same on Windows and Linux;" \
     "$pictures"
[[ ! -s $work/picture-differences ]]
