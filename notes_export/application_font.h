// SPDX-License-Identifier: MIT
#pragma once
// The font the application installs before it builds any widget.

#include <QFont>

namespace notes_export {

// A default QFont with the families "Segoe UI", "SF Pro Display",
// "-apple-system", "BlinkMacSystemFont" (in this order), 10 points,
// antialiased; the platform falls back to its own family when none exists.
QFont application_font();

}  // namespace notes_export
