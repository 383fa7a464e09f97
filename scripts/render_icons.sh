#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the application icon's PNG sizes from its SVG, for menus and tools
# that do not draw SVG, and the window's option tick and list arrow
# (notes_export/icons) at one and two device pixels a pixel, since Qt draws
# style-sheet images without an SVG module. Run after changing an SVG and
# commit the PNGs; the build only installs or embeds them. Needs rsvg-convert
# (Debian: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../packaging/icons"
command -v rsvg-convert >/dev/null 2>&1 || { echo "needs rsvg-convert (apt-get install librsvg2-bin)" >&2; exit 1; }
for size in 48 64 128 256; do
  rsvg-convert --width "$size" --height "$size" --output "${size}x${size}.png" \
    com.nuvorasuite.podiary.notes_export.svg
  echo "packaging/icons/${size}x${size}.png"
done
cd ../../notes_export/icons
for name in check chevron; do
  rsvg-convert --zoom 1 --output "$name.png" "$name.svg"
  rsvg-convert --zoom 2 --output "$name@2x.png" "$name.svg"
  echo "notes_export/icons/$name.png, $name@2x.png"
done
