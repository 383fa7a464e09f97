// SPDX-License-Identifier: MIT
#include "byte_names.h"

#include <QFile>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

// Works on paths as raw bytes through the C++ library and keeps a list of what must be removed at
// the end. make_folder and rename_to put their path on that list before they touch the disk, so a
// step that fails halfway is still cleaned up.
QString undecodable(unsigned char byte)
{
    // Byte 0xE9 becomes U+DCE9, a lone low surrogate, which valid UTF-16 text cannot hold.
    return QString(QChar(static_cast<char16_t>(0xDC00 + byte)));
}

std::optional<QByteArray> file_at_bytes(const QByteArray& path)
{
    std::ifstream in(path.toStdString(), std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return QByteArray::fromStdString(bytes);
}

ByteNamedPaths::~ByteNamedPaths()
{
    for (const QByteArray& path : paths_) {
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of the destructor; a path
        // already gone is no error.
        std::filesystem::remove_all(path.toStdString(), ec);
    }
}

QByteArray ByteNamedPaths::add(const QByteArray& path)
{
    paths_.append(path);
    return path;
}

bool ByteNamedPaths::make_folder(const QByteArray& path)
{
    std::error_code ec;
    const bool made = std::filesystem::create_directory(add(path).toStdString(), ec);
    // create_directory also returns false, with ec clear, when the folder already exists.
    return made && !ec;
}

bool ByteNamedPaths::rename_to(const QString& from, const QByteArray& path)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), add(path).toStdString(), ec);
    return !ec;
}

}  // namespace test_support
