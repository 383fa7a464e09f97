#include "docx_document.h"

#include "save_file.h"
#include "zip_writer.h"

#include <QtMath>

namespace notes_write::docx {

namespace {

const QString XML_DECLARATION = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
const QString W_NS = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString REL_NS = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
const QString OFFICE_REL = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// One UTF-16 unit that is not half of a surrogate pair: may it appear in XML 1.0?
bool is_xml_char(char16_t u)
{
    if (u < 0x20) {
        return u == 0x09 || u == 0x0A || u == 0x0D;
    }
    return !QChar::isSurrogate(u) && u != 0xFFFE && u != 0xFFFF;
}

// Appends text escaped for element content or for a double-quoted attribute.
// Code points that XML 1.0 forbids are left out rather than written as
// character references, which are just as forbidden and make readers refuse
// the whole file.
void append_escaped(QString& out, QStringView text, bool in_attribute)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            out += text[i];
            out += text[++i];
            continue;
        }
        if (!is_xml_char(u)) {
            continue;
        }
        switch (u) {
        case u'&': out += u"&amp;"; break;
        case u'<': out += u"&lt;"; break;
        case u'>': out += u"&gt;"; break;
        case u'"': out += in_attribute ? u"&quot;" : u"\""; break;
        // Attribute values have their white space normalised by every parser.
        case u'\t': out += in_attribute ? u"&#9;" : u"\t"; break;
        case u'\n': out += in_attribute ? u"&#10;" : u"\n"; break;
        // A bare CR would be read back as a line feed.
        case u'\r': out += u"&#13;"; break;
        default: out += QChar(u);
        }
    }
}

QString attr(const QString& value)
{
    QString out;
    append_escaped(out, value, true);
    return out;
}

