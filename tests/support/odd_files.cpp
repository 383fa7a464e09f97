// SPDX-License-Identifier: MIT
#include "odd_files.h"

#include <file_name.h>

#include <QDir>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#endif

namespace test_support {

// Makes special files with POSIX calls and tells the caller by the return value where that is not
// possible. null_device falls back to the system's device when it cannot make its own, while
// make_socket returns false.
QString null_device(const QString& folder)
{
#ifdef Q_OS_UNIX
    const QString own = QDir(folder).filePath(QStringLiteral("null-device"));
    // makedev(1, 3) is the null device's number on Linux.
    if (::geteuid() == 0 && ::mknod(notes_base::native_path(own).c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
        return own;
    }
    return QStringLiteral("/dev/null");
#else
    Q_UNUSED(folder);
    return {};
#endif
}

bool make_socket(const QString& path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = notes_base::encode_file_name(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A name that fills sun_path is refused too, which leaves room for the closing zero.
    if (static_cast<size_t>(name.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    // Closing the descriptor does not unlink the name, so the socket file stays behind.
    if (fd >= 0) {
        ::close(fd);
    }
    return bound;
#else
    Q_UNUSED(path);
    return false;
#endif
}

}  // namespace test_support
