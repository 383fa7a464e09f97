// SPDX-License-Identifier: MIT
#pragma once
// A course as every format lays it out, and each format's writer of it. The
// writers are write_course's; each shares its format's code with the writer
// of one deck.

#include "course.h"
#include "script_plan.h"

#include <QList>
#include <QString>

namespace notes_write {

// One deck's part of the course script.
struct CoursePart {
    QString name;        // the deck's name, as given
    QString heading;     // the name on one line: each line break (CR, LF or both) a blank
    ScriptPlan plan;     // its slides under the options
    QString empty_line;  // empty_script_line when the plan holds no slide; else empty
};

struct CoursePlan {
    QList<CoursePart> parts;  // in the order of the decks
    ScriptPlan whole;         // every part's slides and counts, in order: the course's total
};

// Each deck planned as a single script is under options.
CoursePlan plan_course(const QList<CourseDeck>& decks, const ScriptOptions& options);

// The writers of a course, each as its format's writer of one deck (checks,
// progress lines, saving) with a part per deck. The storyboard is refused
// before they are called.
QString export_course_to_docx(const QList<CourseDeck>& decks, const QString& output_path,
                              const ScriptOptions& options, const LogCallback& log_callback);
QString export_course_to_txt(const QList<CourseDeck>& decks, const QString& output_path,
                             const ScriptOptions& options, const LogCallback& log_callback);
QString export_course_to_md(const QList<CourseDeck>& decks, const QString& output_path,
                            const ScriptOptions& options, const LogCallback& log_callback);
QString export_course_to_json(const QList<CourseDeck>& decks, const QString& output_path,
                              const ScriptOptions& options, const LogCallback& log_callback);

}  // namespace notes_write
