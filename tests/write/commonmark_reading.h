// SPDX-License-Identifier: MIT
#pragma once
// A Markdown file as a CommonMark reader (cmark) reads it, for the tests of
// what the Markdown writer writes.

#include <QString>
#include <QStringList>

#include <optional>

// cmark's reading of the Markdown file at path, one line per leaf block: the
// blocks it stands in ("ul/li/p"), then its kind ("p", "h2", "hr"), then ": "
// and its inline content with emphasis as ⟨b⟩...⟨/b⟩ and ⟨i⟩...⟨/i⟩, a link as
// ⟨a address⟩...⟨/a⟩, a hard line break as ⏎ and a soft one as ␣; anything else
// cmark finds shows by its name. No value when cmark cannot be run.
std::optional<QStringList> read_commonmark(const QString& cmark, const QString& path);