// A run's text as w:t pieces; a tab becomes w:tab, a line feed, a carriage
// return or a CR LF pair one w:br, so the line break shows in every reader.
void append_run_text(QString& out, QStringView text)
{
    qsizetype start = 0;
    auto flush = [&](qsizetype end) {
        if (end <= start) {
            return;
        }
        const qsizetype mark = out.size();
        out += u"<w:t xml:space=\"preserve\">";
        const qsizetype body = out.size();
        append_escaped(out, text.mid(start, end - start), false);
        if (out.size() == body) {
            out.truncate(mark);  // nothing but left-out code points
        } else {
            out += u"</w:t>";
        }
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u == u'\t') {
            flush(i);
            out += u"<w:tab/>";
            start = i + 1;
        } else if (u == u'\n' || u == u'\r') {
            flush(i);
            out += u"<w:br/>";
            if (u == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    flush(n);
}

// w:rPr children in the order the schema's sequence gives them.
void append_run_properties(QString& out, const RunFormat& format, const QString& font_name = {})
{
    if (!format.bold && !format.italic && !format.size_pt && font_name.isEmpty()) {
        return;
    }
    out += u"<w:rPr>";
    if (!font_name.isEmpty()) {
        const QString f = attr(font_name);
        out += QStringLiteral("<w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:eastAsia=\"%1\" w:cs=\"%1\"/>").arg(f);
    }
    if (format.bold) {
        out += u"<w:b/>";
    }
    if (format.italic) {
        out += u"<w:i/>";
    }
    if (format.size_pt) {
        out += QStringLiteral("<w:sz w:val=\"%1\"/>").arg(*format.size_pt * 2);
    }
    out += u"</w:rPr>";
}

void append_paragraph_properties(QString& out, const ParagraphFormat& format)
{
    if (!format.space_before_pt && !format.space_after_pt && !format.line_spacing) {
        return;
    }
    out += u"<w:pPr><w:spacing";
    if (format.space_before_pt) {
        out += QStringLiteral(" w:before=\"%1\"").arg(*format.space_before_pt * 20);
    }
    if (format.space_after_pt) {
        out += QStringLiteral(" w:after=\"%1\"").arg(*format.space_after_pt * 20);
    }
    if (format.line_spacing) {
        out += QStringLiteral(" w:line=\"%1\" w:lineRule=\"auto\"").arg(qRound(*format.line_spacing * 240));
    }
    out += u"/></w:pPr>";
}

QByteArray document_xml(const std::deque<Paragraph>& body)
{
    QString out = XML_DECLARATION;
    out += QStringLiteral("<w:document xmlns:w=\"%1\"><w:body>").arg(W_NS);
    for (const Paragraph& p : body) {
        out += u"<w:p>";
        append_paragraph_properties(out, p.format);
        for (const Run& r : p.runs) {
            out += u"<w:r>";
            append_run_properties(out, r.format);
            append_run_text(out, r.text);
            out += u"</w:r>";
        }
        out += u"</w:p>";
    }
    // US Letter with one-inch margins.
    out += u"<w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/>"
           u"<w:pgMar w:top=\"1440\" w:right=\"1440\" w:bottom=\"1440\" w:left=\"1440\""
           u" w:header=\"720\" w:footer=\"720\" w:gutter=\"0\"/></w:sectPr>";
    out += u"</w:body></w:document>";
    return out.toUtf8();
}

QByteArray styles_xml(const NormalStyle& normal)
{
    QString out = XML_DECLARATION;
    out += QStringLiteral("<w:styles xmlns:w=\"%1\">").arg(W_NS);
    out += u"<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:name w:val=\"Normal\"/><w:qFormat/>";
    append_paragraph_properties(out, normal.paragraph);
    append_run_properties(out, normal.run, normal.font_name);
    out += u"</w:style></w:styles>";
    return out.toUtf8();
}

QByteArray settings_xml()
{
    // Without a compatibility mode Word opens the file in "Compatibility Mode".
    return (XML_DECLARATION
            + QStringLiteral("<w:settings xmlns:w=\"%1\"><w:defaultTabStop w:val=\"720\"/><w:compat>"
                             "<w:compatSetting w:name=\"compatibilityMode\" "
                             "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"15\"/>"
                             "</w:compat></w:settings>")
                  .arg(W_NS))
        .toUtf8();
}

QByteArray content_types_xml()
{
    const QString ct = QStringLiteral("application/vnd.openxmlformats-");
    QString out = XML_DECLARATION;
    out += u"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">";
    out += QStringLiteral("<Default Extension=\"rels\" ContentType=\"%1package.relationships+xml\"/>").arg(ct);
    out += u"<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
    const std::pair<const char16_t*, const char16_t*> overrides[] = {
        {u"/word/document.xml", u"officedocument.wordprocessingml.document.main+xml"},
        {u"/word/styles.xml", u"officedocument.wordprocessingml.styles+xml"},
        {u"/word/settings.xml", u"officedocument.wordprocessingml.settings+xml"},
        {u"/docProps/core.xml", u"package.core-properties+xml"},
        {u"/docProps/app.xml", u"officedocument.extended-properties+xml"},
    };
    for (const auto& [part, type] : overrides) {
        out += QStringLiteral("<Override PartName=\"%1\" ContentType=\"%2%3\"/>")
                   .arg(QStringView(part), ct, QStringView(type));
    }
    out += u"</Types>";
    return out.toUtf8();
}

QByteArray relationships_xml(const QList<std::pair<QString, QString>>& type_and_target)
{
    QString out = XML_DECLARATION;
    out += QStringLiteral("<Relationships xmlns=\"%1\">").arg(REL_NS);
    int id = 1;
    for (const auto& [type, target] : type_and_target) {
        out += QStringLiteral("<Relationship Id=\"rId%1\" Type=\"%2\" Target=\"%3\"/>").arg(id++).arg(type, target);
    }
    out += u"</Relationships>";
    return out.toUtf8();
}

QByteArray core_xml()
{
    // No dates: they would make two exports of the same notes differ.
    return (XML_DECLARATION
            + QStringLiteral("<cp:coreProperties "
                             "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
                             "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
                             "xmlns:dcterms=\"http://purl.org/dc/terms/\" "
                             "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                             "<cp:revision>1</cp:revision></cp:coreProperties>"))
        .toUtf8();
}

QByteArray app_xml()
{
    return (XML_DECLARATION
            + QStringLiteral("<Properties "
                             "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
                             "<Application>Podiary Notes Export</Application></Properties>"))
        .toUtf8();
}

}  // namespace

Run& Paragraph::add_run(const QString& text)
{
    runs.append(Run{text, {}});
    return runs.last();
}

Paragraph& Document::add_paragraph()
{
    return body_.emplace_back();
}

Paragraph& Document::add_paragraph(const QString& text)
{
    Paragraph& p = add_paragraph();
    p.add_run(text);
    return p;
}

QByteArray Document::to_package() const
{
    ZipWriter zip;
    zip.add(QStringLiteral("[Content_Types].xml"), content_types_xml());
    zip.add(QStringLiteral("_rels/.rels"),
            relationships_xml({
                {OFFICE_REL + QStringLiteral("officeDocument"), QStringLiteral("word/document.xml")},
                {QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties"),
                 QStringLiteral("docProps/core.xml")},
                {OFFICE_REL + QStringLiteral("extended-properties"), QStringLiteral("docProps/app.xml")},
            }));
    zip.add(QStringLiteral("word/document.xml"), document_xml(body_));
    zip.add(QStringLiteral("word/_rels/document.xml.rels"),
            relationships_xml({
                {OFFICE_REL + QStringLiteral("styles"), QStringLiteral("styles.xml")},
                {OFFICE_REL + QStringLiteral("settings"), QStringLiteral("settings.xml")},
            }));
    zip.add(QStringLiteral("word/styles.xml"), styles_xml(normal_));
    zip.add(QStringLiteral("word/settings.xml"), settings_xml());
    zip.add(QStringLiteral("docProps/core.xml"), core_xml());
    zip.add(QStringLiteral("docProps/app.xml"), app_xml());
    return zip.finish();
}

void Document::save(const QString& path) const
{
    save_file(path, to_package());
}

}  // namespace notes_write::docx
