// SPDX-License-Identifier: MIT
#include "output_path.h"

#include "file_name.h"
#include "write_error.h"

#include <QFileInfo>

namespace notes_write {

void check_output_is_not_deck(const QString& pptx_path, const QString& output_path)
{
    if (notes_base::same_file(pptx_path, output_path)) {
        throw WriteError(WriteError::Reason::IsDeck, output_path);
    }
}

QString notes_file_name(const QString& deck_path, const QString& key)
{
    const QString name = QFileInfo(deck_path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot at 0 or no dot (-1) keeps the whole name, as does a closing dot: ".pptx" gives
    // ".pptx_notes.docx". Otherwise just the last suffix goes, so "a.b.pptx" gives
    // "a.b_notes.docx".
    const QString stem = dot <= 0 || dot == name.size() - 1 ? name : name.left(dot);
    return stem + QStringLiteral("_notes.") + key;
}

}  // namespace notes_write
