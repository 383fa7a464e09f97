// SPDX-License-Identifier: MIT
// The notes as data: the .json file of a deck built here, read back field by
// field and checked against the schema in docs/.

#include "json_notes.h"
#include "notes_write.h"
#include "run_program.h"
#include "test_decks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Checks the JSON form of the notes on two paths. Some tests fill a NotesList by hand and look at
// what deck_json returns; the others write decks to a temporary directory, run the built program
// on them, read its output file back and then validate that file with Python's jsonschema. The
// metatype declaration lets HiddenSlides values travel through a QTest data column.
Q_DECLARE_METATYPE(notes_write::HiddenSlides)

namespace {

using notes_extract::NotesList;
using notes_extract::SlideNotes;

const QString ARABIC_TITLE = QStringLiteral("مرحبا بكم");

// A file that cannot be opened or parsed gives an empty object, as does a document whose root is
// not an object. The callers then fail at their first comparison of a field.
QJsonObject read_json(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    return error.error == QJsonParseError::NoError ? doc.object() : QJsonObject{};
}

// Collects the slide numbers in file order. A deck without a slides array gives an empty list, and
// a number that is missing or not numeric reads as 0.
QList<int> numbers_of(const QJsonObject& deck)
{
    QList<int> numbers;
    for (const QJsonValue& slide : deck.value(u"slides").toArray()) {
        numbers << slide.toObject().value(u"number").toInt();
    }
    return numbers;
}

// Runs python3's jsonschema over the file; an empty text when it passes.
// No value where python3 or its jsonschema module is missing.
std::optional<QString> schema_problem(const QString& json_path)
{
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        return std::nullopt;
    }
    QProcess check;
    // After -c the script sees the schema as sys.argv[1] and the data as sys.argv[2], so the order
    // of the last two arguments matters. A missing module exits with 3 because an uncaught Python
    // exception, such as a failed validation, exits with 1.
    check.start(python, {QStringLiteral("-c"),
                         QStringLiteral("import json, sys\n"
                                        "try:\n    import jsonschema\nexcept ImportError:\n    sys.exit(3)\n"
                                        "schema = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                                        "data = json.load(open(sys.argv[2], encoding='utf-8'))\n"
                                        "jsonschema.validate(data, schema)\n"),
                         QStringLiteral(NOTES_SCHEMA_PATH), json_path});
    check.waitForFinished(60000);
    if (check.exitCode() == 3) {
        return std::nullopt;
    }
    // A failed validation leaves its traceback on standard error, and that text becomes the
    // message the calling test shows.
    return check.exitStatus() == QProcess::NormalExit && check.exitCode() == 0
               ? QString()
               : QString::fromUtf8(check.readAllStandardError());
}

}  // namespace

// Qt Test pairs options_choose_slides with its rows through the _data suffix, so the two slots
// have to be renamed together.
class TestJson : public QObject {
    Q_OBJECT

private slots:
    void deck_from_the_program();
    void options_choose_slides_data();
    void options_choose_slides();
    void unreadable_is_null();
    void reading_rate();
    void course_from_the_program();
};

