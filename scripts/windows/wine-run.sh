#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, quietly and without a display, in the
# Wine prefix of the Windows cache (scripts/windows/build-cache.sh), so the
# user's own ~/.wine is never touched. CTest runs the cross-built tests through
# it (CMAKE_CROSSCOMPILING_EMULATOR).
#   wine-run.sh PROGRAM.exe ARGS...          Qt's, the libraries' and MinGW's DLLs on the path
#   wine-run.sh --bare PROGRAM.exe ARGS...   only what Windows itself has, as on a user's machine
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=$(bash "$here/build-cache.sh" --dir)
bare=0
if [[ ${1:-} == --bare ]]; then
  bare=1
  shift
fi
# Wine turns this machine's file names and arguments into Windows' UTF-16 by
# the locale's character set: UTF-8, or "Präsentation.pptx" would not be found.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8
export WINEPREFIX=$cache/wine
export WINEDEBUG=-all
# No Mono or Gecko (Wine would offer to download them on the first start), and
# no menu builder: it would copy Start-menu entries and file associations made
# inside Wine into this machine's own desktop menus and MIME database.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# Without a Windows console (and Wine gives none to a program whose output is
# a pipe), Qt sends its warnings and Qt Test its whole log to the debugger
# channel, which nobody reads here: standard error and output instead.
export QT_FORCE_STDERR_LOGGING=1
# Under Wine, a program whose worker thread matched a QRegularExpression
# (compiled by PCRE2's JIT, with a stack kept per thread) hangs as it exits,
# after its work is done; without the JIT it exits.
export QT_ENABLE_REGEXP_JIT=0
# Wine keeps this machine's QT_* variables from Windows programs (they are
# meant for the Linux Qt) and hands them WINEQT_* ones as QT_*: so a test's
# QT_QPA_PLATFORM=offscreen reaches it.
for name in $(compgen -e); do
  [[ $name == QT_* ]] && export "WINE$name=${!name}"
done
if [[ $bare -eq 0 ]]; then
  gcc_dll_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
  export WINEPATH="Z:$cache/prefix/bin;Z:$gcc_dll_dir;Z:/usr/x86_64-w64-mingw32/lib"
else
  unset WINEPATH
fi
exec wine "$@"
