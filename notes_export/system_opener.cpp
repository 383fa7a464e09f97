// SPDX-License-Identifier: MIT
#include "system_opener.h"

#include "file_url.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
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

// Hands url to the desktop, calling failed when it cannot open it. Qt starts
// xdg-open and forgets it, so a desktop without a program for the file (or
// without a file manager for a folder) said nothing; here xdg-open's answer
// is heard: 3 when it found nothing to open the URL with ("no method
// available"), 4 when what it found failed. A program it starts may end with
// any status of its own, so no other status counts as a failure.
void open_url(const QUrl& url, const std::function<void()>& failed)
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    const QString xdg_open = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!xdg_open.isEmpty()) {
        auto* process = new QProcess;
        // Its messages go where the program's own go.
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        QObject::connect(process, &QProcess::finished, [process, failed](int code, QProcess::ExitStatus status) {
            if (status == QProcess::NormalExit && (code == 3 || code == 4) && failed) {
                failed();
            }
            process->deleteLater();
        });
        QObject::connect(process, &QProcess::errorOccurred, [process, failed](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                if (failed) {
                    failed();
                }
                process->deleteLater();
            }
        });
        // The URL, percent-encoded: a name that is not UTF-8 keeps its bytes.
        process->start(xdg_open, {QString::fromLatin1(url.toEncoded())});
        return;
    }
#endif
    if (!QDesktopServices::openUrl(url) && failed) {
        failed();
    }
}

void open_folder_of(const QString& path, const std::function<void()>& failed)
{
    open_url(url_of_local_path(QFileInfo(absolute(path)).path()), failed);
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

void SystemOpener::open_file(const QString& path, std::function<void()> failed)
{
    open_url(url_of_local_path(path), failed);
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
            if (w->isError()) {
                open_folder_of(path, failed);
            }
            w->deleteLater();
        });
        return;
    }
#endif
    open_folder_of(path, failed);
}

}  // namespace notes_export