// A hidden slide, a slide without notes, a line break and an Arabic title,
// through the program as a person runs it.
void TestJson::deck_from_the_program()
{
    // The directory is deleted with its contents when the test function returns, also when a
    // failed comparison returns early.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString deck = dir.filePath(QStringLiteral("course-1.pptx"));
    test_decks::SlideSpec hidden = test_decks::slide(QStringLiteral("Backup"), QStringLiteral("Only if asked."));
    // In a .pptx, show="0" on the slide element marks the slide as hidden. The raw string keeps
    // the inner quotes unescaped.
    hidden.slide_attributes = QStringLiteral(R"(show="0")");
    test_decks::write_deck(deck, {test_decks::slide(ARABIC_TITLE, QStringLiteral("First line\nsecond line")),
                                  test_decks::slide(QStringLiteral("Quiet"), QString()), hidden});
    const QString out = dir.filePath(QStringLiteral("notes.json"));
    const test_support::Run run =
        test_support::run_program(QStringLiteral(NOTES_WRITE_EXE), {deck, out}, dir.path());
    // Comes before the file is read, so that a failed run reports the program's own error output
    // instead of an empty JSON object.
    QVERIFY2(run.finished && run.status == 0, run.err.constData());

    const QJsonObject json = read_json(out);
    // The program was given the full path, but the deck is named by its file name alone.
    QCOMPARE(json.value(u"deck").toString(), QStringLiteral("course-1.pptx"));
    const QJsonArray slides = json.value(u"slides").toArray();
    QCOMPARE(slides.size(), 3);
    const QJsonObject first = slides.at(0).toObject();
    // Comparing with a QJsonValue checks presence and type as well. A missing field is undefined
    // and equals neither 0 nor false, while toInt() or toBool() would turn it into just those
    // values.
    QCOMPARE(first.value(u"number"), QJsonValue(1));
    QCOMPARE(first.value(u"title").toString(), ARABIC_TITLE);
    QCOMPARE(first.value(u"notes").toString(), QStringLiteral("First line\nsecond line"));
    QCOMPARE(first.value(u"hidden"), QJsonValue(false));
    QCOMPARE(first.value(u"words"), QJsonValue(4));
    QCOMPARE(first.value(u"seconds"), QJsonValue(2));  // 4 words at 140 a minute: 1.7 s
    QVERIFY(!first.contains(u"unreadable"));
    const QJsonObject quiet = slides.at(1).toObject();
    // A slide that has no notes gets an empty string; null is kept for text that could not be
    // read.
    QCOMPARE(quiet.value(u"notes"), QJsonValue(QString()));
    QCOMPARE(quiet.value(u"words"), QJsonValue(0));
    QCOMPARE(slides.at(2).toObject().value(u"hidden"), QJsonValue(true));
    const QJsonObject total = json.value(u"total").toObject();
    QCOMPARE(total.value(u"slides"), QJsonValue(3));
    QCOMPARE(total.value(u"with_notes"), QJsonValue(2));
    // 4 words on the first slide, none on the second and 3 in "Only if asked." on the hidden one,
    // which counts like the others here. 7 words at 140 a minute take exactly 3 seconds.
    QCOMPARE(total.value(u"words"), QJsonValue(7));
    QCOMPARE(total.value(u"seconds"), QJsonValue(3));

    // Left to the end because a skip leaves the test at once: without jsonschema, the field
    // comparisons above have still run.
    const std::optional<QString> problem = schema_problem(out);
    if (!problem) {
        QSKIP("python3 with jsonschema is not installed: the file was not checked against the schema");
    }
    QVERIFY2(problem->isEmpty(), qPrintable(*problem));
}

// The rows describe the four slides built in options_choose_slides: 1 and 4 have notes, 2 and 3
// have none, and 4 is hidden. The column types must match the types fetched there.
void TestJson::options_choose_slides_data()
{
    QTest::addColumn<bool>("skip_empty");
    QTest::addColumn<notes_write::HiddenSlides>("hidden");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("with_notes");

    QTest::newRow("every slide") << false << notes_write::HiddenSlides::keep << QList<int>{1, 2, 3, 4} << 2;
    QTest::newRow("marked is still written") << false << notes_write::HiddenSlides::mark << QList<int>{1, 2, 3, 4}
                                             << 2;
    // Slides 2 and 3 drop out, and the last slide is still number 4, not 2.
    QTest::newRow("skip empty keeps numbers") << true << notes_write::HiddenSlides::keep << QList<int>{1, 4} << 2;
    // The hidden slide is one of the two with notes, so leaving it out lowers with_notes from 2 to
    // 1.
    QTest::newRow("hidden left out") << false << notes_write::HiddenSlides::skip << QList<int>{1, 2, 3} << 1;
    QTest::newRow("both") << true << notes_write::HiddenSlides::skip << QList<int>{1} << 1;
}

