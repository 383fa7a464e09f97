// SPDX-License-Identifier: MIT
#pragma once
// The window's one style sheet, built from the palette.

#include <QString>

namespace notes_export {

// The 34 rules of the window's look, in order, then the rules for keyboard
// focus, a disabled Browse button and the banner's buttons, with the
// palette's colours inserted; built anew on each call, with no side effects. The main window
// applies it to itself as the last step of its build.
QString get_stylesheet();

}  // namespace notes_export
