// SPDX-License-Identifier: MIT
#include "refusal_text.h"

#include "display_text.h"

#include <QCoreApplication>
#include <QLocale>

namespace notes_export {

namespace {

using notes_extract::FileKind;
using ZipReason = notes_extract::ZipError::Reason;

// What the window says for each kind of file the reader recognises and each
// way a ZIP package fails (%1 the file name).
template <typename Key>
struct KeyedText {
    // Compared with == in text_for, so it must be the enum value itself. The text beside it is the
    // untranslated English source, a string literal that lives as long as the program.
    Key key;
    const char* text;
};
// QT_TRANSLATE_NOOP only marks a string for translation and leaves the English in the table, so
// the language is applied when a refusal is worded, not when this array is initialised. Each kind
// has one row, so the order of rows doesn't matter. A kind without a row still gets a message:
// refusal_text falls through to its general sentence.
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
    {FileKind::PlainText,
     //: %1 is the file name (twice).
     QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' cannot be read: it is not a PowerPoint deck (.pptx): %1 "
                                                    "holds plain text")},
};
// These sentences carry their reason in their own words and take only %1, so the reader's
// technical detail is not shown for them. A reason added to the enum but not here falls back to
// the general sentence, which does show it.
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

// Looks up a marked string when the message is needed. The context here must match the one given
// to QT_TRANSLATE_NOOP exactly; with a different one no translation is found and the English text
// comes back.
QString tr_refusal(const char* text)
{
    // The argument is a variable, which Qt's translation tools cannot extract, so each string
    // passed in has to be marked where it is written.
    return QCoreApplication::translate("notes_export::RefusalText", text);
}

// Takes the table by reference to keep its length N, and deduces Key from both arguments, so a
// FileKind cannot be looked up in the ZIP table. The result points at the table's literal and
// needs no freeing.
template <typename Key, size_t N>
const char* text_for(const KeyedText<Key> (&texts)[N], Key key)
{
    // A linear search in which the first match wins: ZipReason::Damaged passes Empty and NotZip
    // and returns the third row's text.
    for (const auto& [k, text] : texts) {
        if (k == key) {
            return text;
        }
    }
    // A key without a row is not an error; callers must test for null before translating.
    return nullptr;
}

}  // namespace

// Each case either returns its own sentence or breaks out of the switch to the general one at the
// end, so every error yields a message.
QString refusal_text(const notes_extract::ReadError& error)
{
    using Kind = notes_extract::ReadError::Kind;
    const QString name = display_name(error.path());
    // Used by the sentences with a reason in %2: CannotOpen, PartUnreadable and the general one.
    const QString detail = message_text(error.detail().c_str());
    switch (error.kind()) {
    // This string belongs to the LoadedDeck context, unlike the others here, so it bypasses
    // tr_refusal, which would look in the wrong context.
    case Kind::NotFound:
        //: %1 is the deck's file name.
        return QCoreApplication::translate("notes_export::LoadedDeck", "PowerPoint file not found: %1").arg(name);
    // Both values go into one arg call, which fills the markers in a single pass. For a deck named
    // "a%2.pptx", chained calls would also replace the %2 inside the name with the reason.
    case Kind::CannotOpen:
        //: %1 is the file name, %2 the system's reason, which may stay in English.
        return tr_refusal(QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' cannot be opened: %2")).arg(name, detail);
    case Kind::Recognised:
        if (const char* text = text_for(KIND_TEXTS, error.file_kind())) {
            // One arg call fills every %1, which the plain text sentence relies on to name the
            // file twice.
            return tr_refusal(text).arg(name);
        }
        // Recognised, but without a row in the table: the general sentence gives the reader's
        // detail instead.
        break;
    // This kind doesn't say which of the two causes applies, so one sentence covers both.
    case Kind::LockedOrOld:
        return tr_refusal(QT_TRANSLATE_NOOP("notes_export::RefusalText",
                                            "'%1' is password-protected or in the old .ppt format; save it "
                                            "as an unprotected .pptx file and try again."))
            .arg(name);
    case Kind::Zip:
        if (const char* text = text_for(ZIP_TEXTS, error.zip_reason())) {
            return tr_refusal(text).arg(name);
        }
        break;
    case Kind::NotReadable:
        break;
    case Kind::PartUnreadable:
        //: %1 is the file name, %2 the reader's technical detail, which stays in English.
        return tr_refusal(QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1': %2.")).arg(name, detail);
    // QLocale groups the digits in the user's manner, and the one value fills both %2 markers.
    case Kind::TooManySlides:
        //: %1 is the file name, %2 the largest number of slides read ("100,000").
        return tr_refusal(QT_TRANSLATE_NOOP("notes_export::RefusalText",
                                            "'%1' lists more than %2 slides; decks up to %2 slides are read"))
            .arg(name, QLocale().toString(notes_extract::MAX_SLIDES));
    // The limit is held in bytes and shown in units of 1,048,576, so 67,108,864 bytes reads as
    // "64".
    case Kind::TooMuchText:
        //: %1 is the file name, %2 the most text read in megabytes ("64").
        return tr_refusal(QT_TRANSLATE_NOOP("notes_export::RefusalText",
                                            "'%1' holds more than %2 MB of titles and notes; decks with up to "
                                            "%2 MB of text are read"))
            .arg(name, QLocale().toString(notes_extract::MAX_TEXT_BYTES / (1024 * 1024)));
    }
    //: %1 is the file name, %2 the reader's technical detail, which stays in English.
    return tr_refusal(QT_TRANSLATE_NOOP("notes_export::RefusalText", "'%1' is not a readable PowerPoint (.pptx) file (%2)."))
        .arg(name, detail);
}

}  // namespace notes_export