void TestJson::options_choose_slides()
{
    QFETCH(bool, skip_empty);
    QFETCH(notes_write::HiddenSlides, hidden);
    QFETCH(QList<int>, numbers);
    QFETCH(int, with_notes);
    NotesList notes(4);
    for (int i = 0; i < 4; ++i) {
        // Numbered from 1 by hand, since the output takes its numbers from this field and not from
        // the position in the list.
        notes[i].slide_number = i + 1;
    }
    notes[0].notes = QStringLiteral("one two");
    notes[3].notes = QStringLiteral("three");
    notes[3].hidden = true;
    notes_write::ScriptOptions options;
    options.skip_empty = skip_empty;
    options.hidden = hidden;
    const QJsonObject json = notes_write::deck_json(notes, options);
    QCOMPARE(numbers_of(json), numbers);
    // The total counts the slides written, not those in the deck: with both options on, it is 1
    // out of 4.
    QCOMPARE(json.value(u"total").toObject().value(u"slides").toInt(), numbers.size());
    QCOMPARE(json.value(u"total").toObject().value(u"with_notes").toInt(), with_notes);
}

// A text that could not be read is null, never "", and its slide says so;
// skipping slides without notes keeps it.
void TestJson::unreadable_is_null()
{
    NotesList notes(2);
    notes[0].slide_number = 1;
    notes[0].slide_title = QStringLiteral("Read");
    // The notes text itself stays empty here, so this flag alone must keep the slide when
    // skip_empty is on.
    notes[0].notes_unreadable = true;
    notes[1].slide_number = 2;
    notes[1].title_unreadable = true;
    notes[1].notes = QStringLiteral("Fine");
    notes_write::ScriptOptions options;
    options.skip_empty = true;
    const QJsonArray slides = notes_write::deck_json(notes, options).value(u"slides").toArray();
    QCOMPARE(slides.size(), 2);
    // isNull() holds for a JSON null only; a missing key would be undefined and fail here.
    QVERIFY(slides.at(0).toObject().value(u"notes").isNull());
    // An unreadable text makes only its own field null. The other text of the slide is still
    // written, and either flag alone sets "unreadable".
    QCOMPARE(slides.at(0).toObject().value(u"title").toString(), QStringLiteral("Read"));
    QCOMPARE(slides.at(0).toObject().value(u"unreadable"), QJsonValue(true));
    QVERIFY(slides.at(1).toObject().value(u"title").isNull());
    QCOMPARE(slides.at(1).toObject().value(u"notes").toString(), QStringLiteral("Fine"));
    QCOMPARE(slides.at(1).toObject().value(u"unreadable"), QJsonValue(true));
}

// The seconds follow the reading rate given, slide by slide and in total.
void TestJson::reading_rate()
{
    NotesList notes(1);
    notes[0].slide_number = 1;
    // 150 words at 100 a minute take 90 seconds. At 140 they would take 64, so a rate that is
    // ignored shows up.
    notes[0].notes = QString(QStringLiteral("word ")).repeated(150).trimmed();
    notes_write::ScriptOptions options;
    options.words_per_minute = 100;
    const QJsonObject json = notes_write::deck_json(notes, options);
    QCOMPARE(json.value(u"slides").toArray().at(0).toObject().value(u"seconds"), QJsonValue(90));
    QCOMPARE(json.value(u"total").toObject().value(u"seconds"), QJsonValue(90));
}

