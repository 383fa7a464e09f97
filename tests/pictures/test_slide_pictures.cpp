// SPDX-License-Identifier: MIT
// Slide pictures: finding LibreOffice, the converters run under their limit
// and cancel flag (stand-in programs in place of LibreOffice and PowerShell),
// the pictures drawn from a PDF, and real LibreOffice conversions where it is
// installed.

#include "converter.h"
#include "page_picture.h"
#include "slide_pictures.h"
#include "test_decks.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <thread>
#include <utility>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>
#endif

using namespace slide_pictures;

Q_DECLARE_METATYPE(slide_pictures::Converter)
Q_DECLARE_METATYPE(slide_pictures::Outcome)

namespace {

// The index is the page number. Each two of these differ by at least 100 in some channel (green
// 160 against 60 for pages 1 and 2), far beyond the 16 that near allows, so a swapped page cannot
// pass.
const QList<QColor> PAGE_COLOURS = {QColor(220, 30, 30), QColor(30, 160, 60), QColor(40, 60, 210)};

// A variable of this process's environment set for one scope and put back after.
class ScopedVariable {
public:
    // The old state is read in the initialisers, before the body overwrites it. had_ is kept apart
    // from old_ because qgetenv gives an empty array both for an unset variable and for one set to
    // nothing. Only the pointer to the name is stored, so the name must outlive the object.
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name))
    {
        qputenv(name, value);
    }
    // Goes through the constructor first, so that the old value is saved before the variable is
    // removed.
    static ScopedVariable unset(const char* name)
    {
        ScopedVariable v(name, {});
        qunsetenv(name);
        return v;
    }
    // Clears the name in the source, so that its destructor does nothing. Otherwise the
    // temporaries moved into a pair or an optional would restore the old value at once, while the
    // new owner still counts on the changed one.
    ScopedVariable(ScopedVariable&& other) noexcept
        : name_(std::exchange(other.name_, nullptr)), had_(other.had_), old_(std::move(other.old_))
    {
    }
    // Two owners of one variable would restore it twice, the second time possibly over a newer
    // value.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ScopedVariable& operator=(ScopedVariable&&) = delete;
    ~ScopedVariable()
    {
        if (name_ == nullptr) {
            return;
        }
        // A variable that was set to nothing comes back set to nothing, and one that was unset is
        // removed again.
        if (had_) {
            qputenv(name_, old_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

// Replaces any file already at path. A failed open fails the running test and writes nothing.
void write_file(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(file.errorString()));
    file.write(bytes);
    file.close();
    if (executable) {
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup);
    }
}

// A file that cannot be opened reads as empty, so a note that is not written yet looks like an
// empty one. The cancel test polls on that.
QByteArray read_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF of 16:9 pages, each filled with one colour.
void write_pdf(const QString& path, const QList<QColor>& colours)
{
    QPdfWriter writer(path);
    // 960 by 540 points is 16:9. With no margins the fill reaches the edges, so a picture of the
    // page shows nothing but its colour.
    writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (qsizetype i = 0; i < colours.size(); ++i) {
        // The writer starts with its first page open. A new page is asked for only before the
        // second and later colours; otherwise three colours would give four pages, the first one
        // blank.
        if (i > 0) {
            writer.newPage();
        }
        painter.fillRect(QRect(0, 0, writer.width(), writer.height()), colours[i]);
    }
}

// The colour at the centre of a picture, decoded from its bytes.
QColor centre_colour(const Picture& picture)
{
    // Bytes that do not decode give an invalid colour, which colour_name reports as no picture.
    const QImage image = QImage::fromData(picture.bytes, picture.extension.constData());
    if (image.isNull()) {
        return {};
    }
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// Leaves room for rounding and JPEG loss: a red of 220 accepts 204 to 236. An invalid colour has
// zero in its channels and so is near none of PAGE_COLOURS, each of which has a channel of 160 or
// more.
bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 16 && std::abs(a.green() - b.green()) <= 16 &&
           std::abs(a.blue() - b.blue()) <= 16;
}

QString colour_name(const QColor& c)
{
    return c.isValid() ? c.name() : QStringLiteral("(no picture)");
}

// A shape filling the whole 4:3 slide with one colour.
QString filled_slide(const QColor& colour)
{
    // The extent is in EMU, 914400 to the inch, so 9144000 by 6858000 is 10 by 7.5 inches. The
    // colour goes in as bare upper-case hex: QColor(220, 30, 30) is named #dc1e1e and becomes
    // DC1E1E.
    return QStringLiteral(
               "<p:sp><p:nvSpPr><p:cNvPr id=\"2\" name=\"Background\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr>"
               "<p:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"9144000\" cy=\"6858000\"/></a:xfrm>"
               "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
               "<a:solidFill><a:srgbClr val=\"%1\"/></a:solidFill></p:spPr></p:sp>")
        .arg(colour.name().mid(1).toUpper());
}

#ifndef Q_OS_WIN
// Gone: no such process, or one that has ended and waits to be reaped.
bool process_gone(qint64 pid)
{
    // A note that was never written converts to 0, and kill with 0 or a negative number addresses
    // process groups. Answering false makes the test fail then, instead of passing on a process
    // that never ran.
    if (pid <= 0) {
        return false;
    }
    // Signal 0 sends nothing and only checks that the process exists. An error other than ESRCH,
    // such as EPERM, means that it does.
    if (::kill(static_cast<pid_t>(pid), 0) != 0) {
        return errno == ESRCH;
    }
    // The state letter follows the program name, which stands in brackets and may hold spaces and
    // brackets itself, hence the search for the last one. In "42 (sh) Z 1" the bracket is at 6 and
    // the state at 8. Where there is no /proc the text is empty and the process counts as running.
    const QByteArray stat = read_file(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype close = stat.lastIndexOf(')');
    return close > 0 && stat.mid(close + 2, 1) == "Z";
}
#endif

#ifdef Q_OS_LINUX
// The processes still running whose command line mentions text.
QList<qint64> processes_mentioning(const QString& text)
{
    QList<qint64> found;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        // /proc also holds folders that are no processes, such as "self" and "net"; only names
        // that are whole numbers pass.
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        // The arguments in cmdline are separated by zero bytes, so text has to lie within a single
        // argument to be found.
        if (number && !process_gone(pid) &&
            QString::fromLocal8Bit(read_file(QStringLiteral("/proc/%1/cmdline").arg(pid))).contains(text)) {
            found << pid;
        }
    }
    return found;
}

// The paths of the Unix sockets that process pid has open.
QStringList sockets_of(qint64 pid)
{
    // Works in two steps, as no single place links a process to a socket path: the descriptors of
    // the process give inode numbers, and /proc/net/unix gives the path for each inode.
    QSet<QString> inodes;
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        // QFile::symLinkTarget makes "socket:[123]" a path; readlink gives it as it is.
        char target[64] = {};
        const QByteArray path = QFile::encodeName(fds.filePath(fd));
        // readlink writes no closing zero and returns -1 on failure, for instance when the
        // descriptor was closed in the meantime. The length is therefore taken from n, and a
        // failure becomes an empty text that matches nothing.
        const ssize_t n = ::readlink(path.constData(), target, sizeof target - 1);
        const QByteArray text(target, n > 0 ? n : 0);
        if (text.startsWith("socket:[")) {
            // Cuts the number out of the brackets: "socket:[123]" has 12 characters, so 3 are
            // taken from position 8.
            inodes.insert(QString::fromLatin1(text.mid(8, text.size() - 9)));
        }
    }
    QStringList paths;
    for (const QByteArray& line : read_file(QStringLiteral("/proc/net/unix")).split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        // The inode is the seventh column and the path the eighth. Sockets without a name have
        // only seven, so they drop out here. The header line has eight, but its "Inode" is no
        // number in the set.
        if (fields.size() >= 8 && inodes.contains(QString::fromLatin1(fields[6]))) {
            paths << QFile::decodeName(fields[7]);
        }
    }
    return paths;
}
#endif

}  // namespace

