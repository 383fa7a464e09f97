// SPDX-License-Identifier: MIT
#pragma once
// A produced document's body as text, for comparing paragraphs and their
// settings in the writer tests.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <optional>

// The local part of a qualified name: "w:b" gives "b".
QString local_name(const char* name);

// One property element with its attributes, w:val written as "=value":
// "b", "sz=32", "spacing before=360 after=120"; empty for no element.
QString property_text(const pugi::xml_node& element);

// The property elements of pr in document order: "b sz=32". A child out of
// the schema's order shows as a mismatch.
QString properties(const pugi::xml_node& pr);

// One body paragraph as text: "{paragraph settings}" when it has any, then
// each run as "(run settings)'text'", tab marks as \t and breaks as \n; a
// hyperlink's runs between "<hyperlink id=...>" and "</hyperlink>". A
// setting with settings inside shows them in brackets: "numPr(ilvl=0 numId=1)".
QString render_paragraph(const pugi::xml_node& p);

// The body of word/document.xml, one rendered paragraph per entry; a final
// section-properties element is left out, anything else shows up. No value
// when the XML is not well-formed.
std::optional<QStringList> body_paragraphs(const QByteArray& document_xml);

// The Word writer's paragraphs as render_paragraph shows them.

// A header keeps with its rule and is an outline entry; a right-to-left title
// makes it a right-to-left paragraph whose run also sets the complex-script
// bold and size.
inline QString header(const QString& text, int size_pt = 16)
{
    return QStringLiteral("{keepNext keepLines spacing before=360 after=120 outlineLvl=0} (b sz=%1)'").arg(size_pt * 2)
        + text + u'\'';
}
inline QString rtl_header(const QString& text)
{
    return QStringLiteral(
               "{keepNext keepLines bidi spacing before=360 after=120 outlineLvl=0} (b bCs sz=32 szCs=32 rtl)'")
        + text + u'\'';
}
inline const QString SEPARATOR = QStringLiteral("{keepNext spacing after=240} (sz=20)'") + QString(50, QChar(0x2500))
    + u'\'';
// A notes paragraph never breaks across pages.
inline QString note(const QString& text)
{
    return QStringLiteral("{keepLines spacing line=360 lineRule=auto} ()'") + text + u'\'';
}
inline QString rtl_note(const QString& text)
{
    return QStringLiteral("{keepLines bidi spacing line=360 lineRule=auto} (rtl)'") + text + u'\'';
}
inline const QString NO_NOTES = QStringLiteral("(i)'[No notes]'");
inline const QString SPACER = QStringLiteral("{spacing after=120}");
inline const QString SPACER_KEPT = QStringLiteral("{keepNext spacing after=120}");  // after a rule with no notes below it
