// SPDX-License-Identifier: MIT
#pragma once
// XML text for the Word writer, appended straight to UTF-8 bytes: the main
// document is the one large part, and building it as UTF-16 first and
// converting it afterwards held it in memory three times over.

#include <QByteArray>
#include <QStringView>

namespace notes_write::docx {

// Appends text as UTF-8, escaped for element content or, with in_attribute,
// for a double-quoted attribute. Code points that XML 1.0 forbids (controls
// other than tab, LF and CR; U+FFFE, U+FFFF; lone surrogates) are left out:
// written as character references they would be just as forbidden.
void append_escaped(QByteArray& out, QStringView text, bool in_attribute);

// Appends a run's text as w:t pieces; a tab becomes w:tab, and a line feed, a
// carriage return or a CR LF pair one w:br. A piece left empty once the
// forbidden code points are gone is not written.
void append_run_text(QByteArray& out, QStringView text);

}  // namespace notes_write::docx
