#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs a build into a temporary folder (DESTDIR, prefix /usr) and builds
# its Debian package, then checks both the way a user gets them:
#   - exactly the expected files: three programs, desktop entry, icons,
#     AppStream metadata, manual pages, copyright and changelog (no tests,
#     benchmarks or libraries);
#   - desktop-file-validate and appstreamcli validate without a complaint;
#   - the desktop entry loads as GLib-based menus and file managers load it
#     (GLib refuses an entry whose TryExec names no program on PATH, which
#     desktop-file-validate lets pass), and launched with a file it starts
#     the installed window on that file;
#   - name and version in the desktop entry and the AppStream data are the
#     window's APP_NAME and APP_VERSION;
#   - the installed programs run from the install prefix, without the build
#     tree, and print the expected notes of a generated deck;
#   - the .deb installs the same files under /usr, has no maintainer scripts
#     (so removing it removes everything it installed) and its Depends line
#     names Qt, libzip and pugixml as dpkg-shlibdeps found them;
#   - lintian reports no error and no warning on the .deb.
# Exit status 0 when all holds, 1 when something does not, 77 (skipped) on a
# system without dpkg.
#
# usage: check_install.sh --build DIR --config CONFIG --deck-writer EXE --constants HEADER
set -euo pipefail

build="" config="" deck_writer="" constants=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --config) config=$2; shift 2 ;;
    --deck-writer) deck_writer=$2; shift 2 ;;
    --constants) constants=$2; shift 2 ;;
    *) echo "usage: $0 --build DIR --config CONFIG --deck-writer EXE --constants HEADER" >&2; exit 64 ;;
  esac
done
[[ -n "$build" && -n "$deck_writer" && -n "$constants" ]] || { echo "missing arguments" >&2; exit 64; }
install_config=() cpack_config=()
if [[ -n "$config" ]]; then
  install_config=(--config "$config")
  cpack_config=(-C "$config")
fi

if ! command -v dpkg-deb >/dev/null 2>&1; then
  echo "SKIP: no dpkg-deb here; the install check needs a Debian or Ubuntu system"
  exit 77
fi
missing=()
# CPack's DEB generator itself needs file and dpkg-shlibdeps.
for tool_package in desktop-file-validate:desktop-file-utils appstreamcli:appstream \
                    dpkg-shlibdeps:dpkg-dev file:file readelf:binutils cpack:cmake \
                    lintian:lintian help2man:help2man; do
  command -v "${tool_package%%:*}" >/dev/null 2>&1 || missing+=("${tool_package#*:}")
done
# The system's Python, where Debian installs the GLib bindings.
python=/usr/bin/python3
[[ -x "$python" ]] || python=python3
"$python" -c 'import gi; gi.require_version("Gio", "2.0"); from gi.repository import Gio' >/dev/null 2>&1 \
  || missing+=(python3-gi gir1.2-glib-2.0)
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "FAIL: missing packages: ${missing[*]} (scripts/setup.sh --tests installs them)" >&2
  exit 1
fi

