// SPDX-License-Identifier: MIT
#pragma once
// The reader's refusals of a file, in the window's language.

#include <QString>

namespace notes_export {

// reason, a refusal of the reader with the file named by its file name in
// single quotes (as with_file_name leaves it), in the window's language: each
// kind of file the reader recognises, each way a ZIP package fails, and the
// reader's general "is not a readable PowerPoint (.pptx) file (...)", whose
// technical detail stays as the reader wrote it. Any other text comes back
// unchanged.
QString translated_refusal(const QString& reason);

}  // namespace notes_export
