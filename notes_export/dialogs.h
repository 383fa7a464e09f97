// SPDX-License-Identifier: MIT
#pragma once
// The modal questions the window asks the user. The program answers them with
// Qt's own dialogs (SystemDialogs); tests hand in their own answers, so no
// dialog ever blocks a test.

#include <QString>
#include <QStringList>

class QWidget;

namespace notes_export {

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // An existing file chosen to open; empty text when the user cancels.
    virtual QString open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter) = 0;

    // Existing files chosen to open, one or several at once; empty when the
    // user cancels.
    virtual QStringList open_file_names(QWidget* parent, const QString& caption, const QString& dir,
                                        const QString& filter) = 0;

    // An existing folder chosen to write into, starting in dir; empty text
    // when the user cancels.
    virtual QString existing_folder(QWidget* parent, const QString& caption, const QString& dir) = 0;

    // A file name chosen to save under, proposed as given; empty text when the
    // user cancels. The dialog does not ask before replacing a file: the name
    // it returns may still get its extension, and the question belongs to the
    // name that will be written (the card asks it), except where the
    // platform's dialog always asks (save_dialog_asks_to_replace).
    virtual QString save_file_name(QWidget* parent, const QString& caption,
                                   const QString& proposed, const QString& filter) = 0;

    // True where save_file_name's dialog has itself asked before returning
    // the name of an existing file.
    virtual bool save_dialog_asks_to_replace() const { return false; }

    // A critical message with a single OK button; returns when it is closed.
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;

    // A Yes/No question, No being the default; true only for Yes.
    virtual bool confirm(QWidget* parent, const QString& title, const QString& text) = 0;
};

}  // namespace notes_export
