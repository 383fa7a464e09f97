// SPDX-License-Identifier: MIT
#include "docx_body.h"

// Turns WordprocessingML into short strings that can be compared as text. body_paragraphs parses
// the XML and passes each w:p to render_paragraph, which has render_content walk the children in
// document order. Settings go through properties and property_text, which call each other, so
// nested settings come out at any depth.
QString local_name(const char* name)
{
    const QString n = QString::fromUtf8(name);
    return n.mid(n.indexOf(u':') + 1);
}

QString property_text(const pugi::xml_node& element)
{
    if (!element) {
        return QString();
    }
    QString item = local_name(element.name());
    for (const pugi::xml_attribute& a : element.attributes()) {
        const QString attribute = local_name(a.name());
        // w:val adds no name of its own: w:sz with w:val 32 gives "sz=32", while w:spacing with
        // w:before 360 gives "spacing before=360".
        item += (attribute == u"val" ? QString() : u' ' + attribute) + u'=' + QString::fromUtf8(a.value());
    }
    if (element.first_child().type() == pugi::node_element) {
        item += u'(' + properties(element) + u')';
    }
    return item;
}

QString properties(const pugi::xml_node& pr)
{
    QStringList items;
    for (const pugi::xml_node& child : pr.children()) {
        items << property_text(child);
    }
    return items.join(u' ');
}

namespace {

void render_content(const pugi::xml_node& p, QString& out)
{
    for (const pugi::xml_node& child : p.children()) {
        const QString name = local_name(child.name());
        if (name == u"hyperlink") {
            out += QStringLiteral(" <hyperlink");
            for (const pugi::xml_attribute& a : child.attributes()) {
                out += u' ' + local_name(a.name()) + u'=' + QString::fromUtf8(a.value());
            }
            out += u'>';
            render_content(child, out);
            out += QStringLiteral(" </hyperlink>");
        } else if (name == u"pPr") {
            out += u'{' + properties(child) + u'}';
        } else if (name == u"r") {
            // A run without w:rPr yields a null node and so an empty pair of brackets, "()".
            out += QStringLiteral(" (") + properties(child.child("w:rPr")) + QStringLiteral(")'");
            for (const pugi::xml_node& c : child.children()) {
                const QString content = local_name(c.name());
                if (content == u"t") {
                    out += QString::fromUtf8(c.text().get());
                } else if (content == u"tab") {
                    out += u'\t';
                } else if (content == u"br") {
                    out += u'\n';
                } else if (content != u"rPr") {
                    // Content with no text form shows as its name, so a drawing in a run still
                    // makes a comparison differ.
                    out += u'<' + content + u'>';
                }
            }
            out += u'\'';
        } else {
            out += u'<' + name + u'>';
        }
    }
}

}  // namespace

QString render_paragraph(const pugi::xml_node& p)
{
    QString out;
    render_content(p, out);
    // Each run starts with a space, which has to go when no settings precede the first one. The
    // closing quote keeps spaces at the end of a run's text.
    return out.trimmed();
}

std::optional<QStringList> body_paragraphs(const QByteArray& document_xml)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(document_xml.constData(), static_cast<size_t>(document_xml.size()))) {
        return std::nullopt;
    }
    QStringList paragraphs;
    // A missing w:document or w:body gives a null node, hence an empty list rather than no value.
    const pugi::xml_node body = doc.child("w:document").child("w:body");
    for (const pugi::xml_node& child : body.children()) {
        if (QByteArrayView(child.name()) == "w:p") {
            paragraphs << render_paragraph(child);
        } else if (QByteArrayView(child.name()) != "w:sectPr" || child.next_sibling()) {
            // A w:sectPr lands here too when a sibling follows it.
            paragraphs << u'<' + QString::fromUtf8(child.name()) + u'>';
        }
    }
    return paragraphs;
}

