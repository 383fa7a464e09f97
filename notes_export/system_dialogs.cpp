// SPDX-License-Identifier: MIT
#include "system_dialogs.h"

#include "file_url.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace notes_export {

namespace {

// A path as Qt's dialog holds it: as text, a name's bytes that are not UTF-8
// each become U+FFFD (the lossy QFile::decodeName), so that is what comes back.
QString as_dialog_holds(const QString& path)
{
    return local_path_of(QUrl::fromLocalFile(url_of_local_path(path).toLocalFile()));
}

// chosen with the bytes of proposed put back where the dialog lost them: the
// proposal accepted as it was, or a name typed in the proposed folder.
QString with_proposed_bytes(const QString& chosen, const QString& proposed)
{
    if (chosen.isEmpty() || proposed.isEmpty()) {
        return chosen;
    }
    const QString absolute = QFileInfo(proposed).absoluteFilePath();
    if (chosen == as_dialog_holds(absolute)) {
        return absolute;
    }
    const QString folder = QFileInfo(absolute).path();
    const QFileInfo chosen_info(chosen);
    if (chosen_info.path() == as_dialog_holds(folder)) {
        return folder + u'/' + chosen_info.fileName();
    }
    return chosen;
}

}  // namespace

QString SystemDialogs::open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter)
{
    // By URL, so a name that is not UTF-8 comes back as its own bytes where
    // the platform's dialog gives it so (QFileDialog's own lists no such name).
    const QUrl start = dir.isEmpty() ? QUrl() : url_of_local_path(dir);
    const QUrl chosen = QFileDialog::getOpenFileUrl(parent, caption, start, filter);
    return local_path_of(chosen);
}

QStringList SystemDialogs::open_file_names(QWidget* parent, const QString& caption, const QString& dir,
                                           const QString& filter)
{
    const QUrl start = dir.isEmpty() ? QUrl() : url_of_local_path(dir);
    const QList<QUrl> chosen = QFileDialog::getOpenFileUrls(parent, caption, start, filter);
    QStringList paths;
    for (const QUrl& url : chosen) {
        paths << local_path_of(url);
    }
    return paths;
}

QString SystemDialogs::existing_folder(QWidget* parent, const QString& caption, const QString& dir)
{
    const QUrl start = dir.isEmpty() ? QUrl() : url_of_local_path(dir);
    return local_path_of(QFileDialog::getExistingDirectoryUrl(parent, caption, start));
}

QString SystemDialogs::save_file_name(QWidget* parent, const QString& caption,
                                      const QString& proposed, const QString& filter)
{
    const QUrl start = proposed.isEmpty() ? QUrl() : url_of_local_path(proposed);
    const QUrl chosen = QFileDialog::getSaveFileUrl(parent, caption, start, filter, nullptr,
                                                    QFileDialog::DontConfirmOverwrite);
    return with_proposed_bytes(local_path_of(chosen), proposed);
}

bool SystemDialogs::save_dialog_asks_to_replace() const
{
#ifdef Q_OS_MACOS
    return true;  // the native save panel asks whatever the options say
#else
    return false;
#endif
}

void SystemDialogs::critical(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox::critical(parent, title, text);
}

bool SystemDialogs::confirm(QWidget* parent, const QString& title, const QString& text)
{
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No)
           == QMessageBox::Yes;
}

}  // namespace notes_export
