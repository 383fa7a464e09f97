#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the application icon's PNG sizes from its SVG, for menus and tools
# that do not draw SVG; the Windows icon file (16 to 256 pixels) that the
# window program, its Start-menu entry and the installer show; and the window's
# option tick and list arrow (notes_export/icons) at one and two device pixels
# a pixel, since Qt draws style-sheet images without an SVG module. Run after
# changing an SVG and commit the results; the build only installs or embeds
# them. Needs rsvg-convert and icotool (Debian: librsvg2-bin, icoutils).
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
for tool in rsvg-convert icotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "needs $tool (apt-get install librsvg2-bin icoutils)" >&2; exit 1; }
done
svg=com.nuvorasuite.podiary.notes_export.svg
for size in 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "${size}x${size}.png" "$svg"
  echo "packaging/icons/${size}x${size}.png"
done
small=$(mktemp -d)
trap 'rm -rf "$small"' EXIT
for size in 16 24 32; do
  rsvg-convert --width "$size" --height "$size" --output "$small/$size.png" "$svg"
done
# The 256-pixel image stays PNG inside the .ico (as Windows Vista and later
# read it); the smaller ones become bitmaps, which every version reads.
icotool --create --output notes_export.ico "$small"/16.png "$small"/24.png "$small"/32.png \
  48x48.png 64x64.png --raw=256x256.png
echo "packaging/icons/notes_export.ico"
cd ../../notes_export/icons
for name in check chevron; do
  rsvg-convert --zoom 1 --output "$name.png" "$name.svg"
  rsvg-convert --zoom 2 --output "$name@2x.png" "$name.svg"
  echo "notes_export/icons/$name.png, $name@2x.png"
done
