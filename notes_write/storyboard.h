// SPDX-License-Identifier: MIT
#pragma once
// The storyboard layout of the Word writer: a table whose header row repeats
// on every page, one row per slide, its picture (or its on-screen text) and
// header on the left, its notes as the script reads them on the right.

#include "docx_document.h"
#include "notes_write.h"
#include "script_plan.h"

namespace notes_write {

// Appends the storyboard of the plan's slides to doc, asking pictures (when
// given) for each slide's picture as its row is written.
void add_storyboard(docx::Document& doc, const ScriptPlan& plan, const ScriptOptions& options, int font_size,
                    const SlidePictures& pictures);

}  // namespace notes_write
