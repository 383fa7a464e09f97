// SPDX-License-Identifier: MIT
#pragma once
// The reader's refusals of a file, in the window's language.

#include <read_error.h>

#include <QString>

namespace notes_export {

// Why the reader refused a deck, in the window's language, the file named by
// its file name: each kind of file the reader recognises, each way a ZIP
// package fails, the reader's limits, and the general "is not a readable
// PowerPoint (.pptx) file (...)", whose technical detail stays as the reader
// wrote it. In English it reads as the reader's own sentence with the file
// name in place of the path.
QString refusal_text(const notes_extract::ReadError& error);

}  // namespace notes_export
