// SPDX-License-Identifier: MIT
// The storyboard layout of the Word writer: one table row per slide written,
// each row showing the picture handed in for its own slide (told by the
// picture's colour) or else the slide's on-screen text, beside its notes as
// the script reads them; the header row repeats, rows keep whole, the
// options leave out what they leave out in the script, and the package is
// one Word and the schema accept.

#include "docx_body.h"
#include "notes_write.h"
#include "read_package.h"
#include "run_program.h"
#include "storyboard_reader.h"

#include <QColor>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <stdexcept>

using namespace notes_write;
using storyboard_reader::colour_of;
using storyboard_reader::read_storyboard;
using storyboard_reader::solid_picture;

namespace {

// Six slides: a picture each but the third; the second hidden; the fourth
// without notes; the fifth in Arabic; the sixth's notes only blanks.
notes_extract::NotesList session()
{
    notes_extract::NotesList notes = {
        {1, QStringLiteral("Welcome"), QStringLiteral("Good morning.\nThank you for coming.")},
        {2, QStringLiteral("Budget"), QStringLiteral("Numbers we do not show.")},
        {3, QStringLiteral("Plans"), QStringLiteral("Two launches and one hire.")},
        {4, QStringLiteral("Pause"), QString()},
        {5, QStringLiteral("مرحبا"), QStringLiteral("شكرا لحضوركم")},
        {6, QString(), QStringLiteral(" \n\t ")},
    };
    notes[1].hidden = true;
    for (notes_extract::SlideNotes& slide : notes) {
        slide.screen_text = slide.slide_title + QStringLiteral("\nShown on slide %1").arg(slide.slide_number);
    }
    notes[5].screen_text = QString();
    return notes;
}

// Each slide's own colour: a picture in another slide's row shows at once.
QColor colour_of_slide(int number)
{
    static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::cyan};
    return colours[(number - 1) % 6];
}

// Pictures of 400 x 300 pixels, none for slide 3; the numbers asked for are
// recorded in asked.
SlidePictures pictures_of_session(QList<int>* asked = nullptr)
{
    return [asked](int number) -> std::optional<Image> {
        if (asked != nullptr) {
            asked->append(number);
        }
        if (number == 3) {
            return std::nullopt;
        }
        return Image{solid_picture(colour_of_slide(number), 400, 300), Image::Format::png, 400, 300};
    };
}

ScriptOptions storyboard_options()
{
    ScriptOptions options;
    options.layout = Layout::storyboard;
    options.paper = Paper::a4;
    options.deck_name = QStringLiteral("session.pptx");
    return options;
}

QByteArray read_file(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A row as the tests compare it: the slide's header, its picture's colour
// (invalid: none) or on-screen text, and the narration's texts.
struct Shown {
    QString header;
    QColor picture;
    QStringList screen_text;
    QStringList narration;
};
using Rows = QList<Shown>;

}  // namespace

Q_DECLARE_METATYPE(ScriptOptions)
Q_DECLARE_METATYPE(Rows)

class TestStoryboard : public QObject {
    Q_OBJECT

private slots:
    void init();

    void rows_data();
    void rows();
    void layout_of_the_table_data();
    void layout_of_the_table();
    void pictures_in_their_own_proportions_data();
    void pictures_in_their_own_proportions();
    void reading_time_opens_the_document();
    void same_notes_same_bytes();
    void failing_picture_source_writes_nothing();
    void text_formats_refuse_the_storyboard_data();
    void text_formats_refuse_the_storyboard();
    void schema_check();

private:
    std::optional<QTemporaryDir> dir_;
};

void TestStoryboard::init()
{
    dir_.emplace();
    QVERIFY(dir_->isValid());
}

