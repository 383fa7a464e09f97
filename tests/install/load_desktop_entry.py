# SPDX-License-Identifier: MIT
"""Loads a desktop entry the way GLib-based menus and file managers do, and
launches it with one file, as "Open With" would.

usage: load_desktop_entry.py ENTRY FILE EXPECTED

The entry must load (GLib refuses one whose TryExec names no program on
PATH); launched with FILE, the program must write a line holding EXPECTED to
standard output within 20 seconds. The program is then stopped. Exit status 0
when both hold, 1 otherwise (the reason on standard error).
"""
import os
import signal
import sys
import time

import gi

gi.require_version("Gio", "2.0")
from gi.repository import Gio, GLib  # noqa: E402


def main():
    entry_path, file_path, expected = sys.argv[1:4]
    try:
        entry = Gio.DesktopAppInfo.new_from_filename(entry_path)
    except TypeError:  # PyGObject's form of a NULL from the constructor
        entry = None
    if entry is None:
        print(f"GLib refuses the desktop entry {entry_path} (TryExec or Exec names no program on PATH?)",
              file=sys.stderr)
        return 1

    read_end, write_end = os.pipe()
    pids = []
    try:
        entry.launch_uris_as_manager_with_fds(
            [Gio.File.new_for_path(file_path).get_uri()], None, GLib.SpawnFlags.SEARCH_PATH,
            None, None, lambda _info, pid, _data: pids.append(pid), None, -1, write_end, write_end)
    except GLib.Error as error:
        print(f"GLib cannot launch {entry_path}: {error.message}", file=sys.stderr)
        return 1
    finally:
        os.close(write_end)
    output = b""
    deadline = time.monotonic() + 20
    os.set_blocking(read_end, False)
    while expected.encode() not in output and time.monotonic() < deadline:
        try:
            chunk = os.read(read_end, 65536)
            if not chunk:
                break
            output += chunk
        except BlockingIOError:
            time.sleep(0.05)
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    os.close(read_end)
    if expected.encode() not in output:
        print(f"launched with {file_path}, the program did not print {expected!r}; it printed:\n"
              + output.decode(errors="replace"), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
