#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates the real decks in tests/data that the notes_extract driver tests
# run on. Run it by hand after changing a deck's source; the tests never run it,
# they use the committed decks.
#
# Needs:
#   - LibreOffice Impress (soffice; Debian: libreoffice-impress-nogui), used
#     headless with a throw-away profile, so an open LibreOffice is not disturbed;
#   - Node.js and npm (Debian: nodejs, npm); `npm ci` in scripts/decks installs
#     pptxgenjs and jszip at the versions in package-lock.json.
#
# With the same LibreOffice (7.4 here) and package-lock.json the bytes repeat;
# another LibreOffice may write other XML, so run test_extract_driver after a
# regeneration.
#
# What it writes (every deck with fixed dates and field ids):
#   libreoffice-impress.pptx      scripts/decks/libreoffice-impress.fodp via Impress
#   pptxgenjs-generated.pptx      written by pptxgenjs (scripts/decks/make_decks.js)
#   Präsentation – ü 日本.pptx    pptxgenjs, a file name that is not ASCII
#   reordered-slides.pptx         scripts/decks/reordered-slides.fodp via Impress,
#                                 then slides reordered and notes parts renumbered
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
decks="$root/scripts/decks"
out="$root/tests/data"

command -v soffice >/dev/null || { echo "soffice (LibreOffice Impress) is needed" >&2; exit 1; }
command -v npm >/dev/null || { echo "node and npm are needed" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$decks" && npm ci --no-audit --no-fund --silent)

impress_to_pptx() {
  # $1: source .fodp; the .pptx lands in $work under the same stem.
  soffice -env:UserInstallation="file://$work/profile" --headless \
    --convert-to pptx --outdir "$work" "$1" >/dev/null 2>&1
  local converted="$work/$(basename "${1%.fodp}").pptx"
  [[ -s "$converted" ]] || { echo "LibreOffice did not convert $1" >&2; exit 1; }
  echo "$converted"
}

mkdir -p "$out"

deck="$(impress_to_pptx "$decks/libreoffice-impress.fodp")"
node "$decks/make_decks.js" normalize "$deck"
cp "$deck" "$out/libreoffice-impress.pptx"

deck="$(impress_to_pptx "$decks/reordered-slides.fodp")"
node "$decks/make_decks.js" reorder "$deck" "$out/reordered-slides.pptx"

node "$decks/make_decks.js" generate "$out"

ls -l "$out"/*.pptx
