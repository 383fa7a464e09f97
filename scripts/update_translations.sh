#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Brings the window's translations (notes_export/translations/*.ts) in line
# with its sources, by Qt's lupdate: a text new in a tr() gets an entry marked
# unfinished, to be translated; an entry whose text the sources no longer have
# is dropped. Translations already written are kept.
#   scripts/update_translations.sh         every .ts file
#   scripts/update_translations.sh it pt   also starts notes_export_it.ts and
#                                          notes_export_pt.ts (new languages)
# The test translations_up_to_date fails until this has been run after a change
# of the window's texts, and test_translations until every entry is translated.
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=${LUPDATE:-}
if [[ -z $lupdate ]]; then
  for candidate in lupdate-qt6 /usr/lib/qt6/bin/lupdate lupdate; do
    if command -v "$candidate" >/dev/null 2>&1; then lupdate=$candidate; break; fi
  done
fi
[[ -n $lupdate ]] || { echo "lupdate not found: run scripts/setup.sh (or set LUPDATE)" >&2; exit 1; }

dir=notes_export/translations
options=(-locations none -no-ui-lines -no-obsolete -source-language en)
for language in "$@"; do
  if [[ ! $language =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]]; then
    echo "not a language code: $language (write it as de, pt_BR ...)" >&2
    exit 64
  fi
  ts=$dir/notes_export_$language.ts
  if [[ ! -f $ts ]]; then
    "$lupdate" "${options[@]}" -target-language "$language" notes_export -ts "$ts"
    echo "Started $ts: add it to TS_FILES in notes_export/CMakeLists.txt and translate it."
  fi
done
# English is the sources' language: its file holds only the plural forms of
# the texts counted by %n ("%n slide(s)": "1 slide", "2 slides").
"$lupdate" "${options[@]}" -pluralonly -target-language en notes_export -ts "$dir"/notes_export_en.ts
others=()
for ts in "$dir"/notes_export_*.ts; do
  [[ $ts == */notes_export_en.ts ]] || others+=("$ts")
done
"$lupdate" "${options[@]}" notes_export -ts "${others[@]}"
