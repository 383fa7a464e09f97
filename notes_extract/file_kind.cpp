// SPDX-License-Identifier: MIT
#include "file_kind.h"

#include "compound_file.h"
#include "deck.h"
#include "file_name.h"
#include "opc.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>

namespace notes_extract {

namespace {

// Works out what a file that cannot be read as a deck really is, and words the refusal the user
// sees. The kind is judged from the stream names of an OLE compound file, from a file's first
// bytes, or from the entries and main part of a ZIP package. throw_if_recognised turns a known
// kind into a DeckReadError carrying refusal_message's text, and returns for Unknown so that its
// caller can go on. Failures of the ZIP layer take a second path, through throw_unreadable and
// unreadable_message. No state is kept between calls.
FileKind kind_of_mimetype(std::string_view mimetype)
{
    constexpr std::string_view OPENDOCUMENT = "application/vnd.oasis.opendocument.";
    if (!mimetype.starts_with(OPENDOCUMENT)) {
        return FileKind::Unknown;
    }
    // Templates ("presentation-template") are told by the same first word.
    const std::string_view kind = mimetype.substr(OPENDOCUMENT.size());
    if (kind.starts_with("presentation")) {
        return FileKind::OpenDocumentPresentation;
    }
    if (kind.starts_with("text")) {
        return FileKind::OpenDocumentText;
    }
    if (kind.starts_with("spreadsheet")) {
        return FileKind::OpenDocumentSpreadsheet;
    }
    // Any other OpenDocument type still gets a kind of its own, so kind_of_package stops there and
    // does not go on to test the package for other formats.
    return FileKind::OpenDocumentOther;
}

// The "mimetype" entry's text; empty when there is none or it cannot be read.
std::string mimetype_of(OpcPackage& package)
{
    try {
        const std::optional<std::string> bytes = package.raw("mimetype");
        // The longest prefix kind_of_mimetype compares is 47 bytes, so cutting the entry at 200
        // cannot change the verdict.
        return bytes ? bytes->substr(0, 200) : std::string();
    } catch (const PartTooLargeError&) {
        // This must reach the caller. The handler below answers a read error with an empty
        // mimetype, so the size error is caught ahead of it and passed on.
        throw;
    } catch (const PartReadError&) {
        return {};  // the package is refused anyway; only the advice is less precise
    }
}

// Why a directory larger than MAX_DIRECTORY_SIZE is refused.
std::string directory_too_large()
{
    return "its ZIP directory is larger than " + std::to_string(ZipPackage::MAX_DIRECTORY_SIZE / (1024 * 1024)) +
           " MB, more than a deck's entries take";
}

// A count as the messages write it, its thousands grouped: 100,000.
std::string grouped(std::int64_t count)
{
    std::string digits = std::to_string(count);
    // Commas go in from the right, so an insertion never shifts a position still to be visited.
    // For 100000 the size is 6: at = 3 gives 100,000, then at = 0 ends the loop and no comma
    // leads. The index is signed because a count of one or two digits starts below zero: 42 starts
    // at -1. The count must not be negative, since its sign would be grouped as a digit.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return digits;
}

}  // namespace

std::string quoted(const QString& path)
{
    return "'" + notes_base::message_bytes(path).toStdString() + "'";
}

std::string not_readable(const QString& path, std::string_view why)
{
    return quoted(path) + " is not a readable PowerPoint (.pptx) file (" + std::string(why) + ").";
}

std::string too_many_slides(const QString& path)
{
    const std::string limit = grouped(MAX_SLIDES);
    return quoted(path) + " lists more than " + limit + " slides; decks up to " + limit + " slides are read";
}

std::string too_much_text(const QString& path)
{
    // The limit is kept in bytes and shown in whole MB: 67,108,864 gives 64. A limit that is not a
    // multiple of 1024 * 1024 would be shown rounded down.
    const std::string limit = grouped(MAX_TEXT_BYTES / (1024 * 1024)) + " MB";
    return quoted(path) + " holds more than " + limit + " of titles and notes; decks with up to " + limit +
           " of text are read";
}

std::string unreadable_message(const QString& path, ZipError::Reason reason)
{
    switch (reason) {
    case ZipError::Reason::Empty:
        return not_readable(path, "the file is empty");
    case ZipError::Reason::NotZip:
        return not_readable(path, "it is not a ZIP package");
    case ZipError::Reason::Damaged:
        break;
    case ZipError::Reason::Changed:
        return not_readable(path, "damaged or truncated ZIP package: it changed while it was read");
    case ZipError::Reason::TooLarge:
        return not_readable(path, directory_too_large());
    }
    return not_readable(path, "damaged or truncated ZIP package");
}

void throw_unreadable(const QString& path, ZipError::Reason reason)
{
    // Message and detail both take their text from directory_too_large, so the limit they state
    // cannot differ.
    throw DeckReadError(reason, path, unreadable_message(path, reason),
                        reason == ZipError::Reason::TooLarge ? directory_too_large() : std::string());
}

FileKind kind_of_compound_file(ReadOnlyFile& file, std::string_view head)
{
    const std::optional<QStringList> names = compound_file_names(file, head);
    if (!names) {
        return FileKind::Unknown;
    }
    // Stream names compare without regard to letter case.
    const auto has = [&names](const char* name) { return names->contains(QLatin1String(name), Qt::CaseInsensitive); };
    // Both streams are required; a file with just one of them goes on to the checks below.
    if (has("EncryptedPackage") && has("EncryptionInfo")) {
        return FileKind::EncryptedPackage;
    }
    if (has("PowerPoint Document")) {
        return FileKind::OldPowerPoint;
    }
    // Reached by every compound file whose names could be listed but match nothing above, even
    // when the list is empty.
    return FileKind::OldOffice;
}

bool is_pdf(std::string_view head)
{
    // A text file that quotes this marker near its start passes this test and is_plain_text too,
    // so the order in which a caller asks decides the kind.
    return head.find("%PDF-") != std::string_view::npos;
}

bool is_plain_text(std::string_view head)
{
    // A byte-order mark settles it alone. UTF-16 stores "A" as 0x41 and 0x00, and that NUL would
    // fail the byte test below.
    if (head.starts_with("\xff\xfe") || head.starts_with("\xfe\xff")) {
        return true;
    }
    // Every binary format's first KiB holds NUL or other control bytes; text
    // holds none but tabs, line and page breaks and escape, in any 8-bit
    // encoding (UTF-8, Latin-1, Windows-1252).
    return !head.empty() && std::none_of(head.cbegin(), head.cend(), [](char c) {
        // Plain char may be signed: without the cast a Latin-1 0xe9 would be negative, fall below
        // 0x20 and count as a control byte.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && !(byte >= 0x09 && byte <= 0x0d) && byte != 0x1b) || byte == 0x7f;
    });
}

// A PartTooLargeError from reading the mimetype entry passes through, so a caller must expect an
// exception as well as a kind.
FileKind kind_of_package(OpcPackage& package, std::string_view main_part, std::string_view main_root)
{
    if (const FileKind odf = kind_of_mimetype(mimetype_of(package)); odf != FileKind::Unknown) {
        return odf;
    }
    if (package.exists("Index/Document.iwa")) {
        return FileKind::Keynote;
    }
    // The entry is looked for only when there is no main part. A package with a main part is
    // judged by that part, not by some other entry it happens to hold.
    if (main_root == "document" || main_part.starts_with("word/") ||
        (main_part.empty() && package.exists("word/document.xml"))) {
        return FileKind::Word;
    }
    if (main_root == "workbook" || main_part.starts_with("xl/") ||
        (main_part.empty() && package.exists("xl/workbook.xml"))) {
        return FileKind::Excel;
    }
    return FileKind::Unknown;
}

std::string refusal_message(const QString& path, FileKind kind)
{
    // not_readable puts this text in brackets and adds the full stop, so the texts passed here end
    // without one.
    const auto it_is = [&path](const std::string& what) { return not_readable(path, "it is " + what); };
    switch (kind) {
    case FileKind::Unknown:
        return {};
    case FileKind::EncryptedPackage:
        return quoted(path) + " is password-protected: open it in PowerPoint, remove the password "
                              "(File > Info > Protect Presentation), save, and try again.";
    case FileKind::OldPowerPoint:
        return quoted(path) + " is in the old PowerPoint .ppt format: open it in PowerPoint or "
                              "LibreOffice Impress and save it as .pptx.";
    case FileKind::Pdf:
        return it_is("a PDF document; speaker notes can only be read from the .pptx it was made from");
    case FileKind::OpenDocumentPresentation:
        return it_is("an OpenDocument presentation: open it in LibreOffice Impress and save it as PowerPoint .pptx");
    case FileKind::Keynote:
        return it_is("a Keynote presentation: in Keynote choose File > Export To > PowerPoint");
    // Each kind that leaves the switch here needs a row in OTHER_FILES, because the lookup after
    // the table relies on finding one. A new kind needs either its own return or both a label here
    // and a row there.
    case FileKind::OldOffice:
    case FileKind::OpenDocumentText:
    case FileKind::OpenDocumentSpreadsheet:
    case FileKind::OpenDocumentOther:
    case FileKind::Word:
    case FileKind::Excel:
        break;
    case FileKind::PlainText:
        // Saved notes, a script or a list picked by mistake: "not a ZIP
        // package" would mean nothing to whoever picked it.
        return quoted(path) + " cannot be read: it is not a PowerPoint deck (.pptx): " +
               notes_base::message_bytes(QFileInfo(path).fileName()).toStdString() + " holds plain text";
    }
    // Files of other kinds than presentations: naming the kind is advice enough.
    constexpr std::pair<FileKind, const char*> OTHER_FILES[] = {
        {FileKind::OldOffice, "an older Office file, such as a .doc or .xls"},
        {FileKind::OpenDocumentText, "an OpenDocument text document"},
        {FileKind::OpenDocumentSpreadsheet, "an OpenDocument spreadsheet"},
        {FileKind::OpenDocumentOther, "an OpenDocument file"},
        {FileKind::Word, "a Word document"},
        {FileKind::Excel, "an Excel workbook"},
    };
    const auto other = std::find_if(std::begin(OTHER_FILES), std::end(OTHER_FILES),
                                    [kind](const auto& entry) { return entry.first == kind; });
    return it_is(std::string(other->second) + ", not a presentation: choose the deck's .pptx file instead");
}

void throw_if_recognised(const QString& path, FileKind kind)
{
    if (kind != FileKind::Unknown) {
        throw DeckReadError(kind, path, refusal_message(path, kind));
    }
}

}  // namespace notes_extract
