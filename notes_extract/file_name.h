// SPDX-License-Identifier: MIT
#pragma once
// File names as bytes and as text, without loss. A Linux file name is any
// byte string; Qt 6.4's QFile::decodeName turns bytes that are not UTF-8 into
// U+FFFD, so "caf\xe9.pptx" could no longer be opened. Here each such byte
// becomes a lone low surrogate U+DC80..U+DCFF instead, and goes back to the
// same byte on the way out (the "surrogate escape" of Python's os module).

#include <QByteArray>
#include <QString>

namespace notes_extract {

// Valid UTF-8 decoded as usual; every byte of an invalid, overlong, truncated
// or surrogate sequence becomes U+DC00 plus the byte (0x80..0xFF).
QString decode_file_name(const QByteArray& bytes);

// The reverse of decode_file_name: a lone U+DC80..U+DCFF becomes its byte,
// everything else UTF-8. encode_file_name(decode_file_name(b)) == b for any b.
QByteArray encode_file_name(const QString& name);

}  // namespace notes_extract
