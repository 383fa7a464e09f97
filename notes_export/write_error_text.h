// SPDX-License-Identifier: MIT
#pragma once
// Why a script could not be written, in the window's language.

#include <write_error.h>

#include <QString>

namespace notes_export {

// The writer's refusal in the window's language, the file named by its file
// name and a folder by its full path (to find it); the system's own reason
// stays as the system gave it. In English it reads as the command-line
// programs' sentence with the file name in place of the path.
QString write_error_text(const notes_write::WriteError& error);

}  // namespace notes_export
