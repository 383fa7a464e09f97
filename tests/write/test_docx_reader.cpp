// SPDX-License-Identifier: MIT
// A produced .docx read by a real word processor: LibreOffice converts it to
// plain text, which must hold exactly the script's paragraphs, and lays it
// out as PDF, whose pages must never end on a slide's header or rule, never
// inside a notes paragraph, and must all carry their page number. A file that
// a reader refuses, or that loses or reorders text, fails here.

#include "course.h"
#include "notes_write.h"
#include "read_package.h"
#include "run_program.h"
#include "storyboard_reader.h"
#include "zip_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>

using namespace notes_write;
using namespace notes_base;

namespace {

QString find_soffice()
{
    for (const QString& name : {QStringLiteral("soffice"), QStringLiteral("libreoffice")}) {
        const QString found = QStandardPaths::findExecutable(name);
        if (!found.isEmpty()) {
            return found;
        }
    }
    // The usual install folders, which are not on the search path.
    return QStandardPaths::findExecutable(QStringLiteral("soffice"),
                                          {QStringLiteral("/Applications/LibreOffice.app/Contents/MacOS"),
                                           QStringLiteral("C:/Program Files/LibreOffice/program")});
}

// Runs LibreOffice headless on files, converting them to target into folder,
// with a profile of its own so that parallel runs do not share one. Returns
// its output when it fails, an empty text when it succeeds.
QByteArray convert(const QString& soffice, const QString& profile, const QString& target, const QString& folder,
                   const QStringList& files)
{
    test_support::RunOptions options;
    options.timeout_ms = 240000;
    const test_support::Run run = test_support::run_program(
        soffice,
        QStringList{QStringLiteral("--headless"),
                    QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                    QStringLiteral("--convert-to"), target, QStringLiteral("--outdir"), folder}
            + files,
        QString(), options);
    if (run.timed_out) {
        return "LibreOffice did not finish within four minutes";
    }
    return run.finished && run.status == 0 ? QByteArray() : run.out + run.err + " ";
}

// The same package with every keep-with-next, keep-lines and cannot-split
// mark taken out of its main document: the layout the script or storyboard
// would have without them.
bool write_without_keeps(const QString& from, const QString& to)
{
    const QMap<QString, QByteArray> parts = read_package(from);
    if (parts.isEmpty()) {
        return false;
    }
    notes_write::ZipWriter out;
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        QByteArray data = it.value();
        if (it.key() == u"word/document.xml") {
            data.replace("<w:keepNext/>", "").replace("<w:keepLines/>", "").replace("<w:cantSplit/>", "");
        }
        out.add(it.key(), data);
    }
    QFile file(to);
    return file.open(QIODevice::WriteOnly) && file.write(out.finish()) > 0;
}

// The text of each page of a PDF, as lines without blank ones; empty when
// pdftotext fails.
QList<QStringList> pdf_pages(const QString& pdftotext, const QString& pdf)
{
    test_support::RunOptions options;
    options.timeout_ms = 60000;
    const test_support::Run run = test_support::run_program(
        pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}, QString(), options);
    if (!run.finished || run.status != 0) {
        return {};
    }
    QStringList pages = QString::fromUtf8(run.out).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();  // the form feed after the last page
    }
    QList<QStringList> result;
    for (const QString& page : pages) {
        QStringList lines;
        for (const QString& line : page.split(u'\n')) {
            if (!line.trimmed().isEmpty()) {
                lines << line.trimmed();
            }
        }
        result << lines;
    }
    return result;
}

// A line that opens a slide and must not end a page: its header or its rule.
bool opens_slide(const QString& line)
{
    static const QRegularExpression header(QStringLiteral("^Slide \\d+(: .*)?$"));
    return header.match(line).hasMatch() || line == QString(50, QChar(0x2500));
}

}  // namespace

class TestDocxReader : public QObject {
    Q_OBJECT

private slots:
    void libreoffice_reads_the_script();
    void pages_keep_headers_with_notes();
    void pages_keep_paragraphs_whole();
    void storyboard_shows_pictures_and_keeps_rows_whole();
    void course_is_a_tree_of_headings();
};

