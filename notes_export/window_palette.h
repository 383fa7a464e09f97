// SPDX-License-Identifier: MIT
#pragma once
// The window's colours as a QPalette, for everything the style sheet leaves
// to the palette.

#include <QPalette>

namespace notes_export {

// Every role of every colour group set from the palette constants, so a
// desktop theme (a dark one, say) has nothing left to recolour.
QPalette window_palette();

}  // namespace notes_export
