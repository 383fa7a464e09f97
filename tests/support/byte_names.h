// SPDX-License-Identifier: MIT
#pragma once
// Files whose names are bytes that are not UTF-8, as older file systems and
// USB sticks hold them. Qt's own file classes cannot name them, so the tests
// make, read and remove them with the C++ library.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace test_support {

// The text form of a name's byte that is not UTF-8, as the programs hold it
// (notes_base::decode_file_name): U+DC00 plus the byte.
QString undecodable(unsigned char byte);

// The file at exactly these bytes; no value when there is none.
std::optional<QByteArray> file_at_bytes(const QByteArray& path);

// Removes, when it ends, every path added to it (a folder with all it holds):
// QTemporaryDir cannot see such names, so it could not remove them.
class ByteNamedPaths {
public:
    ByteNamedPaths() = default;
    ByteNamedPaths(const ByteNamedPaths&) = delete;
    ByteNamedPaths& operator=(const ByteNamedPaths&) = delete;
    ~ByteNamedPaths();

    // Takes path to remove at the end; returns it.
    QByteArray add(const QByteArray& path);
    // Makes a folder at path (taken to remove); false when the file system
    // refuses the name.
    bool make_folder(const QByteArray& path);
    // Renames the file at from to path (taken to remove); false when the file
    // system refuses the name.
    bool rename_to(const QString& from, const QByteArray& path);

private:
    QList<QByteArray> paths_;
};

}  // namespace test_support