void TestDocxReader::libreoffice_reads_the_script()
{
    const QString soffice = find_soffice();
    if (soffice.isEmpty()) {
        QSKIP("LibreOffice (soffice) is not installed; scripts/setup.sh --tests installs it");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    const QString rule(50, QChar(0x2500));
    const NotesList notes = {
        {1, QStringLiteral("Überblick – 日本語"),
         QStringLiteral("Erste Zeile.\r\n\r\n   Zweite\tZeile mit Tab.  \nこんにちは 🎙")},
        {2, QString(), QString()},
        {3, QStringLiteral("\u0007"), QStringLiteral("\u0001\n \n")},
        // U+FFFE cannot be stored in XML: the file must open all the same.
        {4, QStringLiteral("A & B <C>"), QStringLiteral("x") + QChar(0xFFFE) + QStringLiteral("y \"quoted\"")},
        // Right-to-left paragraphs keep their text in logical order.
        {5, QStringLiteral("\u0645\u0642\u062F\u0645\u0629"),
         QStringLiteral("\u05E9\u05DC\u05D5\u05DD 2024\nLatin line")},
    };
    const QStringList expected = {
        QStringLiteral("Slide 1: Überblick – 日本語"), rule, QStringLiteral("Erste Zeile."),
        QStringLiteral("Zweite\tZeile mit Tab."), QStringLiteral("こんにちは 🎙"), QString(),
        QStringLiteral("Slide 2"), rule, QStringLiteral("[No notes]"), QString(),
        QStringLiteral("Slide 3: "), rule, QString(),
        QStringLiteral("Slide 4: A & B <C>"), rule, QStringLiteral("xy \"quoted\""), QString(),
        QStringLiteral("Slide 5: \u0645\u0642\u062F\u0645\u0629"), rule,
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD 2024"), QStringLiteral("Latin line"), QString(),
    };
    const QString docx = dir.filePath(QStringLiteral("script.docx"));
    export_to_docx(notes, docx, QStringLiteral("Calibri"), 14, [](const QString&) {});

    // The text filter told to write UTF-8, since by default it takes the
    // locale's encoding and would turn every non-ASCII letter into "?" under LANG=C.
    const QByteArray log
        = convert(soffice, dir.filePath(QStringLiteral("profile")), QStringLiteral("txt:Text (encoded):UTF8"),
                  dir.filePath(QStringLiteral("converted")), {docx});
    QVERIFY2(log.isEmpty(), log.constData());

    QFile converted(dir.filePath(QStringLiteral("converted/script.txt")));
    QVERIFY2(converted.open(QIODevice::ReadOnly), log.constData());
    QString text = QString::fromUtf8(converted.readAll());
    if (text.startsWith(QChar(0xFEFF))) {
        text.remove(0, 1);
    }
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    if (lines.value(lines.size() - 1).isEmpty()) {
        lines.removeLast();  // the line end after the last paragraph
    }
    QCOMPARE(lines, expected);
}

void TestDocxReader::pages_keep_headers_with_notes()
{
    const QString soffice = find_soffice();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (soffice.isEmpty() || pdftotext.isEmpty()) {
        QSKIP("LibreOffice or pdftotext (poppler-utils) is missing; scripts/setup.sh --tests installs them");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Slides of one to seven short notes lines, and some whose notes are all
    // blanks: their page ends fall at many different points of a slide, so
    // without the keeps some page ends on a header or a rule (checked below,
    // so the deck keeps testing something).
    NotesList notes;
    for (int slide = 1; slide <= 40; ++slide) {
        QStringList lines;
        for (int line = 1; line <= (slide * 5) % 7 + 1 && slide % 6 != 0; ++line) {
            lines << QStringLiteral("Line %1 of slide %2.").arg(line).arg(slide);
        }
        const QString text = lines.isEmpty() ? QStringLiteral(" \n ") : lines.join(u'\n');
        notes.append({slide, QStringLiteral("Part %1").arg(slide), text});
    }
    const QString script = dir.filePath(QStringLiteral("script.docx"));
    const QString loose = dir.filePath(QStringLiteral("loose.docx"));
    // The page ends above fall as they do on Letter.
    ScriptOptions letter;
    letter.paper = Paper::letter;
    export_to_docx(notes, script, QStringLiteral("Calibri"), 14, [](const QString&) {}, letter);
    QVERIFY(write_without_keeps(script, loose));
    const QByteArray failed = convert(soffice, dir.filePath(QStringLiteral("profile")), QStringLiteral("pdf"),
                                      dir.filePath(QStringLiteral("pdf")), {script, loose});
    QVERIFY2(failed.isEmpty(), failed.constData());

    const QList<QStringList> pages = pdf_pages(pdftotext, dir.filePath(QStringLiteral("pdf/script.pdf")));
    QVERIFY2(pages.size() > 3, "the script should take several pages");
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QStringList& lines = pages[i];
        // The footer is the page's last line, numbered by the word processor.
        QCOMPARE(lines.value(lines.size() - 1), QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size()));
        const QString last = lines.value(lines.size() - 2);
        QVERIFY2(!opens_slide(last), qPrintable(QStringLiteral("page %1 ends on \"%2\"").arg(i + 1).arg(last)));
    }

    bool stranded = false;
    for (const QStringList& lines : pdf_pages(pdftotext, dir.filePath(QStringLiteral("pdf/loose.pdf")))) {
        stranded = stranded || opens_slide(lines.value(lines.size() - 2));
    }
    QVERIFY2(stranded, "without the keeps no page ends on a header or rule: the deck no longer tests them");
}