void TestStoryboard::rows_data()
{
    QTest::addColumn<ScriptOptions>("options");
    QTest::addColumn<bool>("with_pictures");
    QTest::addColumn<Rows>("expected");

    const QStringList welcome{QStringLiteral("Good morning."), QStringLiteral("Thank you for coming.")};
    const QStringList budget{QStringLiteral("Numbers we do not show.")};
    const QStringList plans{QStringLiteral("Two launches and one hire.")};
    const QStringList no_notes{QStringLiteral("[No notes]")};
    const QStringList arabic{QStringLiteral("شكرا لحضوركم")};
    const auto text_of = [](const char* title, int n) {
        return QStringList{QString::fromUtf8(title), QStringLiteral("Shown on slide %1").arg(n)};
    };
    const Shown s1{QStringLiteral("Slide 1: Welcome"), Qt::red, {}, welcome};
    const Shown s2{QStringLiteral("Slide 2: Budget"), Qt::green, {}, budget};
    const Shown s3{QStringLiteral("Slide 3: Plans"), QColor(), text_of("Plans", 3), plans};
    const Shown s4{QStringLiteral("Slide 4: Pause"), Qt::yellow, {}, no_notes};
    const Shown s5{QStringLiteral("Slide 5: مرحبا"), Qt::magenta, {}, arabic};
    const Shown s6{QStringLiteral("Slide 6"), Qt::cyan, {}, {}};
    const auto without_picture = [](Shown s, const QStringList& text) {
        s.picture = QColor();
        s.screen_text = text;
        return s;
    };
    const auto marked = [](Shown s) {
        s.header += QStringLiteral(" (hidden)");
        return s;
    };

    ScriptOptions options = storyboard_options();
    QTest::newRow("every slide, in order") << options << true << Rows{s1, s2, s3, s4, s5, s6};
    options.hidden = HiddenSlides::skip;
    QTest::newRow("hidden left out") << options << true << Rows{s1, s3, s4, s5, s6};
    options.hidden = HiddenSlides::mark;
    QTest::newRow("hidden marked") << options << true << Rows{s1, marked(s2), s3, s4, s5, s6};
    options = storyboard_options();
    options.skip_empty = true;
    // Notes of blanks are notes: the script keeps that slide too.
    QTest::newRow("skip empty") << options << true << Rows{s1, s2, s3, s5, s6};
    QTest::newRow("no pictures: each slide's on-screen text")
        << storyboard_options() << false
        << Rows{without_picture(s1, text_of("Welcome", 1)), without_picture(s2, text_of("Budget", 2)), s3,
                without_picture(s4, text_of("Pause", 4)), without_picture(s5, text_of("مرحبا", 5)),
                without_picture(s6, {QStringLiteral("Shown on slide 6")})};
}

// The rows hold the slides written, in order, each with the picture handed
// in for its own number, or its on-screen text where it has none.
void TestStoryboard::rows()
{
    QFETCH(ScriptOptions, options);
    QFETCH(bool, with_pictures);
    QFETCH(Rows, expected);

    notes_extract::NotesList notes = session();
    notes[5].screen_text = QStringLiteral("Shown on slide 6");
    const QString path = dir_->filePath(QStringLiteral("storyboard.docx"));
    QStringList lines;
    QList<int> asked;
    QCOMPARE(write_notes(notes, path, QStringLiteral("docx"), options, [&](const QString& line) { lines << line; },
                         with_pictures ? pictures_of_session(&asked) : SlidePictures()),
             path);
    QCOMPARE(lines.last(), QStringLiteral("Exported %1 slides with notes to storyboard.docx")
                               .arg(count_with_notes(notes) - (options.hidden == HiddenSlides::skip ? 1 : 0)));

    const std::optional<storyboard_reader::Storyboard> board = read_storyboard(path);
    QVERIFY(board);
    QCOMPARE(board->rows.size(), expected.size() + 1);
    QCOMPARE(board->rows.first().left, QStringList{QStringLiteral("Slide")});
    QCOMPARE(board->rows.first().right, QStringList{QStringLiteral("Narration")});
    QList<int> shown_numbers;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const storyboard_reader::Row& row = board->rows.at(i + 1);
        const Shown& want = expected.at(i);
        const QString where = QStringLiteral("row of %1").arg(want.header);
        QCOMPARE(row.left.value(0), want.header);
        shown_numbers << want.header.section(u' ', 1, 1).remove(u':').toInt();
        if (want.picture.isValid()) {
            QVERIFY2(row.picture, qPrintable(where + QStringLiteral(": no picture")));
            QCOMPARE(colour_of(*row.picture), want.picture);
            QCOMPARE(row.left.size(), 2);  // the header, the picture
            QCOMPARE(row.description, want.header);
        } else {
            QVERIFY2(!row.picture && row.pictures == 0, qPrintable(where + QStringLiteral(": a picture")));
            QCOMPARE(row.left.mid(1), want.screen_text);
        }
        QCOMPARE(row.right.join(u'\n').trimmed(), want.narration.join(u'\n'));
    }
    // Asked once for each slide written, in order, and for no other.
    if (with_pictures) {
        QCOMPARE(asked, shown_numbers);
    }
}

void TestStoryboard::layout_of_the_table_data()
{
    QTest::addColumn<Paper>("paper");
    QTest::addColumn<int>("slide_column");  // twips
    QTest::addColumn<int>("narration_column");
    // Two fifths of the text width (the page less two one-inch margins).
    QTest::newRow("A4") << Paper::a4 << 3610 << 5416;
    QTest::newRow("Letter") << Paper::letter << 3744 << 5616;
}

