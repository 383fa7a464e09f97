// SPDX-License-Identifier: MIT
#pragma once
// Builds small .pptx packages for the tests from a few lines of XML, so each
// test shows the slide markup it depends on.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace test_decks {

// One ZIP entry: its name inside the package and its bytes.
using Entry = std::pair<QString, QByteArray>;

// Writes a ZIP file holding the entries in order (deflated); throws on failure.
void write_zip(const QString& path, const QList<Entry>& entries);

// One slide: the XML inside its <p:spTree>, optionally the XML inside the
// <p:spTree> of its notes slide (no value: the slide has no notes slide), and
// attributes of its <p:sld> root (show="0" hides it).
struct SlideSpec {
    QString shapes;
    std::optional<QString> notes_shapes;
    QString slide_attributes = {};
    // <Relationship> elements of its notes slide (a link's target, say).
    QString notes_relationships = {};
};

// The entries of a complete deck: content types, package and part
// relationships, presentation part, slides and notes slides. Slide k lives in
// ppt/slides/slide{k}.xml and its notes in ppt/notesSlides/notesSlide{k}.xml.
// With notes_master, the XML inside a <p:notesMaster> root (its cSld and
// notesStyle), the deck has a notes master that the presentation lists.
QList<Entry> deck_entries(const QList<SlideSpec>& slides, const QString& notes_master = {});

// deck_entries written as a ZIP file at path.
void write_deck(const QString& path, const QList<SlideSpec>& slides, const QString& notes_master = {});

// write_deck with the stored checksum of each named entry spoiled, as a bad
// download or a failing disk leaves a part: it inflates, but fails its check.
void write_damaged_deck(const QString& path, const QList<SlideSpec>& slides, const QStringList& damaged);

// XML escaping of text for element content; control characters become
// character references.
QString xml_escape(const QString& text);

// <a:p> elements, one per line of text (split at line feeds), one run each.
QString paragraphs(const QString& text);

// A title placeholder shape holding text (type "title" unless another is given).
QString title_shape(const QString& text, const QString& type = QStringLiteral("title"));

// A non-placeholder text box holding text.
QString text_box(const QString& text);

// A shape without text body (a picture placeholder, say).
QString shape_without_text();

// A rectangle without text filling the whole 4:3 slide with one colour,
// given as "RRGGBB": what LibreOffice draws of it tells the slide apart.
QString filled_slide(const QString& rgb);

// A group holding the given shapes.
QString group_shape(const QString& shapes);

// A table whose rows hold the given cell texts.
QString table_shape(const QList<QStringList>& rows);

// A picture whose description (its alternative text) is text; it has no
// image, so it draws as nothing.
QString picture_shape(const QString& description);

// The notes page's body placeholder holding text.
QString notes_body(const QString& text);

// An <a:r> run of text (escaped), its properties' attributes (b="1") and
// children (<a:hlinkClick r:id="rId5"/>) given as XML.
QString text_run(const QString& text, const QString& attributes = {}, const QString& children = {});

// An <a:p> of the given runs, with its <a:pPr> given as XML (empty: none).
QString text_paragraph(const QString& runs, const QString& properties = {});

// The notes page's body placeholder holding the given <a:p> elements, with
// the given children of its list style (<a:lvl1pPr>, ...).
QString notes_body_paragraphs(const QString& paragraphs, const QString& list_style = {});

// An external relationship of a notes slide: a link's target.
QString link_relationship(const QString& id, const QString& target);

// A slide with a title placeholder and a notes page with that notes text.
SlideSpec slide(const QString& title, const QString& notes);

}  // namespace test_decks