// A script with every option on, on A4: its title block and reading-time
// lines are read back, and no page ends inside a notes paragraph.
void TestDocxReader::pages_keep_paragraphs_whole()
{
    const QString soffice = find_soffice();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (soffice.isEmpty() || pdftotext.isEmpty() || pdfinfo.isEmpty()) {
        QSKIP("LibreOffice or poppler-utils is missing; scripts/setup.sh --tests installs them");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Paragraphs of three to nine lines, each opened and closed by its own
    // marks ("p12<" and ">p12"), so a page end inside one shows as marks on
    // two pages.
    NotesList notes;
    int paragraph = 0;
    for (int slide = 1; slide <= 12; ++slide) {
        QStringList paragraphs;
        for (int k = 0; k < 3; ++k) {
            ++paragraph;
            const int words = 30 + (paragraph * 37) % 70;
            paragraphs << QStringLiteral("p%1< ").arg(paragraph) + QStringLiteral("spoken ").repeated(words)
                    + QStringLiteral(">p%1").arg(paragraph);
        }
        notes.append({slide, QStringLiteral("Part %1").arg(slide), paragraphs.join(u'\n')});
    }
    notes.append({13, QStringLiteral("Left out"), QString()});
    notes[1].hidden = true;
    ScriptOptions options;
    options.reading_time = true;
    options.skip_empty = true;
    options.hidden = HiddenSlides::mark;
    options.paper = Paper::a4;
    options.deck_name = QStringLiteral("session.pptx");

    const QString script = dir.filePath(QStringLiteral("script.docx"));
    const QString loose = dir.filePath(QStringLiteral("loose.docx"));
    export_to_docx(notes, script, QStringLiteral("Calibri"), 14, [](const QString&) {}, options);
    QVERIFY(write_without_keeps(script, loose));
    const QByteArray failed = convert(soffice, dir.filePath(QStringLiteral("profile")), QStringLiteral("pdf"),
                                      dir.filePath(QStringLiteral("pdf")), {script, loose});
    QVERIFY2(failed.isEmpty(), failed.constData());

    QProcess info;
    info.start(pdfinfo, {dir.filePath(QStringLiteral("pdf/script.pdf"))});
    QVERIFY(info.waitForFinished(60000));
    QVERIFY2(info.readAllStandardOutput().contains("(A4)"), "the pages are not A4");

    // The page on which each mark stands.
    const auto pages_of_marks = [&](const QString& pdf) {
        QMap<QString, qsizetype> page_of;
        const QList<QStringList> pages = pdf_pages(pdftotext, pdf);
        static const QRegularExpression mark(QStringLiteral("p\\d+<|>p\\d+"));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            for (const QString& line : pages[i]) {
                for (const QRegularExpressionMatch& m : mark.globalMatch(line)) {
                    page_of.insert(m.captured(), i);
                }
            }
        }
        return std::pair{page_of, pages};
    };
    const auto [page_of, pages] = pages_of_marks(dir.filePath(QStringLiteral("pdf/script.pdf")));
    QVERIFY2(pages.size() > 3, "the script should take several pages");
    // The title block opens the first page; the slide without notes is left out.
    QCOMPARE(pages.first().value(0), QStringLiteral("session.pptx"));
    QVERIFY2(pages.first().value(1).startsWith(QStringLiteral("Total: 12 slides, ")),
             qPrintable(pages.first().value(1)));
    const QRegularExpression reading(QStringLiteral("^\\d+ words, about \\d+:\\d\\d$"));
    qsizetype reading_lines = 0;
    qsizetype marked = 0;
    for (const QStringList& lines : pages) {
        reading_lines += std::count_if(lines.cbegin(), lines.cend(),
                                       [&](const QString& line) { return reading.match(line).hasMatch(); });
        marked += lines.count(QStringLiteral("Slide 2: Part 2 (hidden)"));
    }
    QCOMPARE(reading_lines, 12);
    QCOMPARE(marked, 1);
    for (int k = 1; k <= paragraph; ++k) {
        const QString open = QStringLiteral("p%1<").arg(k);
        const QString close = QStringLiteral(">p%1").arg(k);
        QVERIFY2(page_of.contains(open) && page_of.contains(close), qPrintable(open + QStringLiteral(" is missing")));
        QVERIFY2(page_of.value(open) == page_of.value(close),
                 qPrintable(QStringLiteral("paragraph %1 runs from page %2 to page %3")
                                .arg(k)
                                .arg(page_of.value(open) + 1)
                                .arg(page_of.value(close) + 1)));
    }

    const auto [loose_page_of, loose_pages] = pages_of_marks(dir.filePath(QStringLiteral("pdf/loose.pdf")));
    bool split = false;
    for (int k = 1; k <= paragraph; ++k) {
        split = split
            || loose_page_of.value(QStringLiteral("p%1<").arg(k)) != loose_page_of.value(QStringLiteral(">p%1").arg(k));
    }
    QVERIFY2(split, "without the keeps no page ends inside a paragraph: the notes no longer test them");
}

