// SPDX-License-Identifier: MIT
#include "system_opener.h"

#include "file_url.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#ifdef NOTES_HAS_QTDBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace notes_export {

namespace {

// path made absolute against the working folder, kept as its own bytes.
QString absolute(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

bool open_folder_of(const QString& path)
{
    return QDesktopServices::openUrl(url_of_local_path(QFileInfo(absolute(path)).path()));
}

#ifdef NOTES_HAS_QTDBUS
const QString FILE_MANAGER_SERVICE = QStringLiteral("org.freedesktop.FileManager1");

// A running file manager that offers the interface, or one the session bus
// can start for it.
bool file_manager_offered(const QDBusConnection& bus)
{
    const QDBusConnectionInterface* names = bus.interface();
    if (names == nullptr) {
        return false;
    }
    if (names->isServiceRegistered(FILE_MANAGER_SERVICE).value()) {
        return true;
    }
    return names->activatableServiceNames().value().contains(FILE_MANAGER_SERVICE);
}
#endif

}  // namespace

bool SystemOpener::open_file(const QString& path)
{
    return QDesktopServices::openUrl(url_of_local_path(path));
}

void SystemOpener::show_in_folder(const QString& path, std::function<void()> failed)
{
#if defined(Q_OS_WIN)
    // Explorer selects the file named after "/select,"; as an argument of its
    // own the path is quoted on its own, spaces and all.
    if (QProcess::startDetached(QStringLiteral("explorer.exe"),
                                {QStringLiteral("/select,"), QDir::toNativeSeparators(absolute(path))})) {
        return;
    }
#elif defined(NOTES_HAS_QTDBUS)
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && file_manager_offered(bus)) {
        QDBusMessage call = QDBusMessage::createMethodCall(FILE_MANAGER_SERVICE, QStringLiteral("/org/freedesktop/FileManager1"),
                                                           FILE_MANAGER_SERVICE, QStringLiteral("ShowItems"));
        call << QStringList{QString::fromLatin1(url_of_local_path(path).toEncoded())} << QString();
        // Asynchronous: a file manager started for the call may take a while
        // to answer, and the window must not wait for it.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [path, failed](QDBusPendingCallWatcher* w) {
            if (w->isError() && !open_folder_of(path) && failed) {
                failed();
            }
            w->deleteLater();
        });
        return;
    }
#endif
    if (!open_folder_of(path) && failed) {
        failed();
    }
}

}  // namespace notes_export
