// SPDX-License-Identifier: MIT
#pragma once
// Naming what a file that is no .pptx deck really is, so that refusing it can
// tell the user what to do: a locked or old PowerPoint file, another Office
// document, an OpenDocument or Keynote file, a PDF.

#include <QString>

#include <string>
#include <string_view>

namespace notes_extract {

class OpcPackage;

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
};

// The kind of the file at path judged by its first bytes and, for an OLE
// compound file, by the names of the streams at its top level. Unknown when
// the file cannot be read or its OLE directory cannot be followed.
FileKind kind_of_file(const QString& path);

// The kind of a ZIP package that holds no presentation, judged by its entries
// and, when it has one, its main part: the part's name and the local name of
// its document element (both empty when it has no main part).
FileKind kind_of_package(OpcPackage& package, std::string_view main_part, std::string_view main_root);

// The message for a file of that kind at path: it names the kind and one step
// that works. Empty for Unknown.
std::string refusal_message(const QString& path, FileKind kind);

// Throws PackageError with refusal_message when kind is not Unknown.
void throw_if_recognised(const QString& path, FileKind kind);

}  // namespace notes_extract
