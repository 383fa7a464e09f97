// SPDX-License-Identifier: MIT
#pragma once
// Dialogs answered by the test: queued answers for the file dialogs and the
// question, and a record of every dialog the window asked for.

#include "dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class FakeDialogs : public notes_export::Dialogs {
public:
    struct Asked {
        QString kind;  // "open", "folder", "save", "critical" or "confirm"
        QWidget* parent = nullptr;
        QString caption;
        QString text;  // start directory, proposed file or message text
        QString filter;
    };

    QStringList open_answers;   // taken from the front; empty text once used up
    // Answers of an open dialog that takes several files, taken before open_answers.
    QList<QStringList> open_many_answers;
    QStringList folder_answers;  // likewise, for the folder dialog
    QStringList save_answers;   // likewise
    bool confirm_answer = false;
    std::function<void()> before_save_answer;  // runs while the save dialog is "open"
    QList<Asked> asked;

    QList<Asked> asked_of(const QString& kind) const
    {
        QList<Asked> out;
        for (const Asked& a : asked) {
            if (a.kind == kind) out.append(a);
        }
        return out;
    }

    QString open_file_name(QWidget* parent, const QString& caption, const QString& dir,
                           const QString& filter) override
    {
        asked.append({QStringLiteral("open"), parent, caption, dir, filter});
        return open_answers.isEmpty() ? QString() : open_answers.takeFirst();
    }

    // A dialog that may return several files: a queued list, else the next
    // single answer.
    QStringList open_file_names(QWidget* parent, const QString& caption, const QString& dir,
                                const QString& filter) override
    {
        if (!open_many_answers.isEmpty()) {
            asked.append({QStringLiteral("open"), parent, caption, dir, filter});
            return open_many_answers.takeFirst();
        }
        const QString one = open_file_name(parent, caption, dir, filter);
        return one.isEmpty() ? QStringList() : QStringList{one};
    }

    QString existing_folder(QWidget* parent, const QString& caption, const QString& dir) override
    {
        asked.append({QStringLiteral("folder"), parent, caption, dir, QString()});
        return folder_answers.isEmpty() ? QString() : folder_answers.takeFirst();
    }

    QString save_file_name(QWidget* parent, const QString& caption, const QString& proposed,
                           const QString& filter) override
    {
        asked.append({QStringLiteral("save"), parent, caption, proposed, filter});
        if (before_save_answer) before_save_answer();
        return save_answers.isEmpty() ? QString() : save_answers.takeFirst();
    }

    void critical(QWidget* parent, const QString& title, const QString& text) override
    {
        asked.append({QStringLiteral("critical"), parent, title, text, QString()});
    }

    bool confirm(QWidget* parent, const QString& title, const QString& text) override
    {
        asked.append({QStringLiteral("confirm"), parent, title, text, QString()});
        return confirm_answer;
    }
};
