// SPDX-License-Identifier: MIT
// The window's translations as they are shipped: every .ts file compiled into
// the program, every text of every language translated and finished, with the
// placeholders, names and three full stops of its English text kept, plural
// forms that show their number, and the packaging's translated words.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <map>

namespace {

// One entry of a .ts file as Linguist writes it.
struct Entry {
    QString context;
    QString source;
    QString comment;            // disambiguation, part of the key
    QString type;               // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    QStringList translations;   // one, or one per plural form
    qint64 line = 0;

    QString where(const QString& file) const
    {
        return QStringLiteral("%1:%2 [%3] \"%4\"").arg(file).arg(line).arg(context, source);
    }

    // What the program finds for the entry in the compiled translation, for
    // the count n (-1 for an entry without plural forms); empty when nothing.
    QString translated_by(const QTranslator& compiled, int n) const
    {
        const QByteArray context_bytes = context.toUtf8();
        const QByteArray source_bytes = source.toUtf8();
        const QByteArray comment_bytes = comment.toUtf8();
        return compiled.translate(context_bytes.constData(), source_bytes.constData(),
                                  comment_bytes.isEmpty() ? nullptr : comment_bytes.constData(), n);
    }
};

// Where the program keeps the compiled form of the .ts file at path.
QString qm_resource(const QString& ts_path)
{
    return QStringLiteral(":/i18n/%1.qm").arg(QFileInfo(ts_path).completeBaseName());
}

struct TsFile {
    QString language;  // the TS element's language attribute
    QList<Entry> entries;
    QString error;     // empty when the file read cleanly
};

TsFile read_ts(const QString& path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        const auto name = xml.name();
        if (name == u"TS") {
            ts.language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = xml.readElementText();
        } else if (name == u"message") {
            entry = Entry{};
            entry.context = context;
            entry.numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            entry.line = xml.lineNumber();
        } else if (name == u"source") {
            entry.source = xml.readElementText();
        } else if (name == u"comment") {
            entry.comment = xml.readElementText();
        } else if (name == u"translation") {
            entry.type = xml.attributes().value(QLatin1String("type")).toString();
            if (entry.numerus) {
                while (xml.readNextStartElement()) {
                    entry.translations.append(xml.readElementText());
                }
            } else {
                entry.translations.append(xml.readElementText());
            }
            ts.entries.append(entry);
        }
    }
    if (xml.hasError()) {
        ts.error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    }
    return ts;
}

// The translation sources the build compiles, by file name.
QStringList ts_paths()
{
    QStringList paths = QStringLiteral(NOTES_TS_FILES).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    paths.sort();
    return paths;
}

// %1 ... %99 with their L (locale digits) marker, as QString::arg reads them;
// sorted, so a translation may put them in another order.
QStringList arg_markers(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%L?[1-9][0-9]?"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();) {
        found.append(it.next().captured());
    }
    found.sort();
    return found;
}

bool has_count_marker(const QString& text)
{
    return text.contains(QLatin1String("%n")) || text.contains(QLatin1String("%Ln"));
}

// Names of products and file kinds, which no language translates; each
// matched whole (Word, not the start of "Words").
const QStringList NAMES{QStringLiteral("Podiary"),  QStringLiteral("PowerPoint"), QStringLiteral("Nuvora Suite"),
                        QStringLiteral("Lirabel"),  QStringLiteral("Ombrant"),    QStringLiteral("Markdown"),
                        QStringLiteral("Word"),     QStringLiteral(".pptx"),      QStringLiteral(".docx"),
                        QStringLiteral("*.docx"),   QStringLiteral("*.txt"),      QStringLiteral("*.md")};

bool names(const QString& text, const QString& name)
{
    const QRegularExpression whole(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(name)),
                                   QRegularExpression::UseUnicodePropertiesOption);
    return whole.match(text).hasMatch();
}