// Qt Test calls the private slots in the order of their declaration, with initTestCase before the
// rest and cleanup after each test and each data row. A slot ending in _data supplies the rows for
// the slot of the same name.
class TestSlidePictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void finds_libreoffice_data();
    void finds_libreoffice();

    void not_found_without_either_converter();
    void stand_in_converters_data();
    void stand_in_converters();
    void converter_stopped_at_its_limit_data();
    void converter_stopped_at_its_limit();
    void cancel_stops_the_converter();
    void powershell_runs_the_script_it_is_given();

    void pictures_belong_to_their_pages();
    void encoding_is_the_smaller_of_png_and_jpeg_data();
    void encoding_is_the_smaller_of_png_and_jpeg();

    void libreoffice_keeps_hidden_slides();
    void libreoffice_already_running();
    void libreoffice_stopped_leaves_nothing();

private:
    // A stand-in at folder/name for LibreOffice or PowerShell: it notes its
    // arguments, its process id, the deck it was given and where it was to
    // write the PDF in notes_, then runs behaviour (a few lines of sh) with
    // $pdf and $deck set.
    QString write_stand_in(const QString& folder, Converter converter, const QByteArray& behaviour);
    // Trimming drops the line end that echo adds. A note that does not exist gives an empty
    // string.
    QString note(const QString& name) const { return QString::fromUtf8(read_file(notes_.filePath(name))).trimmed(); }
    // Points the search at the stand-in for converter.
    std::pair<ScopedVariable, ScopedVariable> use_stand_in(Converter converter, const QByteArray& behaviour);
    // What draw_slides left in the temporary folder.
    QStringList leftovers() const { return QDir(temp_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    // Holds the PDF, the decks and, as a subfolder, the temporary folder of the whole run.
    QTemporaryDir fixtures_;
    QTemporaryDir notes_;
    // Holds at most one script for each kind of converter, since a new one overwrites the last.
    QTemporaryDir stand_ins_;
    // Nothing is ever put in here. Named as the place of LibreOffice, it makes the search come up
    // empty even on a machine that has it.
    QTemporaryDir empty_;
    QString temp_;
    QString pdf_;
    QString deck_;
    // Optional because its value is known only once temp_ exists. As the last member it is
    // destroyed first, so the environment stops naming the folder before fixtures_ deletes it.
    std::optional<ScopedVariable> tmpdir_;
};

void TestSlidePictures::initTestCase()
{
    QVERIFY(fixtures_.isValid() && notes_.isValid() && stand_ins_.isValid() && empty_.isValid());
    pdf_ = fixtures_.filePath(QStringLiteral("three.pdf"));
    write_pdf(pdf_, PAGE_COLOURS);
    deck_ = fixtures_.filePath(QStringLiteral("Quarterly review.pptx"));
    test_decks::write_deck(deck_, {test_decks::slide(QStringLiteral("One"), QStringLiteral("a")),
                                   test_decks::slide(QStringLiteral("Two"), QStringLiteral("b")),
                                   test_decks::slide(QStringLiteral("Three"), QStringLiteral("c"))});
    // draw_slides works in the system's temporary folder: a private one here,
    // so that each test can see what it left behind.
    temp_ = fixtures_.filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(temp_));
#ifdef Q_OS_WIN
    // Windows takes its temporary folder from TMP (GetTempPath), never TMPDIR.
    tmpdir_.emplace("TMP", QDir::toNativeSeparators(temp_).toLocal8Bit());
#else
    tmpdir_.emplace("TMPDIR", QFile::encodeName(temp_));
#endif
    // Proves that the variable took effect. If draw_slides worked in another folder, cleanup would
    // look into an unused one and pass whatever was left elsewhere.
    QCOMPARE(QDir::tempPath(), QDir::cleanPath(temp_));
}

