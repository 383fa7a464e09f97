// SPDX-License-Identifier: MIT
#include "system_dialogs.h"

#include "file_url.h"

#include <QFileDialog>
#include <QMessageBox>

namespace notes_export {

QString SystemDialogs::open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter)
{
    // By URL, so a name that is not UTF-8 comes back as its own bytes where
    // the platform's dialog gives it so (QFileDialog's own lists no such name).
    const QUrl start = dir.isEmpty() ? QUrl() : url_of_local_path(dir);
    const QUrl chosen = QFileDialog::getOpenFileUrl(parent, caption, start, filter);
    return local_path_of(chosen);
}

QString SystemDialogs::save_file_name(QWidget* parent, const QString& caption,
                                      const QString& proposed, const QString& filter)
{
    const QUrl start = proposed.isEmpty() ? QUrl() : url_of_local_path(proposed);
    const QUrl chosen = QFileDialog::getSaveFileUrl(parent, caption, start, filter);
    return local_path_of(chosen);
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