// Counts that reach every plural form of every language shipped (Arabic has
// forms for 0, 1, 2, 3-10, 11-99 and the rest of each hundred).
QList<int> sample_counts()
{
    QList<int> counts;
    for (int n = 0; n <= 230; ++n) {
        counts.append(n);
    }
    counts << 1000 << 1001 << 1002 << 1003 << 1011 << 1100 << 100000;
    return counts;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void each_language_is_compiled_in_data();
    void each_language_is_compiled_in();
    void every_text_is_translated_data();
    void every_text_is_translated();
    void plural_forms_show_their_count_data();
    void plural_forms_show_their_count();
    void layout_direction_entry_data();
    void layout_direction_entry();
    void packaging_names_each_language_data();
    void packaging_names_each_language();
};

static void add_rows_per_ts()
{
    QTest::addColumn<QString>("path");
    const QStringList paths = ts_paths();
    QVERIFY2(!paths.isEmpty(), "the build names no translation");
    for (const QString& path : paths) {
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
}

void TestTranslations::each_language_is_compiled_in_data()
{
    add_rows_per_ts();
}

void TestTranslations::each_language_is_compiled_in()
{
    QFETCH(QString, path);
    const TsFile ts = read_ts(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    const QString stem = QFileInfo(path).completeBaseName();
    QVERIFY2(stem == QStringLiteral("notes_export_") + ts.language,
             qPrintable(QStringLiteral("%1 declares the language %2").arg(stem, ts.language)));

    QTranslator translator;
    QVERIFY2(translator.load(qm_resource(path)), qPrintable(QStringLiteral("no %1 in the program").arg(qm_resource(path))));
    QCOMPARE(translator.language(), ts.language);
    // The language Qt picks the file by is the one the file says it is.
    QTranslator by_locale;
    QVERIFY(by_locale.load(QLocale(ts.language), QStringLiteral("notes_export"), QStringLiteral("_"),
                           QStringLiteral(":/i18n")));
    QCOMPARE(by_locale.language(), ts.language);
}

void TestTranslations::every_text_is_translated_data()
{
    add_rows_per_ts();
}

void TestTranslations::every_text_is_translated()
{
    QFETCH(QString, path);
    const TsFile ts = read_ts(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QVERIFY2(!ts.entries.isEmpty(), "no entries");
    const QString file = QFileInfo(path).fileName();
    QTranslator compiled;
    QVERIFY(compiled.load(qm_resource(path)));

    QStringList faults;
    for (const Entry& entry : ts.entries) {
        const QString at = entry.where(file);
        if (!entry.type.isEmpty()) {
            faults.append(QStringLiteral("%1: marked %2").arg(at, entry.type));
            continue;
        }
        for (const QString& text : entry.translations) {
            if (text.trimmed().isEmpty()) {
                faults.append(QStringLiteral("%1: empty").arg(at));
                continue;
            }
            if (arg_markers(text) != arg_markers(entry.source)) {
                faults.append(QStringLiteral("%1: placeholders %2 in \"%3\"")
                                  .arg(at, arg_markers(text).join(QLatin1Char(',')), text));
            }
            if (text.contains(QChar(0x2026))) {
                faults.append(QStringLiteral("%1: an ellipsis character instead of three full stops").arg(at));
            }
            if (entry.source.endsWith(QLatin1String("...")) && !text.endsWith(QLatin1String("..."))) {
                faults.append(QStringLiteral("%1: \"%2\" does not end in three full stops").arg(at, text));
            }
            for (const QString& name : NAMES) {
                if (names(entry.source, name) && !names(text, name)) {
                    faults.append(QStringLiteral("%1: \"%2\" lost the name %3").arg(at, text, name));
                }
            }
        }
        // What the program really finds for the entry.
        if (entry.translated_by(compiled, entry.numerus ? 1 : -1).isEmpty()) {
            faults.append(QStringLiteral("%1: not in the compiled translation").arg(at));
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::plural_forms_show_their_count_data()
{
    add_rows_per_ts();
}

// A plural form may leave the number out only where the language keeps it
// for one count alone (Arabic's forms for one and two, say); every form that
// serves several counts must show which.
void TestTranslations::plural_forms_show_their_count()
{
    QFETCH(QString, path);
    const TsFile ts = read_ts(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    const QString file = QFileInfo(path).fileName();
    QTranslator compiled;
    QVERIFY(compiled.load(qm_resource(path)));

    QStringList faults;
    for (const Entry& entry : ts.entries) {
        if (!entry.numerus) {
            continue;
        }
        std::map<QString, QList<int>> counts_of_form;
        for (const int n : sample_counts()) {
            const QString form = entry.translated_by(compiled, n);
            if (form.isEmpty()) {
                faults.append(QStringLiteral("%1: no form for %2").arg(entry.where(file)).arg(n));
                break;
            }
            counts_of_form[form].append(n);
        }
        for (const auto& [form, counts] : counts_of_form) {
            if (counts.size() > 1 && !has_count_marker(form)) {
                faults.append(QStringLiteral("%1: \"%2\" serves %3 and more, without %n")
                                  .arg(entry.where(file), form)
                                  .arg(counts.at(1)));
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::layout_direction_entry_data()
{
    add_rows_per_ts();
}

// Qt lays the application out by this one entry: a language written right to
// left must say so, every other must not.
void TestTranslations::layout_direction_entry()
{
    QFETCH(QString, path);
    QTranslator compiled;
    QVERIFY(compiled.load(qm_resource(path)));
    const QLocale locale(compiled.language());
    const QString direction = compiled.translate("QGuiApplication", "QT_LAYOUT_DIRECTION");
    if (locale.language() == QLocale::English) {
        // The sources' own language holds only plural forms: left to right by default.
        QVERIFY2(direction.isEmpty(), qPrintable(direction));
        return;
    }
    QCOMPARE(direction, locale.textDirection() == Qt::RightToLeft ? QStringLiteral("RTL") : QStringLiteral("LTR"));
}

void TestTranslations::packaging_names_each_language_data()
{
    add_rows_per_ts();
}

// A desktop's menu and a software centre show the program's description in
// the user's language when the desktop entry and the AppStream data carry it.
void TestTranslations::packaging_names_each_language()
{
    QFETCH(QString, path);
    const QString desktop_path = QStringLiteral(NOTES_DESKTOP_ENTRY);
    const QString metainfo_path = QStringLiteral(NOTES_METAINFO);
    if (desktop_path.isEmpty() || metainfo_path.isEmpty()) {
        QSKIP("this platform's build writes no desktop entry or AppStream data");
    }
    const TsFile ts = read_ts(path);
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    if (ts.language == QLatin1String("en")) {
        QSKIP("English is the packaging's own language");
    }

    QFile desktop(desktop_path);
    QVERIFY2(desktop.open(QIODevice::ReadOnly), qPrintable(desktop_path));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'));
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
        const QString prefix = QStringLiteral("%1[%2]=").arg(QLatin1String(key), ts.language);
        bool found = false;
        for (const QString& line : lines) {
            found = found || (line.startsWith(prefix) && line.size() > prefix.size());
        }
        QVERIFY2(found, qPrintable(QStringLiteral("no %1 line in %2").arg(prefix, desktop_path)));
    }

    QFile metainfo(metainfo_path);
    QVERIFY2(metainfo.open(QIODevice::ReadOnly), qPrintable(metainfo_path));
    QXmlStreamReader xml(&metainfo);
    bool summary = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"summary"
            && xml.attributes().value(QLatin1String("xml:lang")) == ts.language) {
            summary = !xml.readElementText().trimmed().isEmpty();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(summary, qPrintable(QStringLiteral("no summary in %1 in %2").arg(ts.language, metainfo_path)));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "test_translations.moc"