// A course: a deck object per deck in the order given, each as a single
// deck's file holds it (numbers within the deck, the options applied, its
// own total), and the course's total of them all.
void TestJson::course_from_the_program()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    test_decks::SlideSpec hidden = test_decks::slide(QStringLiteral("Backup"), QStringLiteral("Only if asked."));
    hidden.slide_attributes = QStringLiteral(R"(show="0")");
    test_decks::write_deck(dir.filePath(QStringLiteral("module-2.pptx")),
                           {test_decks::slide(QStringLiteral("Two"), QStringLiteral("Welcome to two.")),
                            test_decks::slide(QStringLiteral("Quiet"), QString()), hidden});
    // With --skip-empty this deck loses its only slide. It must still appear in the course, with
    // an empty slides array and a total of zeros.
    test_decks::write_deck(dir.filePath(QStringLiteral("empty.pptx")),
                           {test_decks::slide(QStringLiteral("Nothing"), QString())});
    test_decks::write_deck(dir.filePath(QStringLiteral("module-1.pptx")),
                           {test_decks::slide(ARABIC_TITLE, QStringLiteral("First line\nsecond line"))});
    const QString out = dir.filePath(QStringLiteral("course.json"));
    // The decks come before the output file, which is the last argument. They are given with
    // module-2 ahead of module-1, so output sorted by name would fail the comparison of names
    // below.
    const test_support::Run run = test_support::run_program(
        QStringLiteral(NOTES_WRITE_EXE),
        {QStringLiteral("--skip-empty"), QStringLiteral("--wpm"), QStringLiteral("120"), QStringLiteral("--combine"),
         QStringLiteral("module-2.pptx"), QStringLiteral("empty.pptx"), QStringLiteral("module-1.pptx"), out},
        dir.path());
    QVERIFY2(run.finished && run.status == 0, run.err.constData());

    const QJsonObject course = read_json(out);
    // QJsonObject returns its keys sorted, so the expected list has to be alphabetical. Comparing
    // the whole list also catches an extra key.
    QCOMPARE(course.keys(), (QStringList{QStringLiteral("decks"), QStringLiteral("total")}));
    const QJsonArray decks = course.value(u"decks").toArray();
    QCOMPARE(decks.size(), 3);
    QStringList names;
    QList<QList<int>> numbers;
    QList<QJsonObject> totals;
    for (const QJsonValue& deck : decks) {
        names << deck.toObject().value(u"deck").toString();
        numbers << numbers_of(deck.toObject());
        totals << deck.toObject().value(u"total").toObject();
    }
    QCOMPARE(names, (QStringList{QStringLiteral("module-2.pptx"), QStringLiteral("empty.pptx"),
                                 QStringLiteral("module-1.pptx")}));
    // Numbering starts again in the third deck, and the first keeps its gap where slide 2 had no
    // notes.
    QCOMPARE(numbers, (QList<QList<int>>{{1, 3}, {}, {1}}));
    const QJsonObject arabic = decks.at(2).toObject().value(u"slides").toArray().at(0).toObject();
    QCOMPARE(arabic.value(u"title").toString(), ARABIC_TITLE);
    QCOMPARE(arabic.value(u"notes").toString(), QStringLiteral("First line\nsecond line"));
    QCOMPARE(arabic.value(u"seconds"), QJsonValue(2));  // 4 words at 120 a minute
    // Builds a whole total object, so that the comparisons below also fail on a field too many.
    const auto total = [](int slides, int with_notes, int words, int seconds) {
        return QJsonObject{{QStringLiteral("slides"), slides},
                           {QStringLiteral("with_notes"), with_notes},
                           {QStringLiteral("words"), words},
                           {QStringLiteral("seconds"), seconds}};
    };
    // The first deck has two slides of 3 words. At 120 a minute each takes 1.5 seconds and would
    // round to 2, yet the total is 3, not 4: it is worked out from the 6 words, not from the
    // rounded slides.
    QCOMPARE(totals, (QList<QJsonObject>{total(2, 2, 6, 3), total(0, 0, 0, 0), total(1, 1, 4, 2)}));
    // The sums over the decks: 2 + 0 + 1 slides and 6 + 0 + 4 words, which take 5 seconds at 120 a
    // minute.
    QCOMPARE(course.value(u"total").toObject(), total(3, 3, 10, 5));

    const std::optional<QString> problem = schema_problem(out);
    if (!problem) {
        QSKIP("python3 with jsonschema is not installed: the file was not checked against the schema");
    }
    QVERIFY2(problem->isEmpty(), qPrintable(*problem));
}

// Sets up a QCoreApplication without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestJson)
#include "test_json.moc"
