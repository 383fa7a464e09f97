// SPDX-License-Identifier: MIT
#include "system_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace notes_export {

QString SystemDialogs::open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString SystemDialogs::save_file_name(QWidget* parent, const QString& caption,
                                      const QString& proposed, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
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
