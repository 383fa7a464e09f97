// SPDX-License-Identifier: MIT
#pragma once
// The window application's constants and its log line.

#include <QString>

namespace notes_export {

// The one place the name and version live: cmake/app_constants.cmake reads
// these two lines for the project version, the packages, the desktop entry and
// the AppStream data, so keep each on one line in this form.
inline constexpr const char* APP_NAME = "Podiary Notes Export";
inline constexpr const char* APP_VERSION = "v1.0.0";
inline constexpr const char* LOG_PREFIX = "[notes_export]";

// Prints "[notes_export] {msg}" and a line feed on standard output, flushed at once.
void log(const QString& msg);

}  // namespace notes_export
