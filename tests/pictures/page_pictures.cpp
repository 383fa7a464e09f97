// SPDX-License-Identifier: MIT
// The pictures a storyboard takes from a PDF, for comparing a Windows build
// with a Linux build (scripts/windows/parity.sh):
//   page_pictures make-pdf PDF [PAGES]  writes a small PDF of slides (3 unless
//                                       PAGES says): text, shapes on a gradient,
//                                       a photograph, in turn
//   page_pictures draw PDF FOLDER       draws every page as a storyboard does,
//                                       into FOLDER/page-N.png or page-N.jpeg
//   page_pictures compare FOLDER_A FOLDER_B
//                                       one line per page; exit status 1 when
//                                       the two differ by more than the tolerance
// draw goes through SlideDrawings as notes_write does once the converter has
// written its PDF, and like notes_write it makes no application object, so Qt
// finds its image plugins the same way.

#include "slide_drawings.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace {

// How far a channel of a pixel may differ between the two builds: not at all.
// Both draw with the same poppler, FreeType and libjpeg-turbo, built from the
// same Debian sources by the same GCC, and on the PDFs the parity script
// compares (LibreOffice's and Qt's: embedded TrueType text, shapes,
// gradients, JPEG photographs) they wrote the same bytes for every page, JPEG
// included. So any difference is news: a library built another way, or an
// option one build has and the other has not (Debian's poppler manages colour
// with lcms2, ours does not), and worth a look before it is allowed for.
constexpr int CHANNEL_TOLERANCE = 0;

void say(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
}

int refuse(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    return 1;
}

// A photograph's worth of detail: smooth colour with noise, which a PDF
// writer stores as a JPEG (DCT) image.
QImage photograph(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(20261218);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int noise = static_cast<int>(random.bounded(40)) - 20;
            row[x] = qRgb(std::clamp(255 * x / width + noise, 0, 255), std::clamp(180 * y / height + noise, 0, 255),
                          std::clamp(120 + noise, 0, 255));
        }
    }
    return image;
}

// A title and a list, as most slides are.
void draw_text_page(QPainter& painter, const QRectF& page)
{
    painter.fillRect(page, Qt::white);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(64);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(30, 40, 90));
    painter.drawText(page.adjusted(80, 60, -80, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Quarterly review"));
    QFont body(QStringLiteral("DejaVu Serif"));
    body.setPixelSize(36);
    painter.setFont(body);
    painter.setPen(Qt::black);
    painter.drawText(page.adjusted(110, 200, -80, 0), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("• Sales up 12 % on last year\n• Two new markets: Lyon, Köln\n"
                                    "• Hiring: 3 engineers, 1 designer"));
}

// Shapes on a gradient: anti-aliased edges, thin lines, transparency.
void draw_shapes_page(QPainter& painter, const QRectF& page)
{
    QLinearGradient gradient(page.topLeft(), page.bottomRight());
    gradient.setColorAt(0, QColor(250, 230, 200));
    gradient.setColorAt(1, QColor(120, 170, 230));
    painter.fillRect(page, gradient);
    painter.setPen(QPen(QColor(20, 20, 20), 3));
    painter.setBrush(QColor(220, 60, 60));
    painter.drawEllipse(QPointF(300, 280), 180, 140);
    painter.setBrush(QColor(40, 160, 80, 160));
    painter.save();
    painter.translate(600, 260);
    painter.rotate(17);
    painter.drawRoundedRect(QRectF(-160, -100, 320, 200), 24, 24);
    painter.restore();
    painter.setPen(QPen(QColor(0, 0, 120), 1));
    for (int x = 80; x < 880; x += 37) {
        painter.drawLine(QPointF(x, 470), QPointF(x + 60, 520));
    }
}

// A photograph with a caption.
void draw_photograph_page(QPainter& painter, const QRectF& page)
{
    painter.fillRect(page, QColor(245, 245, 245));
    painter.drawImage(QRectF(80, 60, 800, 360), photograph(1200, 540));
    QFont caption(QStringLiteral("DejaVu Sans"));
    caption.setPixelSize(28);
    caption.setItalic(true);
    painter.setFont(caption);
    painter.setPen(QColor(60, 60, 60));
    painter.drawText(QRectF(80, 440, 800, 60), Qt::AlignCenter, QStringLiteral("The new office, from the river"));
}

// pages pages of 16:9, the three kinds above in turn.
int make_pdf(int argc, char** argv, const QString& path, int pages)
{
    // Fonts need a GUI application; the offscreen platform needs no display.
    QGuiApplication app(argc, argv);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(960, 540), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // One device pixel a point: the page is 960 x 540 to the painter.
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer)) {
        return refuse(QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(path)));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF page(0, 0, writer.width(), writer.height());
    for (int i = 0; i < pages; ++i) {
        if (i > 0) {
            writer.newPage();
        }
        switch (i % 3) {
        case 0:
            draw_text_page(painter, page);
            break;
        case 1:
            draw_shapes_page(painter, page);
            break;
        default:
            draw_photograph_page(painter, page);
            break;
        }
    }
    return painter.end() ? 0 : refuse(QStringLiteral("cannot finish %1").arg(QDir::toNativeSeparators(path)));
}