// By now the Drawing objects of the test are destroyed, and with them the work folders that their
// pages keep. A file found here was therefore left by draw_slides or by a converter.
void TestSlidePictures::cleanup()
{
    // Whatever happened, nothing stays in the temporary folder.
    QCOMPARE(leftovers(), QStringList());
    for (const QString& name : QDir(notes_.path()).entryList(QDir::Files)) {
        QFile::remove(notes_.filePath(name));
    }
}

QString TestSlidePictures::write_stand_in(const QString& folder, Converter converter, const QByteArray& behaviour)
{
    const QByteArray notes = QFile::encodeName(notes_.path());
    // The process id and the arguments are noted first, so they exist even when behaviour never
    // ends or kills the script. The shell runs behaviour itself, so $$ there is the same process
    // as the one noted. Arguments go one to a line, which lets the tests split them again.
    QByteArray script = "#!/bin/sh\n"
                        "notes='" + notes + "'\n"
                        "echo $$ > \"$notes/pid\"\n"
                        "printf '%s\\n' \"$@\" > \"$notes/arguments\"\n";
    // LibreOffice gets a folder and not a file name, so the script works out the PDF as
    // LibreOffice would name it. The loop remembers the previous argument: --outdir /w /w/a.pptx
    // gives outdir /w, leaves deck at the last argument, /w/a.pptx, and makes pdf /w/a.pdf.
    if (converter == Converter::libreoffice) {
        script += "prev=\n"
                  "for a in \"$@\"; do\n"
                  "  [ \"$prev\" = --outdir ] && outdir=$a\n"
                  "  prev=$a; deck=$a\n"
                  "done\n"
                  "pdf=\"$outdir/$(basename \"$deck\" .pptx).pdf\"\n";
    } else {
        // PowerShell gets named values, so each is the argument after its name. The script file is
        // copied to the notes because the test reads it after draw_slides has returned.
        script += "prev=\n"
                  "for a in \"$@\"; do\n"
                  "  case $prev in -File) ps1=$a ;; -Deck) deck=$a ;; -Pdf) pdf=$a ;; esac\n"
                  "  prev=$a\n"
                  "done\n"
                  "cp \"$ps1\" \"$notes/script.ps1\"\n";
    }
    // These notes come before behaviour, which may exit or crash. "same" is written only when the
    // deck handed over equals deck_ byte for byte; a difference leaves no note and does not stop
    // the script.
    script += "echo \"$pdf\" > \"$notes/pdf\"\n"
              "cmp -s \"$deck\" '" + QFile::encodeName(deck_) + "' && echo same > \"$notes/deck\"\n" +
              behaviour + "\n";
    const QString name = converter == Converter::libreoffice ? QStringLiteral("soffice") : QStringLiteral("powershell");
    const QString path = QDir(folder).filePath(name);
    write_file(path, script, true);
    return path;
}

// A later call for the same converter overwrites the script of an earlier one, so only one
// behaviour for each converter can be in use at a time.
std::pair<ScopedVariable, ScopedVariable> TestSlidePictures::use_stand_in(Converter converter, const QByteArray& behaviour)
{
    const QString program = write_stand_in(stand_ins_.path(), converter, behaviour);
    if (converter == Converter::libreoffice) {
        return {ScopedVariable(LIBREOFFICE_PATH_VARIABLE, QFile::encodeName(program)),
                ScopedVariable::unset(POWERSHELL_PATH_VARIABLE)};
    }
    // No LibreOffice: PowerPoint takes over.
    return {ScopedVariable(LIBREOFFICE_PATH_VARIABLE, QFile::encodeName(empty_.path())),
            ScopedVariable(POWERSHELL_PATH_VARIABLE, QFile::encodeName(program))};
}