// The header row repeats on every page, no row splits across a page turn,
// the slide's column takes two fifths of the text width, and the cells carry
// what the script's paragraphs carry.
void TestStoryboard::layout_of_the_table()
{
    QFETCH(Paper, paper);
    QFETCH(int, slide_column);
    QFETCH(int, narration_column);

    ScriptOptions options = storyboard_options();
    options.paper = paper;
    const QString path = dir_->filePath(QStringLiteral("storyboard.docx"));
    write_notes(session(), path, QStringLiteral("docx"), options, [](const QString&) {}, pictures_of_session());
    const std::optional<storyboard_reader::Storyboard> board = read_storyboard(path);
    QVERIFY(board);
    QCOMPARE(board->grid, (QList<int>{slide_column, narration_column}));
    const QStringList widths{QStringLiteral("w=%1 type=dxa").arg(slide_column),
                             QStringLiteral("w=%1 type=dxa").arg(narration_column)};
    for (qsizetype i = 0; i < board->rows.size(); ++i) {
        const storyboard_reader::Row& row = board->rows.at(i);
        QCOMPARE(row.header, i == 0);
        QVERIFY(row.cant_split);
        QCOMPARE(row.cell_widths, widths);
    }
    // The header bold as the slide begins, the outline entry of the script;
    // the notes exactly as the script writes them.
    const storyboard_reader::Row& welcome = board->rows.at(1);
    QCOMPARE(welcome.left_rendered.value(0),
             QStringLiteral("{keepLines spacing after=120 line=240 lineRule=auto outlineLvl=0} (b sz=28)'Slide 1: Welcome'"));
    QCOMPARE(welcome.left_rendered.value(1), QStringLiteral("{spacing after=0 line=240 lineRule=auto} ()'<drawing>'"));
    QCOMPARE(welcome.right_rendered,
             (QStringList{note(QStringLiteral("Good morning.")), note(QStringLiteral("Thank you for coming."))}));
    QCOMPARE(board->rows.at(4).right_rendered, QStringList{NO_NOTES});
    // Right-to-left title and notes, as in the script.
    QVERIFY2(board->rows.at(5).left_rendered.value(0).contains(QStringLiteral("bidi")),
             qPrintable(board->rows.at(5).left_rendered.value(0)));
    QCOMPARE(board->rows.at(5).right_rendered, QStringList{rtl_note(QStringLiteral("شكرا لحضوركم"))});
    // The on-screen text in a smaller type than the narration's 14 points.
    QCOMPARE(board->rows.at(3).left_rendered.value(1),
             QStringLiteral("{spacing after=60 line=240 lineRule=auto} (color=404040 sz=20)'Plans'"));
    // The page numbers, as in the script.
    QVERIFY(board->parts.contains(QStringLiteral("word/footer1.xml")));
}

void TestStoryboard::pictures_in_their_own_proportions_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("jpeg");
    QTest::newRow("4:3 PNG") << 1200 << 900 << false;
    QTest::newRow("16:9 JPEG") << 1600 << 900 << true;
}

// A picture is as wide as the slide's column within its margins and as high
// as its own proportions make it; PNG and JPEG keep their kind, and the
// package declares both.
void TestStoryboard::pictures_in_their_own_proportions()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, jpeg);

    const QByteArray bytes = solid_picture(Qt::darkBlue, width, height, jpeg);
    const SlidePictures pictures = [&](int) -> std::optional<Image> {
        return Image{bytes, jpeg ? Image::Format::jpeg : Image::Format::png, width, height};
    };
    ScriptOptions options = storyboard_options();
    options.paper = Paper::letter;
    const QString path = dir_->filePath(QStringLiteral("storyboard.docx"));
    write_notes({{1, QStringLiteral("One"), QStringLiteral("Notes.")}}, path, QStringLiteral("docx"), options,
                [](const QString&) {}, pictures);
    const std::optional<storyboard_reader::Storyboard> board = read_storyboard(path);
    QVERIFY(board);
    const storyboard_reader::Row& row = board->rows.at(1);
    QVERIFY(row.picture);
    QCOMPARE(*row.picture, bytes);
    QCOMPARE(row.picture_part, jpeg ? QStringLiteral("word/media/image1.jpeg") : QStringLiteral("word/media/image1.png"));
    // 3744 twips less 108 on either side, at 635 EMU a twip.
    const qint64 expected_width = (3744 - 2 * 108) * 635;
    QCOMPARE(row.width_emu, expected_width);
    QCOMPARE(row.height_emu, expected_width * height / width);
    const QByteArray types = board->parts.value(QStringLiteral("[Content_Types].xml"));
    QVERIFY2(types.contains(jpeg ? "<Default Extension=\"jpeg\" ContentType=\"image/jpeg\"/>"
                                 : "<Default Extension=\"png\" ContentType=\"image/png\"/>"),
             types.constData());
}