int draw(const QString& pdf, const QString& folder)
{
    auto work = std::make_unique<slide_pictures::WorkFolder>();
    if (!work->is_valid()) {
        return refuse(QStringLiteral("no work folder: %1").arg(work->error()));
    }
    // A converter writes its PDF into the work folder, which goes with the pages.
    const QString copy = work->file(QStringLiteral("deck.pdf"));
    if (!QFile::copy(pdf, copy)) {
        return refuse(QStringLiteral("cannot read %1").arg(QDir::toNativeSeparators(pdf)));
    }
    QString error;
    std::unique_ptr<slide_pictures::SlideDrawings::Impl> impl =
        slide_pictures::SlideDrawings::Impl::open(std::move(work), copy, error);
    if (!impl) {
        return refuse(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(pdf), error));
    }
    slide_pictures::SlideDrawings pages(std::move(impl));
    if (!QDir().mkpath(folder)) {
        return refuse(QStringLiteral("cannot make %1").arg(QDir::toNativeSeparators(folder)));
    }
    for (int i = 0; i < pages.page_count(); ++i) {
        const std::optional<slide_pictures::Picture> picture = pages.picture(i);
        if (!picture) {
            return refuse(QStringLiteral("page %1 was not drawn").arg(i + 1));
        }
        QSaveFile file(QDir(folder).filePath(
            QStringLiteral("page-%1.%2").arg(i + 1).arg(QString::fromLatin1(picture->extension))));
        if (!file.open(QIODevice::WriteOnly) || file.write(picture->bytes) != picture->bytes.size() || !file.commit()) {
            return refuse(QStringLiteral("cannot write %1: %2")
                              .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
        }
    }
    say(QStringLiteral("%1 pages drawn").arg(pages.page_count()));
    return 0;
}

// The pages of a folder that draw wrote, by number.
std::map<int, QString> pages_in(const QString& folder)
{
    static const QRegularExpression name(QStringLiteral("^page-(\\d+)\\.(png|jpeg)$"));
    std::map<int, QString> pages;
    for (const QString& entry : QDir(folder).entryList(QDir::Files)) {
        const QRegularExpressionMatch match = name.match(entry);
        if (match.hasMatch()) {
            pages[match.captured(1).toInt()] = QDir(folder).filePath(entry);
        }
    }
    return pages;
}