void TestSlidePictures::finds_libreoffice_data()
{
    QTest::addColumn<QString>("seam");      // PODIARY_LIBREOFFICE_PATH relative to a fresh folder; "-": unset
    QTest::addColumn<QString>("on_path");   // a program put in a folder that is all of PATH
    QTest::addColumn<QStringList>("files"); // executable files made in the fresh folder
    QTest::addColumn<QStringList>("plain"); // files made without the executable bit
    QTest::addColumn<QString>("expected");  // relative to the fresh folder; empty: none

    // The variable names the fresh folder itself, which holds only the path subfolder. The soffice
    // in there must not be found: a variable that is set replaces the search along PATH and does
    // not add to it.
    QTest::newRow("seam: an empty folder") << "" << "soffice" << QStringList() << QStringList() << "";
    QTest::newRow("seam: a folder with soffice")
        << "lo" << "" << QStringList{"lo/soffice"} << QStringList() << "lo/soffice";
    QTest::newRow("seam: a folder with libreoffice")
        << "lo" << "" << QStringList{"lo/libreoffice"} << QStringList() << "lo/libreoffice";
    // libreoffice is created first here, so the order of creation cannot be what makes soffice
    // win.
    QTest::newRow("seam: soffice before libreoffice")
        << "lo" << "" << QStringList{"lo/libreoffice", "lo/soffice"} << QStringList() << "lo/soffice";
    QTest::newRow("seam: a program file of any name")
        << "bin/my-office" << "soffice" << QStringList{"bin/my-office"} << QStringList() << "bin/my-office";
    // A named file that is not executable gives no result at all, even with a good soffice on
    // PATH.
    QTest::newRow("seam: a file that is no program")
        << "bin/soffice" << "soffice" << QStringList() << QStringList{"bin/soffice"} << "";
    QTest::newRow("seam: nothing there") << "missing/soffice" << "soffice" << QStringList() << QStringList() << "";
    QTest::newRow("seam: a folder whose soffice is no program")
        << "lo" << "" << QStringList() << QStringList{"lo/soffice"} << "";
    QTest::newRow("no seam: soffice on the PATH") << "-" << "soffice" << QStringList() << QStringList() << "path/soffice";
    QTest::newRow("no seam: libreoffice on the PATH")
        << "-" << "libreoffice" << QStringList() << QStringList() << "path/libreoffice";
}

void TestSlidePictures::finds_libreoffice()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-ins are POSIX programs");
#endif
    QFETCH(QString, seam);
    QFETCH(QString, on_path);
    QFETCH(QStringList, files);
    QFETCH(QStringList, plain);
    QFETCH(QString, expected);

    QTemporaryDir root;
    const QDir dir(root.path());
    QVERIFY(dir.mkpath(QStringLiteral("path")));
    // Both lists are created alike; only the names in files get the executable bit.
    for (const QString& f : files + plain) {
        QVERIFY(dir.mkpath(QFileInfo(dir.filePath(f)).path()));
        write_file(dir.filePath(f), "#!/bin/sh\n", files.contains(f));
    }
    if (!on_path.isEmpty()) {
        write_file(dir.filePath(QStringLiteral("path/") + on_path), "#!/bin/sh\n", true);
    }
    // PATH is replaced and not extended, so a LibreOffice that the machine has on its own PATH
    // cannot decide a row.
    ScopedVariable path("PATH", QFile::encodeName(dir.filePath(QStringLiteral("path"))));
    std::optional<ScopedVariable> variable;
    if (seam == QLatin1String("-")) {
        variable.emplace(ScopedVariable::unset(LIBREOFFICE_PATH_VARIABLE));
    } else {
        variable.emplace(LIBREOFFICE_PATH_VARIABLE, QFile::encodeName(dir.filePath(seam)));
    }
    const QString found = find_libreoffice();
    // Nothing found is compared as an empty string by itself, because filePath of an empty name
    // would give the fresh folder. Both sides are cleaned so that spelling differences in a path
    // do not count.
    QCOMPARE(found.isEmpty() ? QString() : QDir::cleanPath(found),
             expected.isEmpty() ? QString() : QDir::cleanPath(dir.filePath(expected)));
}

void TestSlidePictures::not_found_without_either_converter()
{
    // Set to an empty folder rather than unset, since an unset variable would let an installed
    // LibreOffice be found.
    ScopedVariable libreoffice(LIBREOFFICE_PATH_VARIABLE, QFile::encodeName(empty_.path()));
    ScopedVariable powershell = ScopedVariable::unset(POWERSHELL_PATH_VARIABLE);
    QCOMPARE(find_converter(), Converter::none);
    const Drawing drawing = draw_slides(deck_, {.slide_count = 3});
    QCOMPARE(drawing.outcome, Outcome::not_found);
    QVERIFY(!drawing.pages);
    QCOMPARE(drawing.reason(), QStringLiteral("LibreOffice was not found: the storyboard shows each slide's text. "
                                              "Install LibreOffice for pictures."));
}

void TestSlidePictures::stand_in_converters_data()
{
    QTest::addColumn<Converter>("converter");
    QTest::addColumn<QByteArray>("behaviour");
    QTest::addColumn<int>("slide_count");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("reason");  // with "%1" for the limit

    // Copies the three-page PDF to where the converter was told to write. The deck is not looked
    // at, so the page count is 3 whatever it holds.
    const QByteArray writes = "cp '" + QFile::encodeName(pdf_) + "' \"$pdf\"";
    for (const Converter converter : {Converter::libreoffice, Converter::powerpoint}) {
        const char* name = converter == Converter::libreoffice ? "LibreOffice" : "PowerPoint";
        QTest::addRow("%s writes the PDF", name) << converter << writes << 3 << Outcome::drawn << "";
        // A count of 0 stands for unknown and switches off the comparison of pages with slides.
        QTest::addRow("%s writes the PDF, slide count not given", name)
            << converter << writes << 0 << Outcome::drawn << "";
        // The PDF itself is good; only 3 pages against 4 slides makes this a failure, as pictures
        // could no longer be matched to slides.
        QTest::addRow("%s writes a page fewer than the deck has slides", name)
            << converter << writes << 4 << Outcome::failed
            << QStringLiteral("%1 could not convert the deck (it made 3 pages for 4 slides): "
                              "the storyboard shows each slide's text.")
                   .arg(QLatin1String(name));
        // What the converter printed becomes part of the reason, here from standard error. The
        // next row prints to standard output and exits with 0, so there the absent PDF is what
        // gives the failure away.
        QTest::addRow("%s ends with a failure", name)
            << converter << QByteArray("echo 'Error: source file could not be loaded' >&2; exit 3") << 3
            << Outcome::failed
            << QStringLiteral("%1 could not convert the deck (exit status 3: Error: source file could not be "
                              "loaded): the storyboard shows each slide's text.")
                   .arg(QLatin1String(name));
        QTest::addRow("%s ends well but writes nothing", name)
            << converter << QByteArray("echo 'Error: source file could not be loaded'") << 3 << Outcome::failed
            << QStringLiteral("%1 could not convert the deck (it wrote no PDF: Error: source file could not be "
                              "loaded): the storyboard shows each slide's text.")
                   .arg(QLatin1String(name));
        QTest::addRow("%s writes something that is no PDF", name)
            << converter << QByteArray("echo 'not a PDF' > \"$pdf\"") << 3 << Outcome::failed
            << QStringLiteral("%1 could not convert the deck (the PDF it wrote could not be read): "
                              "the storyboard shows each slide's text.")
                   .arg(QLatin1String(name));
        // The shell sends the signal to itself, so the converter process ends by a signal and not
        // with an exit status.
        QTest::addRow("%s crashes", name) << converter << QByteArray("kill -SEGV $$") << 3 << Outcome::failed
                                          << QStringLiteral("%1 could not convert the deck (it crashed): "
                                                            "the storyboard shows each slide's text.")
                                                 .arg(QLatin1String(name));
    }
}

