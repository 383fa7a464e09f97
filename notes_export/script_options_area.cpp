// SPDX-License-Identifier: MIT
#include "script_options_area.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace notes_export {

using notes_write::HiddenSlides;

namespace {

// What an option does, as a tooltip and, in the same words, for screen readers.
void describe(QWidget* option, const QString& what)
{
    option->setToolTip(what);
    option->setAccessibleDescription(what);
}

}  // namespace

ScriptOptionsArea::ScriptOptionsArea(QWidget* parent) : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* title = new QLabel(tr("Script options"));
    title->setObjectName(QStringLiteral("fieldLabel"));
    column->addWidget(title);

    auto* boxes = new QHBoxLayout;
    boxes->setSpacing(20);
    //: Check box: each slide's words and reading time, and the total, in the script.
    reading_time_box = new QCheckBox(tr("Reading time"));
    //: Check box: slides whose notes are empty are left out of the script.
    skip_empty_box = new QCheckBox(tr("Skip slides without notes"));
    //: Tip on the "Reading time" check box; %1 is the words read a minute (140).
    describe(reading_time_box, tr("Adds each slide's words and reading time, and the whole script's, at %1 words a minute")
                                   .arg(QLocale().toString(notes_write::DEFAULT_WORDS_PER_MINUTE)));
    //: Tip on the "Skip slides without notes" check box.
    describe(skip_empty_box, tr("Leaves out the slides whose notes are empty; the others keep their numbers"));
    for (QCheckBox* box : {reading_time_box, skip_empty_box}) {
        box->setObjectName(QStringLiteral("scriptOption"));
        box->setCursor(Qt::PointingHandCursor);
        boxes->addWidget(box);
    }
    boxes->addStretch();
    column->addLayout(boxes);

    auto* hidden_row = new QHBoxLayout;
    hidden_row->setSpacing(10);
    //: Slides the slide show skips; the choice beside it says what the script does with them.
    auto* hidden_label = new QLabel(tr("Hidden slides"));
    hidden_label->setObjectName(QStringLiteral("scriptOptionLabel"));
    hidden_choice = new QComboBox;
    hidden_choice->setObjectName(QStringLiteral("scriptChoice"));
    hidden_choice->setCursor(Qt::PointingHandCursor);
    // A styled delegate, so the list's items take the style sheet's look.
    hidden_choice->setItemDelegate(new QStyledItemDelegate(hidden_choice));
    //: Hidden slides: written like any other slide.
    hidden_choice->addItem(tr("Include"), QVariant::fromValue(static_cast<int>(HiddenSlides::keep)));
    //: Hidden slides: written, their headers marked "(hidden)".
    hidden_choice->addItem(tr("Mark"), QVariant::fromValue(static_cast<int>(HiddenSlides::mark)));
    //: Hidden slides: not written.
    hidden_choice->addItem(tr("Leave out"), QVariant::fromValue(static_cast<int>(HiddenSlides::skip)));
    const QString hidden_tips[] = {
        //: Tip on the Hidden slides choice "Include".
        tr("Hidden slides are written like any other slide"),
        //: Tip on the Hidden slides choice "Mark".
        tr("Hidden slides are written, their headers marked \"(hidden)\""),
        //: Tip on the Hidden slides choice "Leave out".
        tr("Hidden slides are left out of the script, and out of its reading time"),
    };
    for (int row = 0; row < hidden_choice->count(); ++row) {
        hidden_choice->setItemData(row, hidden_tips[row], Qt::ToolTipRole);
        hidden_choice->setItemData(row, hidden_tips[row], Qt::AccessibleDescriptionRole);
    }
    // The choice says what the chosen item does, as each item in the list does.
    const auto describe_choice = [this] {
        describe(hidden_choice, hidden_choice->currentData(Qt::ToolTipRole).toString());
    };
    describe_choice();
    connect(hidden_choice, &QComboBox::currentIndexChanged, this, describe_choice);
    hidden_label->setBuddy(hidden_choice);
    hidden_row->addWidget(hidden_label);
    hidden_row->addWidget(hidden_choice);
    hidden_row->addStretch();
    column->addLayout(hidden_row);

    connect(reading_time_box, &QCheckBox::toggled, this, &ScriptOptionsArea::changed);
    connect(skip_empty_box, &QCheckBox::toggled, this, &ScriptOptionsArea::changed);
    connect(hidden_choice, &QComboBox::currentIndexChanged, this, &ScriptOptionsArea::changed);
}

notes_write::ScriptOptions ScriptOptionsArea::options(const QString& deck_file_name) const
{
    notes_write::ScriptOptions options;
    options.reading_time = reading_time_box->isChecked();
    options.skip_empty = skip_empty_box->isChecked();
    options.hidden = static_cast<HiddenSlides>(hidden_choice->currentData().toInt());
    options.deck_name = deck_file_name;
    // The window writes counts as the person reads numbers; the command line
    // keeps plain digits for scripts that parse them.
    options.number_locale = QLocale();
    return options;
}

}  // namespace notes_export