// A storyboard laid out by LibreOffice: every picture handed in is drawn on
// the pages, the header row opens every page, and no row whose notes fit on a
// page is split by a page end, while a row taller than a page is.
void TestDocxReader::storyboard_shows_pictures_and_keeps_rows_whole()
{
    const QString soffice = find_soffice();
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (soffice.isEmpty() || pdftotext.isEmpty() || pdftoppm.isEmpty()) {
        QSKIP("LibreOffice or poppler-utils is missing; scripts/setup.sh --tests installs them");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // Rows of one to six paragraphs, each slide's narration opened and closed
    // by its marks ("s3<", ">s3"); slide 9's runs over more than a page.
    NotesList notes;
    for (int slide = 1; slide <= 14; ++slide) {
        const int paragraphs = slide == 9 ? 40 : (slide * 5) % 6 + 1;
        QStringList lines;
        for (int k = 0; k < paragraphs; ++k) {
            lines << QStringLiteral("Spoken words of slide %1, part %2.").arg(slide).arg(k + 1);
        }
        lines.first().prepend(QStringLiteral("s%1< ").arg(slide));
        lines.last().append(QStringLiteral(" >s%1").arg(slide));
        notes.append({slide, QStringLiteral("Part %1").arg(slide), lines.join(u'\n')});
        notes.last().screen_text = QStringLiteral("Part %1").arg(slide);
    }
    // Each slide's picture a colour of its own; slide 4 has none.
    const auto colour = [](int slide) { return QColor::fromHsv((slide * 25) % 360, 255, 200); };
    const SlidePictures pictures = [&](int slide) -> std::optional<Image> {
        if (slide == 4) {
            return std::nullopt;
        }
        return Image{storyboard_reader::solid_picture(colour(slide), 160, 90), Image::Format::png, 160, 90};
    };
    ScriptOptions options;
    options.layout = Layout::storyboard;
    options.paper = Paper::letter;
    const QString board = dir.filePath(QStringLiteral("board.docx"));
    const QString loose = dir.filePath(QStringLiteral("loose.docx"));
    write_notes(notes, board, QStringLiteral("docx"), options, [](const QString&) {}, pictures);
    QVERIFY(write_without_keeps(board, loose));
    const QByteArray failed = convert(soffice, dir.filePath(QStringLiteral("profile")), QStringLiteral("pdf"),
                                      dir.filePath(QStringLiteral("pdf")), {board, loose});
    QVERIFY2(failed.isEmpty(), failed.constData());

    // The page on which each mark stands.
    const auto pages_of_marks = [&](const QString& pdf) {
        QMap<QString, qsizetype> page_of;
        const QList<QStringList> pages = pdf_pages(pdftotext, pdf);
        static const QRegularExpression mark(QStringLiteral("s\\d+<|>s\\d+"));
        for (qsizetype i = 0; i < pages.size(); ++i) {
            for (const QString& line : pages[i]) {
                for (const QRegularExpressionMatch& m : mark.globalMatch(line)) {
                    page_of.insert(m.captured(), i);
                }
            }
        }
        return std::pair{page_of, pages};
    };
    const auto [page_of, pages] = pages_of_marks(dir.filePath(QStringLiteral("pdf/board.pdf")));
    QVERIFY2(pages.size() > 3, "the storyboard should take several pages");
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // The two cells of the header row, as pdftotext gives them.
        const QStringList opening = pages[i].mid(0, 2);
        QVERIFY2(opening == (QStringList{QStringLiteral("Slide"), QStringLiteral("Narration")}),
                 qPrintable(QStringLiteral("page %1 opens with \"%2\"").arg(i + 1).arg(opening.join(u'|'))));
        QCOMPARE(pages[i].value(pages[i].size() - 1), QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.size()));
    }
    for (int slide = 1; slide <= 14; ++slide) {
        const QString open = QStringLiteral("s%1<").arg(slide);
        const QString close = QStringLiteral(">s%1").arg(slide);
        QVERIFY2(page_of.contains(open) && page_of.contains(close), qPrintable(open + QStringLiteral(" is missing")));
        QVERIFY2((page_of.value(open) == page_of.value(close)) == (slide != 9),
                 qPrintable(QStringLiteral("slide %1 runs from page %2 to page %3")
                                .arg(slide)
                                .arg(page_of.value(open) + 1)
                                .arg(page_of.value(close) + 1)));
    }
    const auto [loose_page_of, loose_pages] = pages_of_marks(dir.filePath(QStringLiteral("pdf/loose.pdf")));
    bool split = false;
    for (int slide = 1; slide <= 14; ++slide) {
        split = split
            || (slide != 9
                && loose_page_of.value(QStringLiteral("s%1<").arg(slide))
                    != loose_page_of.value(QStringLiteral(">s%1").arg(slide)));
    }
    QVERIFY2(split, "without cannot-split no row is split: the storyboard no longer tests it");

    // The pages drawn: every slide's colour shows somewhere, slide 4's nowhere
    // (it has no picture).
    test_support::RunOptions render_options;
    render_options.timeout_ms = 120000;
    const test_support::Run render = test_support::run_program(
        pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("30"),
                   dir.filePath(QStringLiteral("pdf/board.pdf")), dir.filePath(QStringLiteral("page"))},
        QString(), render_options);
    QVERIFY2(render.finished && render.status == 0, render.err.constData());
    QSet<QRgb> shown;
    for (const QFileInfo& page : QDir(dir.path()).entryInfoList({QStringLiteral("page*.png")})) {
        const QImage image = QImage(page.filePath()).convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                shown.insert(line[x] & 0xF0F0F0);  // near enough: the top four bits of each channel
            }
        }
    }
    for (int slide = 1; slide <= 14; ++slide) {
        const bool found = shown.contains(colour(slide).rgb() & 0xF0F0F0);
        QVERIFY2(found == (slide != 4), qPrintable(QStringLiteral("slide %1's picture %2 shown").arg(slide).arg(
                                            found ? QStringLiteral("is") : QStringLiteral("is not"))));
    }
}