void TestSlidePictures::stand_in_converters()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-ins are POSIX programs");
#endif
    QFETCH(Converter, converter);
    QFETCH(QByteArray, behaviour);
    QFETCH(int, slide_count);
    QFETCH(Outcome, outcome);
    QFETCH(QString, reason);

    const auto seams = use_stand_in(converter, behaviour);
    QCOMPARE(find_converter(), converter);
    QStringList lines;
    Drawing drawing = draw_slides(deck_, {.slide_count = slide_count, .log = [&lines](const QString& line) {
                                              lines << line;
                                          }});
    QCOMPARE(drawing.outcome, outcome);
    QCOMPARE(drawing.converter, converter);
    QCOMPARE(drawing.reason(), reason);
    // Exactly one line is logged, however the conversion ends.
    QCOMPARE(lines, QStringList{converter == Converter::libreoffice
                                    ? QStringLiteral("Drawing the slides with LibreOffice...")
                                    : QStringLiteral("Drawing the slides with PowerPoint...")});
    // The converter got a copy of the deck, and wrote into the work folder.
    QCOMPARE(note(QStringLiteral("deck")), QStringLiteral("same"));
    // The folder of the noted PDF is the work folder, and its parent has to be the temporary
    // folder itself, so that removing one folder clears everything.
    const QString work = QFileInfo(note(QStringLiteral("pdf"))).path();
    QCOMPARE(QFileInfo(work).path(), QDir::tempPath());
    if (converter == Converter::libreoffice) {
        // Headless, with a profile of its own in the work folder, as a file URL.
        const QStringList arguments = note(QStringLiteral("arguments")).split(u'\n');
        QVERIFY(arguments.contains(QStringLiteral("--headless")));
        const QStringList profile = arguments.filter(QRegularExpression(QStringLiteral("^-env:UserInstallation=")));
        QCOMPARE(profile.size(), 1);
        const QUrl url(profile[0].section(u'=', 1));
        QVERIFY2(url.isLocalFile(), qPrintable(profile[0]));
        QCOMPARE(QFileInfo(url.toLocalFile()).path(), work);
    }
    if (outcome == Outcome::drawn) {
        QVERIFY(drawing.pages);
        QCOMPARE(drawing.pages->page_count(), 3);
        // The PDF stays while the pages are drawn, and goes with them.
        QVERIFY(QFileInfo::exists(note(QStringLiteral("pdf"))));
        QCOMPARE(centre_colour(drawing.pages->picture(1).value()), PAGE_COLOURS[1]);
        // Dropping the pages is what removes the work folder. The check that the PDF exists has to
        // come before this and the check that the folder is gone after it.
        drawing.pages.reset();
        QVERIFY(!QFileInfo::exists(work));
    } else {
        QVERIFY(!drawing.pages);
        QVERIFY(!QFileInfo::exists(work));
    }
}

void TestSlidePictures::converter_stopped_at_its_limit_data()
{
    QTest::addColumn<Converter>("converter");
    QTest::newRow("LibreOffice") << Converter::libreoffice;
    QTest::newRow("PowerPoint") << Converter::powerpoint;
}

void TestSlidePictures::converter_stopped_at_its_limit()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-ins are POSIX programs");
#else
    QFETCH(Converter, converter);
    // A converter that never answers, and a process it started that would
    // outlive it.
    const auto seams = use_stand_in(converter, "sleep 600 & echo $! > \"$notes/child\"; wait");
    const Drawing drawing = draw_slides(deck_, {.slide_count = 3, .limit_seconds = 1});
    QCOMPARE(drawing.outcome, Outcome::timed_out);
    QCOMPARE(drawing.limit_seconds, 1);
    QVERIFY(!drawing.pages);
    QCOMPARE(drawing.reason(), QStringLiteral("%1 did not finish within 1 s: the storyboard shows each slide's text.")
                                   .arg(converter == Converter::libreoffice ? "LibreOffice" : "PowerPoint"));
    // Checked without waiting: both processes have to be gone when draw_slides returns, not some
    // time later.
    QVERIFY(process_gone(note(QStringLiteral("pid")).toLongLong()));
    QVERIFY(process_gone(note(QStringLiteral("child")).toLongLong()));