QByteArray bytes_of(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Prints how page a and page b differ; false when they differ beyond the tolerance.
bool compare_page(int number, const QString& a, const QString& b)
{
    const QString prefix = QStringLiteral("page %1: ").arg(number);
    const QString format_a = a.section(QLatin1Char('.'), -1);
    const QString format_b = b.section(QLatin1Char('.'), -1);
    if (format_a != format_b) {
        say(prefix + QStringLiteral("%1 against %2").arg(format_a, format_b));
        return false;
    }
    const QByteArray bytes_a = bytes_of(a);
    const QByteArray bytes_b = bytes_of(b);
    const QImage image_a = QImage::fromData(bytes_a).convertToFormat(QImage::Format_RGB32);
    const QImage image_b = QImage::fromData(bytes_b).convertToFormat(QImage::Format_RGB32);
    if (image_a.isNull() || image_b.isNull()) {
        say(prefix + QStringLiteral("cannot be read"));
        return false;
    }
    if (image_a.size() != image_b.size()) {
        say(prefix + QStringLiteral("%1x%2 against %3x%4")
                         .arg(image_a.width())
                         .arg(image_a.height())
                         .arg(image_b.width())
                         .arg(image_b.height()));
        return false;
    }
    qint64 differing = 0;
    qint64 beyond = 0;
    int largest = 0;
    for (int y = 0; y < image_a.height(); ++y) {
        const auto* row_a = reinterpret_cast<const QRgb*>(image_a.constScanLine(y));
        const auto* row_b = reinterpret_cast<const QRgb*>(image_b.constScanLine(y));
        for (int x = 0; x < image_a.width(); ++x) {
            const int d = std::max({std::abs(qRed(row_a[x]) - qRed(row_b[x])),
                                    std::abs(qGreen(row_a[x]) - qGreen(row_b[x])),
                                    std::abs(qBlue(row_a[x]) - qBlue(row_b[x]))});
            differing += d > 0 ? 1 : 0;
            beyond += d > CHANNEL_TOLERANCE ? 1 : 0;
            largest = std::max(largest, d);
        }
    }
    const QString size = QStringLiteral("%1x%2 %3").arg(image_a.width()).arg(image_a.height()).arg(format_a);
    if (bytes_a == bytes_b) {
        say(prefix + size + QStringLiteral(", the same bytes"));
    } else {
        say(prefix + size + QStringLiteral(", other bytes; %1 of %2 pixels differ, by at most %3 in a channel%4")
                                .arg(differing)
                                .arg(qint64(image_a.width()) * image_a.height())
                                .arg(largest)
                                .arg(beyond > 0 ? QStringLiteral(" (%1 by more than %2)").arg(beyond).arg(CHANNEL_TOLERANCE)
                                                : QString()));
    }
    return beyond == 0;
}

int compare(const QString& folder_a, const QString& folder_b)
{
    const std::map<int, QString> a = pages_in(folder_a);
    const std::map<int, QString> b = pages_in(folder_b);
    if (a.empty() || a.size() != b.size()) {
        say(QStringLiteral("%1 pages against %2").arg(a.size()).arg(b.size()));
        return 1;
    }
    bool same = true;
    for (const auto& [number, path] : a) {
        const auto other = b.find(number);
        if (other == b.end()) {
            say(QStringLiteral("page %1: in %2 only").arg(number).arg(QDir::toNativeSeparators(folder_a)));
            same = false;
        } else if (!compare_page(number, path, other->second)) {
            same = false;
        }
    }
    return same ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (command == QLatin1String("make-pdf") && (argc == 3 || argc == 4)) {
        const int pages = argc == 4 ? QByteArray(argv[3]).toInt() : 3;
        if (pages < 1) {
            return refuse(QStringLiteral("make-pdf: the page count must be a whole number above 0"));
        }
        return make_pdf(argc, argv, QString::fromLocal8Bit(argv[2]), pages);
    }
    if (command == QLatin1String("draw") && argc == 4) {
        return draw(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (command == QLatin1String("compare") && argc == 4) {
        return compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    std::fputs("usage: page_pictures make-pdf PDF [PAGES] | draw PDF FOLDER | compare FOLDER_A FOLDER_B\n", stderr);
    return 64;
}
