// SPDX-License-Identifier: MIT
#include "folder_listing.h"

#include <file_name.h>

#include <QCryptographicHash>
#include <QFile>

#include <filesystem>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace test_support {

namespace fs = std::filesystem;

namespace {

// Walks a folder tree and turns each entry into one line of text, so that two listings can be
// compared as plain lists. folder_listing reads the entry's type without following links and hands
// it to kind_text, which opens regular files alone, since opening a fifo could block. Content goes
// in as a hash, so a change that keeps the length still shows.
QString file_text(const fs::path& path)
{
    QFile file(notes_base::from_native_path(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("file, unreadable");
    }
    const QByteArray bytes = file.readAll();
    return QStringLiteral("file, %1 bytes, %2")
        .arg(bytes.size())
        .arg(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
}

// When the link cannot be read, read_symlink gives an empty path and the text has no target.
QString link_text(const fs::path& path)
{
    std::error_code ec;
    QString text = QStringLiteral("link to ") + notes_base::from_native_path(fs::read_symlink(path, ec));
#ifdef Q_OS_UNIX
    struct stat st {};
    // lstat reports the link's own owner, even when its target is missing; stat would follow it.
    if (::lstat(path.c_str(), &st) == 0) {
        text += QStringLiteral(", owner %1").arg(st.st_uid);
    }
#endif
    return text;
}

QString kind_text(const fs::path& path, fs::file_type type)
{
    switch (type) {
    case fs::file_type::regular:
        return file_text(path);
    case fs::file_type::directory:
        return QStringLiteral("folder");
    case fs::file_type::symlink:
        return link_text(path);
    case fs::file_type::fifo:
        return QStringLiteral("fifo");
    case fs::file_type::socket:
        return QStringLiteral("socket");
    case fs::file_type::character:
        return QStringLiteral("character device");
    case fs::file_type::block:
        return QStringLiteral("block device");
    default:
        return QStringLiteral("other");
    }
}

}  // namespace

QStringList folder_listing(const QString& root)
{
    const fs::path base = notes_base::native_path(root);
    QStringList listing;
    std::error_code ec;
    // A root that cannot be opened sets ec at once, so the loop is skipped and the listing holds
    // the failure line alone.
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const fs::path& path = it->path();
        // status() would report the target's type, and a link would then be listed as a file or
        // folder.
        const fs::file_type type = it->symlink_status(ec).type();
        listing << notes_base::from_native_path(path.lexically_relative(base)) + QStringLiteral(": ")
                       + kind_text(path, type);
    }
    if (ec) {
        listing << QStringLiteral("(listing failed: %1)").arg(QString::fromStdString(ec.message()));
    }
    // The iterator promises no order, so without sorting equal folders could give different lists.
    listing.sort();
    return listing;
}

}  // namespace test_support
