// SPDX-License-Identifier: MIT
#pragma once
// Dialogs answered by the user through Qt's standard dialogs.

#include "dialogs.h"

namespace notes_export {

// QFileDialog::getOpenFileUrl and getOpenFileUrls,
// QFileDialog::getExistingDirectoryUrl, QFileDialog::getSaveFileUrl (without its
// question before replacing a file, which macOS's panel asks all the same),
// each answer turned into a path by its bytes (local_path_of),
// QMessageBox::critical and QMessageBox::question.
class SystemDialogs : public Dialogs {
public:
    QString open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter) override;
    QStringList open_file_names(QWidget* parent, const QString& caption, const QString& dir,
                                const QString& filter) override;
    QString existing_folder(QWidget* parent, const QString& caption, const QString& dir) override;
    QString save_file_name(QWidget* parent, const QString& caption, const QString& proposed,
                           const QString& filter) override;
    bool save_dialog_asks_to_replace() const override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    bool confirm(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace notes_export
