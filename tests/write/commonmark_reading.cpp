// SPDX-License-Identifier: MIT
#include "commonmark_reading.h"

#include "run_program.h"

#include <pugixml.hpp>

namespace {

// A CommonMark document as cmark reads it, one line per leaf block: the
// blocks it stands in ("ul/li/p"), then its inline content with emphasis as
// ⟨b⟩...⟨/b⟩ and ⟨i⟩...⟨/i⟩, a link as ⟨a address⟩...⟨/a⟩, a hard line break
// as ⏎ and a soft one as ␣; anything else cmark finds shows by its name.
class CommonMarkReading {
public:
    // The whole reading happens during construction: blocks descends through the containers and
    // calls inlines for each paragraph or heading.
    explicit CommonMarkReading(const pugi::xml_node& document) { blocks(document, QString()); }
    QStringList lines;

private:
    // path grows by one step per container and is passed down by reference to a new string, so
    // siblings do not see each other's steps. A paragraph "x" in an ordered list starting at 3
    // gives "ol3/li/p: x".
    void blocks(const pugi::xml_node& parent, const QString& path)
    {
        for (const pugi::xml_node& node : parent.children()) {
            // The view makes == compare characters; on the plain pointers it would compare
            // addresses.
            const QByteArrayView name = node.name();
            if (name == "paragraph" || name == "heading") {
                const QString kind = name == "paragraph" ? QStringLiteral("p")
                                                         : u'h' + QString::fromUtf8(node.attribute("level").value());
                QString text;
                inlines(node, text);
                lines << path + kind + QStringLiteral(": ") + text;
            } else if (name == "list") {
                const bool ordered = QByteArrayView(node.attribute("type").value()) == "ordered";
                blocks(node, path + (ordered ? QStringLiteral("ol") + QString::fromUtf8(node.attribute("start").value())
                                             : QStringLiteral("ul"))
                                 + u'/');
            } else if (name == "item") {
                blocks(node, path + QStringLiteral("li/"));
            } else if (name == "thematic_break") {
                lines << path + QStringLiteral("hr");
            } else {
                // Other blocks, a code block for instance, leave only their name, so an unexpected
                // one still shows when lines are compared.
                lines << path + QString::fromUtf8(node.name());
            }
        }
    }

    // Appends to out instead of returning a string, so nested markup lands in its place: strong
    // text "a " with an emphasised "b" inside reads ⟨b⟩a ⟨i⟩b⟨/i⟩⟨/b⟩.
    void inlines(const pugi::xml_node& parent, QString& out)
    {
        for (const pugi::xml_node& node : parent.children()) {
            const QByteArrayView name = node.name();
            if (name == "text") {
                // May be a single space, as between two emphasised words; read_commonmark's parse
                // flags keep such a node.
                out += QString::fromUtf8(node.text().get());
            } else if (name == "strong" || name == "emph") {
                const QString tag = name == "strong" ? QStringLiteral("b") : QStringLiteral("i");
                out += u'⟨' + tag + u'⟩';
                inlines(node, out);
                out += QStringLiteral("⟨/") + tag + u'⟩';
            } else if (name == "link") {
                out += QStringLiteral("⟨a ") + QString::fromUtf8(node.attribute("destination").value()) + u'⟩';
                inlines(node, out);
                out += QStringLiteral("⟨/a⟩");
            } else if (name == "linebreak") {
                out += u'⏎';
            } else if (name == "softbreak") {
                out += u'␣';
            } else {
                // The content of such a node is left out: a code span shows as ⟨code⟩ alone.
                out += u'⟨' + QString::fromUtf8(node.name()) + u'⟩';
            }
        }
    }
};

}  // namespace

std::optional<QStringList> read_commonmark(const QString& cmark, const QString& path)
{
    const test_support::Run run = test_support::run_program(cmark, {QStringLiteral("--to"), QStringLiteral("xml"), path}, {});
    pugi::xml_document doc;
    // A text of blanks alone is text too.
    if (!run.finished || run.status != 0
        || !doc.load_buffer(run.out.constData(), static_cast<size_t>(run.out.size()),
                            pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        // No value means that cmark failed or its output could not be parsed; an empty document
        // gives an empty list instead.
        return std::nullopt;
    }
    // Starts below the root element, so paths do not begin with its name.
    return CommonMarkReading(doc.document_element()).lines;
}