#endif
}

void TestSlidePictures::cancel_stops_the_converter()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-ins are POSIX programs");
#else
    const auto seams = use_stand_in(Converter::libreoffice, "sleep 600 & echo $! > \"$notes/child\"; wait");
    std::atomic<bool> cancel = false;
    Drawing drawing;
    // The drawing belongs to the worker until join; reading it earlier would be a data race. The
    // flag is atomic because both threads use it while the converter runs.
    std::thread worker([&] { drawing = draw_slides(deck_, {.slide_count = 3, .cancel = &cancel}); });
    // Cancelled once the converter and its child run.
    QTRY_VERIFY_WITH_TIMEOUT(!note(QStringLiteral("child")).isEmpty(), 60000);
    cancel = true;
    worker.join();
    QCOMPARE(drawing.outcome, Outcome::cancelled);
    QVERIFY(!drawing.pages);
    QVERIFY(process_gone(note(QStringLiteral("pid")).toLongLong()));
    QVERIFY(process_gone(note(QStringLiteral("child")).toLongLong()));

    // Set before the call: nothing is started.
    QFile::remove(notes_.filePath(QStringLiteral("pid")));
    // The flag is still set from above. The old note was removed first, so a process id found
    // afterwards could only come from a new start.
    QCOMPARE(draw_slides(deck_, {.slide_count = 3, .cancel = &cancel}).outcome, Outcome::cancelled);
    QVERIFY(!QFileInfo::exists(notes_.filePath(QStringLiteral("pid"))));
#endif
}

void TestSlidePictures::powershell_runs_the_script_it_is_given()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-ins are POSIX programs");
#endif
    const auto seams = use_stand_in(Converter::powerpoint, "cp '" + QFile::encodeName(pdf_) + "' \"$pdf\"");
    QCOMPARE(draw_slides(deck_, {.slide_count = 3}).outcome, Outcome::drawn);
    // Started hidden, with no profile and no questions, on the script file.
    const QStringList arguments = note(QStringLiteral("arguments")).split(u'\n');
    for (const char* expected : {"-NoProfile", "-NonInteractive"}) {
        QVERIFY2(arguments.contains(QLatin1String(expected)), expected);
    }
    // Without -WindowStyle the index is -1 and value(0) reads the first argument, which then fails
    // the comparison unless it is Hidden itself.
    QCOMPARE(arguments.value(arguments.indexOf(QStringLiteral("-WindowStyle")) + 1), QStringLiteral("Hidden"));
    const QString script = QString::fromUtf8(read_file(notes_.filePath(QStringLiteral("script.ps1"))));
    QCOMPARE(script, QString::fromUtf8("\xEF\xBB\xBF") + QString::fromUtf8(POWERPOINT_SCRIPT));
    // Its parameters are the ones passed to it.
    const QRegularExpressionMatch param =
        QRegularExpression(QStringLiteral("^param\\((.*)\\)$"), QRegularExpression::MultilineOption).match(script);
    // The multiline option lets the anchors match at each line, so the parameter list has to stand
    // on a line of its own in the script.
    QVERIFY(param.hasMatch());
    const QStringList named = arguments.filter(QRegularExpression(QStringLiteral("^-(Deck|Pdf)$")));
    QCOMPARE(named, (QStringList{QStringLiteral("-Deck"), QStringLiteral("-Pdf")}));
    for (const QString& name : named) {
        // Turns -Deck into [string]$Deck. Renaming a parameter in the script but not in the call,
        // or the other way round, fails here without a real PowerShell.
        QVERIFY2(param.captured(1).contains(QStringLiteral("[string]$") + name.mid(1)), qPrintable(name));
    }
    // PowerPoint opens the deck read-only and without a window:
    // Presentations.Open(FileName, ReadOnly, Untitled, WithWindow).
    const QRegularExpressionMatch open =
        QRegularExpression(QStringLiteral("Presentations\\.Open\\(\\$Deck, \\$(\\w+), \\$(\\w+), \\$(\\w+)\\)"))
            .match(script);
    // The first capture is ReadOnly, the second Untitled and the third WithWindow; the second is
    // not checked.
    QVERIFY(open.hasMatch());
    QCOMPARE(open.captured(1), QStringLiteral("msoTrue"));
    QCOMPARE(open.captured(3), QStringLiteral("msoFalse"));
    // Office's three-state type counts -1 as true and 0 as false. The script has to define both
    // names itself, as PowerShell does not know them.
    QVERIFY(script.contains(QStringLiteral("$msoTrue = -1")) && script.contains(QStringLiteral("$msoFalse = 0")));
}

