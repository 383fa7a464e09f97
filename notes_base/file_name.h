// SPDX-License-Identifier: MIT
#pragma once
// File names: the one place where a path held as text becomes what the system
// opens. A Linux file name is any byte string; Qt 6.4's QFile::encodeName and
// decodeName turn bytes that are not UTF-8 into U+FFFD, so "caf\xe9.pptx"
// could be neither opened nor written. Here each such byte becomes a lone low
// surrogate U+DC80..U+DCFF instead, and goes back to the same byte on the way
// out (the "surrogate escape" of Python's os module). On Windows a name is
// UTF-16 already and goes to the system as it is.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <filesystem>

namespace notes_base {

// Valid UTF-8 decoded as usual; every byte of an invalid, overlong, truncated
// or surrogate sequence becomes U+DC00 plus the byte (0x80..0xFF).
QString decode_file_name(const QByteArray& bytes);

// The reverse of decode_file_name: a lone U+DC80..U+DCFF becomes its byte,
// everything else UTF-8. encode_file_name(decode_file_name(b)) == b for any b.
QByteArray encode_file_name(const QString& name);

// text as a person reads it: each escape of decode_file_name shown as U+FFFD,
// as file managers show a name that is not UTF-8. For display only.
QString readable_file_name(const QString& text);

// What the system opens for path: its bytes by encode_file_name on POSIX, its
// UTF-16 on Windows. An empty path gives an empty path.
std::filesystem::path native_path(const QString& path);

// The reverse of native_path: from_native_path(native_path(p)) == p.
QString from_native_path(const std::filesystem::path& path);

// True when path names a regular file, symbolic links followed; false when it
// names anything else, nothing, or cannot be examined.
bool is_file(const QString& path);

// True when a file or folder is at path, symbolic links followed.
bool path_exists(const QString& path);

// True when both paths name the same existing file: the same path, a symbolic
// link to it, a hard link of it. False when either does not exist.
bool same_file(const QString& a, const QString& b);

// Opens path for reading by native_path (QFile alone would encode it lossily
// on POSIX). Empty on success, else the system's reason.
QString open_for_reading(QFile& file, const QString& path, QIODevice::OpenMode extra = {});

// Text for standard output, standard error or an exception's message: UTF-8,
// with the bytes a file name's escapes stand for written back as those bytes,
// so a message names the very file (decode_file_name reads it back).
QByteArray message_bytes(const QString& text);

}  // namespace notes_base
