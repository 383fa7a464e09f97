// SPDX-License-Identifier: MIT
// screenshot_decks FOLDER: writes the decks the screenshot script shows in
// the notes preview and the warning banner, built like the tests' decks:
//   Product launch.pptx  eight slides of narration, two without notes, one
//                        hidden from the slide show, one written with
//                        emphasis, a list and a link
//   Team offsite.pptx    three slides and not one word of notes
//   Field recording.pptx four slides, two of whose notes pages are damaged
//                        (their checksums fail, as after a bad download)
//   Onboarding course/   a course of modules, dropped as a folder: four
//                        decks of narration and one file that only
//                        pretends to be a deck

#include "test_decks.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

using test_decks::SlideSpec;

// Writes a fixed set of sample decks into the folder named on the command line. Small helpers turn
// titles and notes into slide specs, the test_decks functions turn lists of specs into files, and
// main calls them one deck after another. A null string stands for a slide without notes. The
// first exception ends the run with its message and status 1, and decks written before it stay in
// the folder.
SlideSpec hidden(const QString& title, const QString& notes)
{
    SlideSpec slide = test_decks::slide(title, notes);
    // show="0" on a slide's element hides it from the slide show, while the slide and its notes
    // stay in the deck. The leading space keeps it apart from whatever precedes it in the tag.
    slide.slide_attributes = QStringLiteral(" show=\"0\"");
    return slide;
}

// One module of the onboarding course: slides titled and narrated, a few
// sentences each.
QList<SlideSpec> module(const QStringList& titles)
{
    // One text serves all narrated slides of the course; only their titles differ.
    const QString narration = QStringLiteral(
        "Welcome back. In this part we take one step at a time, and every step ends with a short exercise you "
        "can do at your own desk. Pause the recording whenever you need to, and come back when you are ready.");
    QList<SlideSpec> slides;
    for (const QString& title : titles) {
        // The title alone decides: one that begins with "Exercise", with that capital, gets no
        // notes. In module-2 "Exercise: your first file" is such a slide, so five of its six
        // slides are narrated.
        slides << test_decks::slide(title, title.startsWith(QStringLiteral("Exercise")) ? QString() : narration);
    }
    return slides;
}