void TestSlidePictures::pictures_belong_to_their_pages()
{
#ifdef Q_OS_WIN
    QSKIP("the stand-ins are POSIX programs");
#endif
    const auto seams = use_stand_in(Converter::libreoffice, "cp '" + QFile::encodeName(pdf_) + "' \"$pdf\"");
    // In order, out of order, again, and skipping pages: the page drawn ahead
    // for one order must never be handed out for another page.
    const QList<QList<int>> orders = {{0, 1, 2}, {2, 1, 0}, {1, 1, 0, 2, 0}, {0, 2}, {1, 0, 2, 1}};
    for (const QList<int>& order : orders) {
        // A fresh Drawing for each order, so that no page prepared during the last order can help
        // or harm this one.
        Drawing drawing = draw_slides(deck_, {.slide_count = 3});
        QCOMPARE(drawing.outcome, Outcome::drawn);
        for (const int index : order) {
            const std::optional<Picture> picture = drawing.pages->picture(index);
            QVERIFY(picture);
            QVERIFY2(near(centre_colour(*picture), PAGE_COLOURS[index]),
                     qPrintable(QStringLiteral("page %1 drew %2").arg(index).arg(colour_name(centre_colour(*picture)))));
            // PICTURE_WIDTH_PX wide, in the page's 16:9 to the pixel.
            QCOMPARE(picture->width_px, PICTURE_WIDTH_PX);
            // Allows one pixel either way without dividing. With a width of 1280, for example, a
            // height of 720 gives 0 and 721 gives 16, which pass, while 722 gives 32 and fails.
            QVERIFY2(std::abs(picture->height_px * 16 - PICTURE_WIDTH_PX * 9) <= 16, qPrintable(QString::number(picture->height_px)));
            QCOMPARE(QImage::fromData(picture->bytes).size(), QSize(picture->width_px, picture->height_px));
        }
        // The pages are 0 to 2. An index just past either end gives no picture and no error.
        QVERIFY(!drawing.pages->picture(3));
        QVERIFY(!drawing.pages->picture(-1));
    }
}

void TestSlidePictures::encoding_is_the_smaller_of_png_and_jpeg_data()
{
    QTest::addColumn<QImage>("image");
    QTest::addColumn<QByteArray>("extension");

    // Large areas of one colour with sharp edges, which PNG packs into very little.
    QImage flat(1280, 720, QImage::Format_RGB32);
    flat.fill(Qt::white);
    {
        QPainter painter(&flat);
        painter.fillRect(100, 100, 600, 80, QColor(20, 40, 120));
        painter.fillRect(100, 300, 900, 20, Qt::black);
    }
    QTest::newRow("flat colour") << flat << QByteArray("png");

    QImage photo(1280, 720, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on each run, so the sizes compared later do not vary.
    QRandomGenerator random(42);
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x) {
            // Smooth gradients with grain of 0 to 23 on top. The highest red is 213 + 23 = 236, so
            // no channel passes 255 and wraps round to a hard edge.
            const int grain = static_cast<int>(random.bounded(24));
            photo.setPixel(x, y, qRgb(x / 6 + grain, y / 4 + grain, 128 + grain));
        }
    }
    QTest::newRow("photograph") << photo << QByteArray("jpeg");

    // Flat enough for PNG to be tried, yet noisy where it is not flat: here
    // the two are compared, and JPEG wins.
    QImage mixed = flat.copy();
    // Noise on every second row of the first 90 columns: 360 rows of 90 pixels, or 32400 of
    // 921600, about 3.5 percent. Random pixels barely compress in PNG, so this strip alone
    // outweighs all the flat area. The numbers continue the photograph's sequence, so a change to
    // that loop changes this picture too.
    for (int y = 0; y < mixed.height(); y += 2) {
        for (int x = 0; x < 90; ++x) {
            mixed.setPixel(x, y, qRgb(static_cast<int>(random.bounded(256)), static_cast<int>(random.bounded(256)), 0));
        }
    }
    QTest::newRow("mostly flat, a grainy strip") << mixed << QByteArray("jpeg");
}

void TestSlidePictures::encoding_is_the_smaller_of_png_and_jpeg()
{
    QFETCH(QImage, image);
    QFETCH(QByteArray, extension);

    const Picture picture = encode_picture(image);
    QCOMPARE(picture.extension, extension);
    QCOMPARE(picture.content_type, "image/" + extension);
    QCOMPARE(QSize(picture.width_px, picture.height_px), image.size());
    const QImage decoded = QImage::fromData(picture.bytes, extension.constData());
    QCOMPARE(decoded.size(), image.size());
    // Neither encoding at its usual settings would have been smaller.
    const auto size_as = [&image](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, format).write(image);
        return bytes.size();
    };
    const char* other = extension == "png" ? "jpeg" : "png";
    // The other format must be strictly larger; equal sizes fail.
    QVERIFY2(picture.bytes.size() < size_as(other),
             qPrintable(QStringLiteral("%1 bytes, %2 as %3").arg(picture.bytes.size()).arg(size_as(other)).arg(other)));
    // PNG loses nothing, so each pixel must come back. The decoded image is first brought to the
    // format of the source, as the decoder may choose another. JPEG changes pixels, so there only
    // the size of the picture is compared.
    if (extension == "png") {
        QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), image);
    }
}

void TestSlidePictures::libreoffice_keeps_hidden_slides()
{
    // Unset, so that the normal search runs and can find an installed LibreOffice.
    ScopedVariable unset = ScopedVariable::unset(LIBREOFFICE_PATH_VARIABLE);
    if (find_libreoffice().isEmpty()) {
        QSKIP("LibreOffice is not installed");
    }
    // Three slides of different colours, the middle one hidden.
    const QString deck = fixtures_.filePath(QStringLiteral("hidden.pptx"));
    test_decks::write_deck(deck, {{filled_slide(PAGE_COLOURS[0]), {}},
                                  {filled_slide(PAGE_COLOURS[1]), {}, QStringLiteral("show=\"0\"")},
                                  {filled_slide(PAGE_COLOURS[2]), {}}});
    // With the count given, a converter that left out the hidden slide would make 2 pages for 3
    // slides and fail. The colours below then show that each page is at its own place.
    Drawing drawing = draw_slides(deck, {.slide_count = 3});
    QVERIFY2(drawing.outcome == Outcome::drawn, qPrintable(drawing.reason()));
    QCOMPARE(drawing.pages->page_count(), 3);
    for (int i = 0; i < 3; ++i) {
        const QColor colour = centre_colour(drawing.pages->picture(i).value());
        QVERIFY2(near(colour, PAGE_COLOURS[i]), qPrintable(QStringLiteral("page %1 drew %2").arg(i).arg(colour_name(colour))));
    }
}

