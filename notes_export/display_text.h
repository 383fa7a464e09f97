// SPDX-License-Identifier: MIT
#pragma once
// Texts the window shows a person, built from what the libraries report.

#include <QFontMetrics>
#include <QLocale>
#include <QString>

namespace notes_export {

// An exception's message as text: UTF-8, with the bytes of a file name that
// is not UTF-8 kept as escapes, so the name still matches its path.
QString message_text(const char* what);

// The final component of path as a person reads it: a byte that is not
// UTF-8 shown as U+FFFD (readable_file_name). For display only.
QString display_name(const QString& path);

// message with every spelling of path in it (as given, absolute, with links
// resolved, in native separators) replaced by that spelling's file name, so a
// reader's reason reads "'talk.pptx' is ..." instead of a long folder path.
// An empty path leaves message unchanged.
QString with_file_name(const QString& message, const QString& path);

// text with its ASCII digits written in the locale's digits ("1:05" stays
// under English, becomes "١:٠٥" under Arabic in Egypt); nothing else changes.
QString in_locale_digits(const QString& text, const QLocale& locale);

// text as it fits on one line of width pixels of metrics: unchanged when it
// fits, else its words up to the last whole one that fits, then "…"; a first
// word wider than width is elided in itself.
QString elided_at_word_end(const QString& text, const QFontMetrics& metrics, int width);

// text as it fits in width pixels of metrics: unchanged when it fits, else
// elided in the middle with its last suffix (".pptx") kept whole.
QString elided_keeping_suffix(const QString& text, const QFontMetrics& metrics, int width);

}  // namespace notes_export