// A slide whose notes were written with emphasis, a list and a link, as
// the preview shows them.
SlideSpec why_now()
{
    using namespace test_decks;
    // %1 is the list level, counted from 0, and is filled in where each item is built. The bullet
    // is written as a character reference, which keeps this source plain ASCII.
    const QString bullet = QStringLiteral("<a:pPr lvl=\"%1\"><a:buChar char=\"&#8226;\"/></a:pPr>");
    // Formatting belongs to a run, so the first sentence is cut into five: plain, bold, plain,
    // italic and a full stop that stays out of the italics. The spaces at the edges of the runs
    // are part of the text; without them the words would join up. Two list items follow, the
    // second a level below the first, then a sentence whose middle run carries the link.
    SlideSpec slide{title_shape(QStringLiteral("Why now")),
                    notes_body_paragraphs(
                        text_paragraph(text_run(QStringLiteral("Our customers told us the same thing "))
                                       + text_run(QStringLiteral("again and again"), QStringLiteral("b=\"1\""))
                                       + text_run(QStringLiteral(": the tools they use every day were "))
                                       + text_run(QStringLiteral("never meant to work together"), QStringLiteral("i=\"1\""))
                                       + text_run(QStringLiteral(".")))
                        + text_paragraph(text_run(QStringLiteral("Every hand-off between them costs time")), bullet.arg(0))
                        + text_paragraph(text_run(QStringLiteral("and time is what a small team has least of")), bullet.arg(1))
                        + text_paragraph(text_run(QStringLiteral("This launch answers that request: "))
                                         + text_run(QStringLiteral("the survey"), {}, QStringLiteral("<a:hlinkClick r:id=\"rId3\"/>"))
                                         + text_run(QStringLiteral(" has the numbers."))))};
    // The link in the notes holds only the id rId3, and this entry gives that id its target, so
    // both must change together. It goes with the notes rather than the slide because relationship
    // ids are looked up in the part that uses them.
    slide.notes_relationships = link_relationship(QStringLiteral("rId3"), QStringLiteral("https://example.com/survey"));
    return slide;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exactly one argument is accepted. Status 64 marks wrong usage, so a calling script can tell
    // it from the 1 of a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: screenshot_decks FOLDER\n");
        return 64;
    }
    // The argument comes in the system's own encoding, so it is decoded that way to keep accented
    // letters in a folder name. QDir only holds the path here and creates nothing.
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    try {
        // Six of the eight slides have notes, the hidden one among them; Demo and Thank you are
        // the two without. Changing a title or text is harmless to that mix, but adding or
        // dropping notes is not.
        test_decks::write_deck(
            folder.filePath(QStringLiteral("Product launch.pptx")),
            {test_decks::slide(QStringLiteral("Welcome"),
                               QStringLiteral("Good morning, and thank you for joining us. Today we introduce the "
                                              "product our team has spent the last eighteen months building.\n"
                                              "Take a breath here before the next slide.")),
             why_now(),
             test_decks::slide(QStringLiteral("What it does"),
                               QStringLiteral("Three things, in this order: it gathers, it checks, it shares. Pause "
                                              "after each one and let the animation finish.")),
             test_decks::slide(QStringLiteral("Demo"), QString()),
             hidden(QStringLiteral("Pricing (internal)"),
                    QStringLiteral("Only for the sales rehearsal: walk through the three tiers and the launch "
                                   "discount.")),
             test_decks::slide(QStringLiteral("Customer stories"),
                               QStringLiteral("Read the two quotes slowly. Name the companies only if they agreed "
                                              "to be named; the list is in the shared folder.")),
             test_decks::slide(QStringLiteral("Roadmap"),
                               QStringLiteral("Spring: mobile. Summer: the integrations most of you asked for. "
                                              "Autumn: whatever you tell us next.")),
             test_decks::slide(QStringLiteral("Thank you"), QString())});
        // All three slides must stay without notes: a single word on one of them would turn this
        // into a deck that is only partly silent.
        test_decks::write_deck(folder.filePath(QStringLiteral("Team offsite.pptx")),
                               {test_decks::slide(QStringLiteral("Team offsite"), QString()),
                                test_decks::slide(QStringLiteral("Agenda"), QString()),
                                test_decks::slide(QStringLiteral("Getting there"), QString())});
        // The last argument names the parts to damage by their path inside the package. Numbers 2
        // and 3 go with "The catch" and "Back at port", whose texts say they are lost, while the
        // first and last slides stay readable. Reordering the slides means choosing these names
        // again.
        test_decks::write_damaged_deck(
            folder.filePath(QStringLiteral("Field recording.pptx")),
            {test_decks::slide(QStringLiteral("On location"),
                               QStringLiteral("Start with the sound of the harbour, then introduce the crew.")),
             test_decks::slide(QStringLiteral("The catch"), QStringLiteral("Lost to a bad download.")),
             test_decks::slide(QStringLiteral("Back at port"), QStringLiteral("Also lost.")),
             test_decks::slide(QStringLiteral("Credits"), QStringLiteral("Thank the harbour master by name."))},
            {QStringLiteral("ppt/notesSlides/notesSlide2.xml"), QStringLiteral("ppt/notesSlides/notesSlide3.xml")});
        // The folder has to be there before the course files are written into it. mkpath also
        // succeeds when it already exists, so the program can be run again on the same folder.
        QDir().mkpath(folder.filePath(QStringLiteral("Onboarding course")));
        const QDir course(folder.filePath(QStringLiteral("Onboarding course")));
        test_decks::write_deck(course.filePath(QStringLiteral("module-1 Welcome.pptx")),
                               module({QStringLiteral("Welcome"), QStringLiteral("Who we are"), QStringLiteral("Your first week"),
                                       QStringLiteral("Where to find help")}));
        test_decks::write_deck(course.filePath(QStringLiteral("module-2 Tools.pptx")),
                               module({QStringLiteral("The tools"), QStringLiteral("Mail and calendar"),
                                       QStringLiteral("The shared drive"), QStringLiteral("Exercise: your first file"),
                                       QStringLiteral("Chat"), QStringLiteral("Video calls")}));
        test_decks::write_deck(course.filePath(QStringLiteral("module-3 Security.pptx")),
                               module({QStringLiteral("Passwords"), QStringLiteral("Phishing"),
                                       QStringLiteral("Exercise: spot the fake"), QStringLiteral("Reporting")}));
        // The number 10 tells two sort orders apart: compared as plain text, module-10 comes
        // before module-2, while compared by number it comes last.
        test_decks::write_deck(course.filePath(QStringLiteral("module-10 Wrap-up.pptx")),
                               module({QStringLiteral("What you learned"), QStringLiteral("Next steps")}));
        // A .pptx file is a zip package, and this one holds a line of plain text, so it has the
        // name of a deck but cannot be opened as one. It is written with QFile directly, as there
        // are no slides to describe.
        QFile draft(course.filePath(QStringLiteral("module-7 Draft.pptx")));
        // QFile reports failure by its return values, false from open and -1 from write, so they
        // are turned into an exception here to end in the same handler as the rest. The write is
        // not tried when open fails.
        if (!draft.open(QIODevice::WriteOnly) || draft.write("outline: to be written\n") < 0) {
            throw std::runtime_error("cannot write module-7 Draft.pptx");
        }
    } catch (const std::exception& e) {
        // The message goes to standard error under the program's name, so it can be recognised in
        // the output of the script that runs it.
        std::fprintf(stderr, "screenshot_decks: %s\n", e.what());
        return 1;
    }
    return 0;
}
