// SPDX-License-Identifier: MIT
#include "display_text.h"

#include <file_name.h>

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <filesystem>

namespace notes_export {

// Turns paths, library messages and digits into text for the window. The functions share no state
// and leave their arguments unchanged; with_file_name also consults the disk, to resolve links.
// The two eliding functions measure with the metrics passed in, so their result must be computed
// again when the font or the width changes.
QString message_text(const char* what)
{
    return notes_base::decode_file_name(QByteArray(what));
}

QString display_name(const QString& path)
{
    return notes_base::readable_file_name(QFileInfo(path).fileName());
}

QString with_file_name(const QString& message, const QString& path)
{
    if (path.isEmpty()) {
        return message;
    }
    const QFileInfo info(path);
    // canonical fails for a file that does not exist; with ec it reports that without throwing,
    // and the resolved form is then left out below.
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::canonical(notes_base::native_path(path), ec);
    QStringList forms;
    for (const QString& form : {path, info.absoluteFilePath(), QDir::cleanPath(info.absoluteFilePath()),
                                ec ? QString() : notes_base::from_native_path(canonical)}) {
        if (!form.isEmpty()) {
            forms << form << QDir::toNativeSeparators(form);
        }
    }
    forms.removeDuplicates();
    // Longest first: a relative spelling is a tail of the absolute one and
    // must not cut it in two.
    std::sort(forms.begin(), forms.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    QString out = message;
    for (const QString& form : forms) {
        // Replacing "decks/talk.pptx" first would turn "/home/decks/talk.pptx" into
        // "/home/talk.pptx", which the absolute form no longer matches.
        out.replace(form, QFileInfo(form).fileName());
    }
    return out;
}

QString in_locale_digits(const QString& text, const QLocale& locale)
{
    const QString zero = locale.zeroDigit();
    // A zero that takes two UTF-16 units cannot be written into a single QChar, so such a locale
    // keeps ASCII digits.
    if (zero == QLatin1String("0") || zero.size() != 1) {
        return text;
    }
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'0' && c <= u'9') {
            // Unicode keeps a script's ten digits in a row: with zero U+0660, '5' becomes U+0665.
            c = QChar(zero.at(0).unicode() + (c.unicode() - u'0'));
        }
    }
    return out;
}

QString elided_at_word_end(const QString& text, const QFontMetrics& metrics, int width)
{
    const QString line = QString(text).replace(u'\n', u' ');
    if (metrics.horizontalAdvance(line) <= width) {
        return line;
    }
    const QString ellipsis(QChar(0x2026));
    qsizetype fits = 0;
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, line);
    for (qsizetype at = words.toNextBoundary(); at > 0; at = words.toNextBoundary()) {
        // Stopping at word ends, not starts, keeps a space from standing before the ellipsis.
        if (!(words.boundaryReasons() & QTextBoundaryFinder::EndOfItem)) {
            continue;
        }
        if (metrics.horizontalAdvance(QStringView(line).left(at).toString() + ellipsis) > width) {
            break;
        }
        fits = at;
    }
    if (fits == 0) {
        return metrics.elidedText(line, Qt::ElideRight, width);
    }
    return line.left(fits) + ellipsis;
}

QString elided_keeping_suffix(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width) {
        return text;
    }
    // The test is dot > 0, so a name like ".pptx" has no suffix and is elided as a whole.
    const qsizetype dot = text.lastIndexOf(u'.');
    const QString suffix = dot > 0 ? text.mid(dot) : QString();
    const QString stem = text.left(text.size() - suffix.size());
    // When the suffix alone is wider than width, room is 0 and the result still overruns, as the
    // suffix is never cut.
    const int room = std::max(0, width - metrics.horizontalAdvance(suffix));
    return metrics.elidedText(stem, Qt::ElideMiddle, room) + suffix;
}

}  // namespace notes_export
