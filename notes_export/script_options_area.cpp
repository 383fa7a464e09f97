// SPDX-License-Identifier: MIT
#include "script_options_area.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace notes_export {

using notes_write::HiddenSlides;
using notes_write::Layout;

namespace {

// A label and its choice list on a row of grid, as the hidden
// slides' and the layout's: the lists line up whatever their labels' length.
QComboBox* choice_row(QGridLayout* grid, int row, QLabel* label)
{
    label->setObjectName(QStringLiteral("scriptOptionLabel"));
    auto* choice = new QComboBox;
    choice->setObjectName(QStringLiteral("scriptChoice"));
    choice->setCursor(Qt::PointingHandCursor);
    // A styled delegate, so the list's items take the style sheet's look.
    choice->setItemDelegate(new QStyledItemDelegate(choice));
    label->setBuddy(choice);
    grid->addWidget(label, row, 0);
    grid->addWidget(choice, row, 1);
    return choice;
}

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

    //: Check box, shown with several decks loaded: one script holding every
    //: deck, instead of a script per deck in a folder.
    one_script_box = new QCheckBox(tr("One script for all decks"));
    one_script_box->setObjectName(QStringLiteral("scriptOption"));
    one_script_box->setCursor(Qt::PointingHandCursor);
    //: Tip on the "One script for all decks" check box.
    describe(one_script_box, tr("Writes the decks into one script, a part for each deck in the order listed, "
                                "instead of a script per deck in a folder"));
    one_script_box->setHidden(true);
    column->addWidget(one_script_box);

    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(10);
    choices->setVerticalSpacing(8);
    choices->setColumnStretch(2, 1);
    column->addLayout(choices);
    //: Slides the slide show skips; the choice beside it says what the script does with them.
    hidden_choice = choice_row(choices, 0, new QLabel(tr("Hidden slides")));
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

    //: How the Word document lays the slides out; the choice beside it names the layouts.
    layout_label = new QLabel(tr("Layout"));
    layout_choice = choice_row(choices, 1, layout_label);
    //: Layout of the Word document: each slide's header, then its notes.
    layout_choice->addItem(tr("Script"), QVariant::fromValue(static_cast<int>(Layout::script)));
    //: Layout of the Word document: a table of each slide's picture beside its notes.
    layout_choice->addItem(tr("Storyboard"), QVariant::fromValue(static_cast<int>(Layout::storyboard)));
    //: Tip on the layout choice: a storyboard is a table of each slide's picture beside its notes.
    describe(layout_choice, tr("Storyboard: each slide's picture beside its notes, in a Word document"));

    //: Under the layout choice when LibreOffice is not installed: without it a
    //: storyboard shows each slide's text instead of its picture.
    pictures_hint = new QLabel(tr("Slide pictures need LibreOffice"));
    pictures_hint->setObjectName(QStringLiteral("scriptOptionHint"));
    pictures_hint->setWordWrap(true);
    pictures_hint->setVisible(false);
    column->addWidget(pictures_hint);
    connect(layout_choice, &QComboBox::currentIndexChanged, this, &ScriptOptionsArea::update_hint);

    connect(one_script_box, &QCheckBox::toggled, this, &ScriptOptionsArea::update_storyboard_offer);
    connect(reading_time_box, &QCheckBox::toggled, this, &ScriptOptionsArea::changed);
    connect(skip_empty_box, &QCheckBox::toggled, this, &ScriptOptionsArea::changed);
    connect(hidden_choice, &QComboBox::currentIndexChanged, this, &ScriptOptionsArea::changed);
    connect(layout_choice, &QComboBox::currentIndexChanged, this, &ScriptOptionsArea::changed);
}

notes_write::ScriptOptions ScriptOptionsArea::options(const QString& deck_file_name) const
{
    notes_write::ScriptOptions options;
    options.reading_time = reading_time_box->isChecked();
    options.skip_empty = skip_empty_box->isChecked();
    options.hidden = static_cast<HiddenSlides>(hidden_choice->currentData().toInt());
    if (layout_choice->isEnabled()) {
        options.layout = static_cast<Layout>(layout_choice->currentData().toInt());
    }
    options.deck_name = deck_file_name;
    // The window writes counts as the person reads numbers; the command line
    // keeps plain digits for scripts that parse them.
    options.number_locale = QLocale();
    return options;
}

void ScriptOptionsArea::set_word_format(bool word)
{
    layout_label->setEnabled(word);
    layout_choice->setEnabled(word);
    update_hint();
}

void ScriptOptionsArea::set_several_decks(bool several)
{
    if (several == !one_script_box->isHidden()) {
        return;
    }
    // setHidden, not setVisible(true): never a window of its own before the
    // area is placed.
    one_script_box->setHidden(!several);
    update_storyboard_offer();
    emit hintToggled();
}

bool ScriptOptionsArea::one_script() const
{
    return !one_script_box->isHidden() && one_script_box->isChecked();
}

// One script of several decks is never a storyboard (a storyboard's pictures
// are one deck's): the choice is greyed, its tip saying why, and a chosen
// storyboard goes back to the script.
void ScriptOptionsArea::update_storyboard_offer()
{
    const bool offered = !one_script();
    const int row = layout_choice->findData(QVariant::fromValue(static_cast<int>(Layout::storyboard)));
    if (auto* items = qobject_cast<QStandardItemModel*>(layout_choice->model()); items != nullptr && row >= 0) {
        items->item(row)->setEnabled(offered);
    }
    //: Tip on the greyed Storyboard layout while "One script for all decks" is checked.
    const QString why = offered ? QString() : tr("A storyboard is written one deck at a time: export the decks to a folder");
    layout_choice->setItemData(row, why.isEmpty() ? QVariant() : QVariant(why), Qt::ToolTipRole);
    if (!offered && layout_choice->currentIndex() == row) {
        layout_choice->setCurrentIndex(layout_choice->findData(QVariant::fromValue(static_cast<int>(Layout::script))));
    }
    emit changed();
}

void ScriptOptionsArea::set_pictures_available(bool available)
{
    pictures_available = available;
    update_hint();
}

void ScriptOptionsArea::update_hint()
{
    const bool shown = !pictures_available && layout_choice->isEnabled()
        && static_cast<Layout>(layout_choice->currentData().toInt()) == Layout::storyboard;
    if (shown == !pictures_hint->isHidden()) {
        return;
    }
    // setHidden, not setVisible(true): the hint shows with its window, never
    // as a window of its own before the area is placed.
    pictures_hint->setHidden(!shown);
    emit hintToggled();
}

}  // namespace notes_export