// A course's decks and slides are headings of two levels to a word
// processor too (the tree of its navigator and of a PDF's bookmarks), and
// each deck after the first starts a page.
void TestDocxReader::course_is_a_tree_of_headings()
{
    const QString soffice = find_soffice();
    if (soffice.isEmpty()) {
        QSKIP("LibreOffice (soffice) is not installed; scripts/setup.sh --tests installs it");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QList<CourseDeck> decks{
        {QStringLiteral("module-1.pptx"),
         {{1, QStringLiteral("Intro"), QStringLiteral("Hello.")}, {2, QStringLiteral("Budget"), QStringLiteral("Numbers.")}}},
        {QStringLiteral("module-2.pptx"), {{1, QString(), QStringLiteral("Second.")}}},
    };
    const QString docx = dir.filePath(QStringLiteral("course.docx"));
    write_course(decks, docx, QStringLiteral("docx"), ScriptOptions{}, [](const QString&) {});
    const QByteArray log = convert(soffice, dir.filePath(QStringLiteral("profile")), QStringLiteral("html"),
                                   dir.filePath(QStringLiteral("converted")), {docx});
    QVERIFY2(log.isEmpty(), log.constData());
    QFile converted(dir.filePath(QStringLiteral("converted/course.html")));
    QVERIFY2(converted.open(QIODevice::ReadOnly), "LibreOffice wrote no HTML");
    const QString html = QString::fromUtf8(converted.readAll());

    static const QRegularExpression heading(QStringLiteral("<h([1-6])\\b([^>]*)>(.*?)</h\\1>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList headings;
    for (const QRegularExpressionMatch& m : heading.globalMatch(html)) {
        const bool new_page = m.captured(2).contains(u"page-break-before: always");
        headings << QStringLiteral("%1%2: %3").arg(m.captured(1), new_page ? QStringLiteral(" (new page)") : QString(),
                                                   m.captured(3).remove(tag).simplified());
    }
    QCOMPARE(headings, (QStringList{QStringLiteral("1: module-1.pptx"), QStringLiteral("2: Slide 1: Intro"),
                                    QStringLiteral("2: Slide 2: Budget"), QStringLiteral("1 (new page): module-2.pptx"),
                                    QStringLiteral("2: Slide 1")}));
}

QTEST_GUILESS_MAIN(TestDocxReader)
#include "test_docx_reader.moc"