// With reading times the title block and the total open the document above
// the table, and each slide's line heads its narration.
void TestStoryboard::reading_time_opens_the_document()
{
    ScriptOptions options = storyboard_options();
    options.reading_time = true;
    const QString path = dir_->filePath(QStringLiteral("storyboard.docx"));
    write_notes(session(), path, QStringLiteral("docx"), options, [](const QString&) {}, pictures_of_session());
    const std::optional<storyboard_reader::Storyboard> board = read_storyboard(path);
    QVERIFY(board);
    QCOMPARE(board->before.size(), 2);
    QVERIFY2(board->before.at(0).endsWith(QStringLiteral("'session.pptx'")), qPrintable(board->before.at(0)));
    QVERIFY2(board->before.at(1).contains(QStringLiteral("'Total: 6 slides, ")), qPrintable(board->before.at(1)));
    QCOMPARE(board->rows.at(2).right.value(0), QStringLiteral("5 words, about 0:02"));
    QCOMPARE(board->rows.at(2).right.value(1), QStringLiteral("Numbers we do not show."));
    // No reading line for a slide without notes.
    QCOMPARE(board->rows.at(4).right, QStringList{QStringLiteral("[No notes]")});
}

// Equal notes and pictures give equal bytes.
void TestStoryboard::same_notes_same_bytes()
{
    const QString first = dir_->filePath(QStringLiteral("first.docx"));
    const QString second = dir_->filePath(QStringLiteral("second.docx"));
    write_notes(session(), first, QStringLiteral("docx"), storyboard_options(), [](const QString&) {},
                pictures_of_session());
    write_notes(session(), second, QStringLiteral("docx"), storyboard_options(), [](const QString&) {},
                pictures_of_session());
    const QByteArray bytes = read_file(first);
    QVERIFY(!bytes.isEmpty());
    QCOMPARE(read_file(second), bytes);
}

// A picture source that fails ends the export: the file already there keeps
// its bytes.
void TestStoryboard::failing_picture_source_writes_nothing()
{
    const QString path = dir_->filePath(QStringLiteral("storyboard.docx"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("before");
    }
    const SlidePictures failing = [](int number) -> std::optional<Image> {
        if (number == 3) {
            throw std::runtime_error("stopped");
        }
        return Image{solid_picture(Qt::red, 40, 30), Image::Format::png, 40, 30};
    };
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, write_notes(session(), path, QStringLiteral("docx"),
                                                             storyboard_options(), [](const QString&) {}, failing));
    QCOMPARE(read_file(path), QByteArray("before"));
}

void TestStoryboard::text_formats_refuse_the_storyboard_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("txt") << QStringLiteral("txt");
    QTest::newRow("md") << QStringLiteral("md");
}

void TestStoryboard::text_formats_refuse_the_storyboard()
{
    QFETCH(QString, format);
    const QString path = dir_->filePath(QStringLiteral("storyboard.") + format);
    QStringList lines;
    try {
        write_notes(session(), path, format, storyboard_options(), [&](const QString& line) { lines << line; });
        QFAIL("a storyboard was written as text");
    } catch (const std::invalid_argument& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("A storyboard is a Word document: name a .docx file"));
    }
    QVERIFY(lines.isEmpty());
    QVERIFY(!QFile::exists(path));
}

// The package passes the OOXML schema check named by NOTES_DOCX_VALIDATOR (a
// program taking the .docx, exit status 0 when it is valid), pictures,
// on-screen text and the title block included.
void TestStoryboard::schema_check()
{
    const QString validator = qEnvironmentVariable("NOTES_DOCX_VALIDATOR");
    if (validator.isEmpty()) {
        QSKIP("NOTES_DOCX_VALIDATOR names no schema validator");
    }
    ScriptOptions options = storyboard_options();
    options.reading_time = true;
    options.hidden = HiddenSlides::mark;
    const QString path = dir_->filePath(QStringLiteral("storyboard.docx"));
    write_notes(session(), path, QStringLiteral("docx"), options, [](const QString&) {}, pictures_of_session());
    test_support::RunOptions run_options;
    run_options.timeout_ms = 120000;
    const test_support::Run run = test_support::run_program(validator, {path}, QString(), run_options);
    QVERIFY2(run.finished && run.status == 0, (run.out + run.err).constData());
}

QTEST_GUILESS_MAIN(TestStoryboard)
#include "test_storyboard.moc"
