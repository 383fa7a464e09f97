// SPDX-License-Identifier: MIT
#include "refusal_text.h"

#include <file_kind.h>
#include <zip_package.h>

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

#include <string>

namespace notes_export {

namespace {

using notes_extract::FileKind;
using ZipReason = notes_extract::ZipError::Reason;


// Stands for the file in the reader's sentences; no file name holds it.
const QString NAME_MARK = QStringLiteral("\u0001");
const QString DETAIL_MARK = QStringLiteral("\u0002");

// One of the reader's sentences, to be recognised, and the window's own.
struct Refusal {
    QRegularExpression english;  // the reader's sentence; the name, and the detail where there is one, captured
    QString translated;          // %1 the file name, %2 the detail
};

// The reader's sentence with the marks turned into captures.
QRegularExpression pattern_of(const std::string& sentence)
{
    QString pattern = QRegularExpression::escape(QString::fromStdString(sentence));
    pattern.replace(QRegularExpression::escape(NAME_MARK), QStringLiteral("(.+)"));
    pattern.replace(QRegularExpression::escape(DETAIL_MARK), QStringLiteral("(.+)"));
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// What the window says for each kind of file the reader recognises and each
// way a ZIP package fails (%1 the file name), in the order they are tried:
// the most particular first.
template <typename Key>
struct KeyedText {
    Key key;
    const char* text;
};
const KeyedText<FileKind> KIND_TEXTS[] = {
    {FileKind::EncryptedPackage,
     //: %1 is the file name. "File > Info > Protect Presentation" is PowerPoint's menu path: use the
     //: menu names of PowerPoint in this language.
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is password-protected: open it in PowerPoint, remove the "
                                                    "password (File > Info > Protect Presentation), save, and try again.")},
    {FileKind::OldPowerPoint,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is in the old PowerPoint .ppt format: open it in PowerPoint "
                                                    "or LibreOffice Impress and save it as .pptx.")},
    {FileKind::Pdf,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (it is a PDF "
                                                    "document; speaker notes can only be read from the .pptx it was "
                                                    "made from).")},
    {FileKind::OpenDocumentPresentation,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (it is an "
                                                    "OpenDocument presentation: open it in LibreOffice Impress and "
                                                    "save it as PowerPoint .pptx).")},
    {FileKind::Keynote,
     //: "File > Export To > PowerPoint" is Keynote's menu path: use Keynote's menu names in this language.
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (it is a Keynote "
                                                    "presentation: in Keynote choose File > Export To > PowerPoint).")},
    {FileKind::OldOffice,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (it is an older "
                                                    "Office file, such as a .doc or .xls, not a presentation: choose "
                                                    "the deck's .pptx file instead).")},
    {FileKind::OpenDocumentText,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (it is an "
                                                    "OpenDocument text document, not a presentation: choose the "
                                                    "deck's .pptx file instead).")},
    {FileKind::OpenDocumentSpreadsheet,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (it is an "
                                                    "OpenDocument spreadsheet, not a presentation: choose the deck's "
                                                    ".pptx file instead).")},
    {FileKind::OpenDocumentOther,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (it is an "
                                                    "OpenDocument file, not a presentation: choose the deck's .pptx "
                                                    "file instead).")},
    {FileKind::Word,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (it is a Word "
                                                    "document, not a presentation: choose the deck's .pptx file "
                                                    "instead).")},
    {FileKind::Excel,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (it is an Excel "
                                                    "workbook, not a presentation: choose the deck's .pptx file "
                                                    "instead).")},
};
const KeyedText<ZipReason> ZIP_TEXTS[] = {
    {ZipReason::Empty,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (the file is empty).")},
    {ZipReason::NotZip,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (it is not a ZIP package).")},
    {ZipReason::Damaged,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (damaged or "
                                                    "truncated ZIP package).")},
    {ZipReason::Changed,
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (damaged or "
                                                    "truncated ZIP package: it changed while it was read).")},
};

// Every sentence the window knows, the most particular first: the general
// "not readable (...)" sentence matches what the others say in its words.
QList<Refusal> known_refusals()
{
    QList<Refusal> known;
    for (const auto& [kind, text] : KIND_TEXTS) {
        known.append({pattern_of(notes_extract::refusal_message(NAME_MARK, kind)),
                      QCoreApplication::translate("notes_export::RefusalText", text)});
    }
    for (const auto& [reason, text] : ZIP_TEXTS) {
        known.append({pattern_of(notes_extract::unreadable_message(NAME_MARK, reason)),
                      QCoreApplication::translate("notes_export::RefusalText", text)});
    }
    // An OLE compound file of no kind the reader tells apart.
    known.append({pattern_of(notes_extract::quoted(NAME_MARK)
                             + " is password-protected or in the old .ppt format; save it as an unprotected .pptx "
                               "file and try again."),
                  QCoreApplication::translate("notes_export::RefusalText", "'%1' is password-protected or in the old .ppt format; save it "
                                                       "as an unprotected .pptx file and try again.")});
    known.append({pattern_of(notes_extract::not_readable(NAME_MARK, DETAIL_MARK.toStdString())),
                  //: %1 is the file name, %2 the reader's technical detail, which stays in English.
                  QCoreApplication::translate("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (%2).")});
    return known;
}

}  // namespace

QString translated_refusal(const QString& reason)
{
    // Built anew on every call: the window's language may have changed since.
    const QList<Refusal> known = known_refusals();
    for (const Refusal& refusal : known) {
        const QRegularExpressionMatch match = refusal.english.match(reason);
        if (match.hasMatch()) {
            return match.lastCapturedIndex() >= 2 ? refusal.translated.arg(match.captured(1), match.captured(2))
                                                  : refusal.translated.arg(match.captured(1));
        }
    }
    return reason;
}

}  // namespace notes_export
