// SPDX-License-Identifier: MIT
#pragma once
// Why a deck could not be read, as data: what went wrong, the file, a detail.
// what() is the reader's own English sentence, which the command-line
// programs print; the window words the same data in its language.

#include "zip_package.h"

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace notes_extract {

// The kinds of file that are refused with their own advice.
enum class FileKind {
    Unknown,                   // none of the kinds below, or too damaged to tell
    EncryptedPackage,          // an Office package locked with a password
    OldPowerPoint,             // a binary .ppt presentation
    OldOffice,                 // another OLE compound file (.doc, .xls, ...)
    Pdf,
    OpenDocumentPresentation,  // .odp
    OpenDocumentText,          // .odt
    OpenDocumentSpreadsheet,   // .ods
    OpenDocumentOther,         // drawing, formula, chart, ...
    Keynote,
    Word,
    Excel,
    PlainText,                 // text (UTF-8 or UTF-16), such as notes saved as .txt
};

// A deck lists at most this many slides; a longer list is refused before
// its records take memory.
inline constexpr std::int64_t MAX_SLIDES = 100'000;
// The titles and notes of a deck together hold at most this many bytes of
// text (UTF-8, as read); a deck past it is refused as soon as it is passed.
inline constexpr std::int64_t MAX_TEXT_BYTES = 64ll * 1024 * 1024;

class ReadError : public std::runtime_error {
public:
    enum class Kind {
        NotFound,       // no regular file at path (missing, a folder, a dangling link)
        CannotOpen,     // the system would not open it; detail: its reason
        Recognised,     // a file of another kind: file_kind()
        LockedOrOld,    // an OLE compound file of no kind told apart
        Zip,            // no ZIP package that can be read: zip_reason()
        NotReadable,    // a package, but no deck; detail: why, in English
        PartUnreadable, // a part the whole deck needs is damaged; detail: which and why
        TooManySlides,  // the slide list is longer than MAX_SLIDES
        TooMuchText,    // titles and notes hold more than MAX_TEXT_BYTES
    };

    ReadError(Kind kind, const QString& path, const std::string& message, std::string detail = {})
        : std::runtime_error(message), kind_(kind), path_(path), detail_(std::move(detail))
    {
    }
    ReadError(FileKind file_kind, const QString& path, const std::string& message)
        : ReadError(Kind::Recognised, path, message)
    {
        file_kind_ = file_kind;
    }
    ReadError(ZipError::Reason reason, const QString& path, const std::string& message, std::string detail = {})
        : ReadError(Kind::Zip, path, message, std::move(detail))
    {
        zip_reason_ = reason;
    }

    Kind kind() const { return kind_; }
    // The deck as the reader was given it (NotFound: resolved to an absolute path).
    const QString& path() const { return path_; }
    // Technical detail in English; empty where the kind says it all.
    const std::string& detail() const { return detail_; }
    FileKind file_kind() const { return file_kind_; }
    ZipError::Reason zip_reason() const { return zip_reason_; }

private:
    Kind kind_;
    QString path_;
    std::string detail_;
    FileKind file_kind_ = FileKind::Unknown;
    ZipError::Reason zip_reason_ = ZipError::Reason::Damaged;
};

// The deck path names no regular file (missing, a directory, a dangling link).
class DeckNotFoundError : public ReadError {
public:
    using ReadError::ReadError;
};

// The file exists but cannot be read as a presentation package: not a ZIP, a
// damaged or truncated one, an encrypted or old binary deck, a part too large,
// a deck past the reader's limits.
class DeckReadError : public ReadError {
public:
    using ReadError::ReadError;
};

}  // namespace notes_extract