void TestSlidePictures::libreoffice_already_running()
{
#ifdef Q_OS_WIN
    QSKIP("the running LibreOffice is stopped by its process group");
#else
    ScopedVariable unset = ScopedVariable::unset(LIBREOFFICE_PATH_VARIABLE);
    const QString program = find_libreoffice();
    if (program.isEmpty()) {
        QSKIP("LibreOffice is not installed");
    }
    // A LibreOffice open with the default profile of a home of its own, the
    // one this process's LibreOffice would use too.
    QTemporaryDir home;
    // Set before either LibreOffice starts, so that both see the same home and would share its
    // default profile if draw_slides did not pass one of its own.
    ScopedVariable home_variable("HOME", QFile::encodeName(home.path()));
    QProcess running;
    running.setProgram(program);
    running.setArguments({QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--nologo")});
    running.setStandardOutputFile(QProcess::nullDevice());
    running.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child before the program starts and makes it the leader of a new process group.
    // The guard below can then stop it with all its children without hitting the test itself.
    running.setChildProcessModifier([] { ::setpgid(0, 0); });
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("tmp")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The open LibreOffice gets a temporary folder of its own. In the shared one its files would
    // count as leftovers and fail cleanup.
    environment.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
    running.setProcessEnvironment(environment);
    running.start();
    QVERIFY(running.waitForStarted());
    // Runs on every way out of the test, and before running and home are destroyed, since it is
    // declared after them. The process is killed and waited for first; only then are its sockets
    // removed, when nothing uses them any more.
    const auto stop_running = qScopeGuard([&running, &home] {
        ::kill(-static_cast<pid_t>(running.processId()), SIGKILL);
        running.waitForFinished();
        // Stopped, it leaves its socket behind.
        const QString profile = QUrl::fromLocalFile(home.filePath(QStringLiteral(".config/libreoffice/4")))
                                    .toString(QUrl::FullyEncoded);
        for (const QString& socket : libreoffice_sockets(profile)) {
            QFile::remove(socket);
        }
    });
    // The lock file shows that LibreOffice has taken the profile. Drawing earlier could miss the
    // clash this test is about.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.filePath(QStringLiteral(".config/libreoffice/4/.lock"))), 120000);

    const QString deck = fixtures_.filePath(QStringLiteral("running.pptx"));
    test_decks::write_deck(deck, {{filled_slide(PAGE_COLOURS[2]), {}}, {filled_slide(PAGE_COLOURS[0]), {}}});
    Drawing drawing = draw_slides(deck, {.slide_count = 2});
    QVERIFY2(drawing.outcome == Outcome::drawn, qPrintable(drawing.reason()));
    QVERIFY(near(centre_colour(drawing.pages->picture(0).value()), PAGE_COLOURS[2]));
    QVERIFY(near(centre_colour(drawing.pages->picture(1).value()), PAGE_COLOURS[0]));
    // The open LibreOffice was left alone.
    QCOMPARE(running.state(), QProcess::Running);
#endif
}

void TestSlidePictures::libreoffice_stopped_leaves_nothing()
{
#ifndef Q_OS_LINUX
    QSKIP("the processes and their sockets are found in /proc");
#else
    ScopedVariable unset = ScopedVariable::unset(LIBREOFFICE_PATH_VARIABLE);
    if (find_libreoffice().isEmpty()) {
        QSKIP("LibreOffice is not installed");
    }
    std::atomic<bool> cancel = false;
    Drawing drawing;
    std::thread worker([&] { drawing = draw_slides(deck_, {.slide_count = 3, .cancel = &cancel}); });
    // When the wait below fails, the test returns at once, and destroying a thread that can still
    // be joined ends the whole program. The guard cancels and joins on that way out; on the normal
    // one the thread is already joined, hence the check.
    const auto join = qScopeGuard([&] {
        cancel = true;
        if (worker.joinable()) {
            worker.join();
        }
    });
    // Stopped once LibreOffice listens on its socket: by then it has started
    // the processes that do the work and written its profile.
    QStringList sockets;
    // The lambda is called afresh on each poll. It finds the processes by the temporary folder in
    // their command line and keeps only the sockets that carry LibreOffice's OSL_PIPE name.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const qint64 pid : processes_mentioning(QDir::tempPath())) {
                sockets += sockets_of(pid).filter(QStringLiteral("OSL_PIPE"));
            }
            return !sockets.isEmpty();
        }(),
        120000);
    cancel = true;
    worker.join();
    QCOMPARE(drawing.outcome, Outcome::cancelled);
    // No waiting here either: all processes started for the drawing must have ended by the time
    // draw_slides returns.
    QCOMPARE(processes_mentioning(QDir::tempPath()), QList<qint64>());
    // cleanup looks only into the temporary folder, so the sockets are checked by the paths
    // collected while they were open.
    for (const QString& socket : sockets) {
        QVERIFY2(!QFileInfo::exists(socket), qPrintable(socket));
    }
#endif
}

// Supplies main, which runs the slots of the class. As Q_OBJECT stands in a .cpp file, the output
// of moc has to be included after the class, or its meta-object would not be defined.
QTEST_MAIN(TestSlidePictures)
#include "test_slide_pictures.moc"