tmp=$(mktemp -d "${TMPDIR:-/tmp}/notes-install.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

app_id=com.nuvorasuite.podiary.notes_export
app_name=$(sed -n 's/.*APP_NAME = "\([^"]*\)".*/\1/p' "$constants")
app_version=$(sed -n 's/.*APP_VERSION = "\(v[0-9.]*\)".*/\1/p' "$constants")
[[ -n "$app_name" && -n "$app_version" ]] || { echo "FAIL: no APP_NAME or APP_VERSION in $constants" >&2; exit 1; }

expected_files() {
  LC_ALL=C sort <<EOF
usr/bin/notes_export
usr/bin/notes_extract
usr/bin/notes_write
usr/share/applications/$app_id.desktop
usr/share/icons/hicolor/48x48/apps/$app_id.png
usr/share/icons/hicolor/64x64/apps/$app_id.png
usr/share/icons/hicolor/128x128/apps/$app_id.png
usr/share/icons/hicolor/256x256/apps/$app_id.png
usr/share/icons/hicolor/scalable/apps/$app_id.svg
usr/share/doc/podiary-notes-export/changelog.gz
usr/share/doc/podiary-notes-export/copyright
usr/share/man/man1/notes_export.1.gz
usr/share/man/man1/notes_extract.1.gz
usr/share/man/man1/notes_write.1.gz
usr/share/metainfo/$app_id.metainfo.xml
EOF
}

echo "== cmake --install into DESTDIR, prefix /usr"
root="$tmp/root"
if ! DESTDIR="$root" cmake --install "$build" "${install_config[@]}" --prefix /usr >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi
if ! diff -u <(expected_files) <(cd "$root" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort); then
  fail "installed files differ from the expected list (- expected, + installed)"
fi

echo "== installed programs"
for program in notes_export notes_extract notes_write; do
  exe="$root/usr/bin/$program"
  [[ -x "$exe" ]] || { fail "$program is not executable"; continue; }
  # A run path left from the build would make the program load the build
  # tree's libraries, or none once the build tree is gone.
  if readelf -d "$exe" | grep -E '\((RPATH|RUNPATH)\)'; then
    fail "$program keeps a run path"
  fi
  if env -u LD_LIBRARY_PATH ldd "$exe" | grep 'not found'; then
    fail "$program needs libraries that are not installed"
  fi
done

# Each PNG holds the size its folder names (width and height from the IHDR chunk).
for size in 48 64 128 256; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  [[ -f "$png" ]] || continue
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(( (w0 << 24) | (w1 << 16) | (w2 << 8) | w3 ))
  height=$(( (h0 << 24) | (h1 << 16) | (h2 << 8) | h3 ))
  [[ "$width" == "$size" && "$height" == "$size" ]] || fail "$size x $size icon is $width x $height"
done

echo "== desktop-file-validate"
desktop="$root/usr/share/applications/$app_id.desktop"
if ! desktop-file-validate "$desktop" >"$tmp/desktop.log" 2>&1 || [[ -s "$tmp/desktop.log" ]]; then
  cat "$tmp/desktop.log" >&2
  fail "desktop-file-validate complains about $app_id.desktop"
else
  echo "clean"
fi

echo "== the desktop entry as a GLib desktop loads and launches it"
# The installed programs first on PATH, as after installing the package; the
# window without a display. A file that is no deck makes the window log its
# path, which shows that the entry handed the file on.
printf 'no zip archive' >"$tmp/not a deck.pptx"
if env -u LD_LIBRARY_PATH PATH="$root/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen \
     "$python" "$(dirname "$0")/load_desktop_entry.py" "$desktop" "$tmp/not a deck.pptx" \
     "[notes_export] extract_notes failed for $tmp/not a deck.pptx"; then
  echo "loaded and launched"
else
  fail "GLib does not load or launch $app_id.desktop"
fi

echo "== appstreamcli validate --no-net"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate rejects $app_id.metainfo.xml"
# The tree check also matches the metadata with the desktop entry it launches.
appstreamcli validate-tree --no-net "$root/usr" >"$tmp/tree.log" 2>&1 \
  || { cat "$tmp/tree.log" >&2; fail "appstreamcli validate-tree rejects the install tree"; }

echo "== name $app_name, version $app_version"
grep -qxF "Name=$app_name" "$desktop" || fail "desktop entry: Name is not $app_name"
grep -qxF "X-AppVersion=$app_version" "$desktop" || fail "desktop entry: X-AppVersion is not $app_version"
grep -qxF "Icon=$app_id" "$desktop" || fail "desktop entry: Icon is not $app_id"
grep -qF "<name>$app_name</name>" "$metainfo" || fail "AppStream data: name is not $app_name"
grep -qF "<release version=\"${app_version#v}\"" "$metainfo" \
  || fail "AppStream data: no release ${app_version#v}"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
  || fail "AppStream data: does not launch $app_id.desktop"

echo "== manual pages, copyright, changelog"
# Each command-line page is built from the program's --help and --version:
# the switches and the version are there.
for program in notes_extract notes_write; do
  page="$root/usr/share/man/man1/$program.1.gz"
  [[ -f "$page" ]] || continue
  text=$(gzip -dc "$page")
  grep -qxF ".B $program" <<<"$text" || fail "$program.1 has no synopsis for $program"
  grep -qF '\fB\-\-version\fR' <<<"$text" || fail "$program.1 does not list --version"
  grep -qF "\"$program ${app_version#v}\"" <<<"$text" || fail "$program.1 does not name version ${app_version#v}"
done
doc="$root/usr/share/doc/podiary-notes-export"
if [[ -f "$doc/changelog.gz" ]]; then
  head=$(gzip -dc "$doc/changelog.gz" | head -n 1)
  [[ "$head" == "podiary-notes-export (${app_version#v}) "* ]] \
    || fail "changelog.gz does not start with version ${app_version#v}: $head"
fi
if [[ -f "$doc/copyright" ]]; then
  head -n 1 "$doc/copyright" | grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
    || fail "copyright is not in the machine-readable format"
fi

echo "== installed notes_extract and notes_write on a generated deck"
"$deck_writer" "$tmp/deck.pptx"
status=0
(cd "$tmp" && env -u LD_LIBRARY_PATH "$root/usr/bin/notes_extract" deck.pptx) \
  >"$tmp/extract.out" 2>"$tmp/extract.err" || status=$?
[[ $status -eq 0 ]] || fail "notes_extract exit status $status"
[[ -s "$tmp/extract.err" ]] && { cat "$tmp/extract.err" >&2; fail "notes_extract wrote to standard error"; }
diff -u - "$tmp/extract.out" <<'EOF' || fail "notes_extract output (- expected, + printed)"
[notes_extract] Extracting notes from 3 slides...
[notes_extract]   Slide 1: 18 chars
[notes_extract]   Slide 2: 22 chars
[notes_extract]   Slide 3: (no notes)
[notes_extract] Extracted notes from 2 of 3 slides
Slide 1: Überblick — 18 chars
Slide 2: (untitled) — 22 chars
Slide 3: Questions — 0 chars
EOF
status=0
(cd "$tmp" && env -u LD_LIBRARY_PATH "$root/usr/bin/notes_write" deck.pptx notes.md) \
  >"$tmp/write.out" 2>"$tmp/write.err" || status=$?
[[ $status -eq 0 ]] || { cat "$tmp/write.err" >&2; fail "notes_write exit status $status"; }
grep -qxF "Created: notes.md" "$tmp/write.out" || fail "notes_write did not end with Created: notes.md"
diff -u - "$tmp/notes.md" <<'EOF' || fail "notes.md written by notes_write (- expected, + written)"
# Speaker Notes

## Slide 1: Überblick

Grüße an alle — 日本

---

## Slide 2

First line

Second line

---

## Slide 3: Questions

*[No notes]*

---
EOF

echo "== cpack -G DEB"
if ! cpack -G DEB --config "$build/CPackConfig.cmake" "${cpack_config[@]}" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  fail "cpack -G DEB"
else
  debs=("$tmp"/pkg/*.deb)
  deb=${debs[0]}
  [[ ${#debs[@]} -eq 1 && -f "$deb" ]] || fail "cpack made ${#debs[@]} .deb files"
  echo "$(basename "$deb")"
  package=$(dpkg-deb --field "$deb" Package)
  version=$(dpkg-deb --field "$deb" Version)
  depends=$(dpkg-deb --field "$deb" Depends)
  echo "Depends: $depends"
  [[ "$package" == podiary-notes-export ]] || fail "package name is $package"
  [[ "$version" == "${app_version#v}" ]] || fail "package version is $version, not ${app_version#v}"
  # Found by dpkg-shlibdeps in the binaries, except the platform plugins that
  # Qt loads at run time.
  for dependency in libqt6core6 libqt6gui6 libqt6widgets6 'libzip[0-9]+' 'libpugixml[0-9a-z]*' qt6-qpa-plugins; do
    grep -qE "(^|, )$dependency( |,|$)" <<<"$depends" || fail "Depends names no $dependency"
  done
  suggests=$(dpkg-deb --field "$deb" Suggests)
  grep -qE "(^|, )libreoffice-impress( |,|$)" <<<"$suggests" || fail "Suggests names no libreoffice-impress: $suggests"
  # The same files as cmake --install, all under /usr.
  if ! diff -u <(expected_files) \
       <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | LC_ALL=C sort); then
    fail "files in the .deb differ from the expected list (- expected, + packaged)"
  fi
  # Without maintainer scripts nothing is made at install time that dpkg
  # would not remove again.
  control=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | LC_ALL=C sort | tr '\n' ' ')
  [[ "$control" == "control md5sums " ]] || fail "control archive holds more than control and md5sums: $control"

  echo "== lintian"
  # Errors and warnings fail it; information tags are not shown by default.
  status=0
  lintian --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1 || status=$?
  cat "$tmp/lintian.log"
  if [[ $status -eq 0 ]]; then
    echo "clean"
  else
    fail "lintian (exit status $status) on $(basename "$deb")"
  fi
fi

if [[ $failures -gt 0 ]]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install tree and .deb: all checks passed"
