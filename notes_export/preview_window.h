// SPDX-License-Identifier: MIT
#pragma once
// The notes preview: every slide of the loaded deck with its title, words and
// reading time, and the chosen slide's notes and on-screen text, before
// anything is exported. It shows the reading the header holds, the same one
// the export writes.

#include "loaded_course.h"
#include "loaded_deck.h"

#include <QWidget>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QTextBrowser;
class QTreeView;

namespace notes_export {

class SlideListModel;

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own (not modal), kept above parent and closed with it.
    explicit PreviewWindow(QWidget* parent = nullptr);

    // Shows deck: the totals, one row per slide (slides without notes greyed,
    // hidden slides marked), and the first slide's notes; the chosen row is
    // kept when the same deck is shown again.
    void show_deck(std::shared_ptr<const LoadedDeck> deck);

    // Shows several decks: their totals, and each deck's name as a heading
    // row above its slides' rows; the first deck's first slide is chosen.
    // A deck that could not be read is a heading alone, its reason shown
    // when it is chosen.
    void show_course(std::shared_ptr<const LoadedCourse> course);

    QLabel* deck_name = nullptr;          // previewName
    QLabel* totals = nullptr;             // previewTotals
    QTreeView* slide_list = nullptr;      // slideList: number, title, words, time
    QLabel* slide_heading = nullptr;      // previewSlideTitle: "Slide 3: Budget"
    QTextBrowser* slide_notes = nullptr;  // slideNotes: the chosen slide's notes as written, read-only
    QLabel* screen_text_label = nullptr;  // previewSectionLabel: "On the slide"
    // slideScreenText: the chosen slide's on-screen text, read-only; what a
    // storyboard shows where it has no picture of the slide.
    QPlainTextEdit* slide_screen_text = nullptr;

protected:
    // Focus starts on the slide list, where the arrows move through slides.
    void showEvent(QShowEvent* event) override;
    // Escape closes the preview, from the list and from the notes alike.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setup_ui();
    void show_slide(int row);
    void fit_columns();

    SlideListModel* model = nullptr;
    std::shared_ptr<const LoadedDeck> deck;
    std::shared_ptr<const LoadedCourse> course;
};

}  // namespace notes_export
