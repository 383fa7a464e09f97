#include "notes_extract.h"

#include "deck.h"
#include "notes_write.h"
#include "text.h"

#include <QFileInfo>

#include <filesystem>

namespace notes_extract {

namespace {

// Absolute, symbolic links resolved, dot segments removed; a path that does
// not exist is resolved as far as it goes.
QString resolve_path(const QString& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p = path.isEmpty() ? fs::current_path(ec) : fs::path(path.toStdU16String());
    p = fs::absolute(p, ec);
    fs::path resolved = fs::weakly_canonical(p, ec);
    if (ec) {
        resolved = p.lexically_normal();
    }
    // weakly_canonical stops at a link whose target is missing; follow it, so
    // the message names the file the user would have to restore.
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(resolved, ec)); ++hops) {
        const fs::path target = fs::read_symlink(resolved, ec);
        if (ec) {
            break;
        }
        const fs::path next = target.is_absolute() ? target : resolved.parent_path() / target;
        resolved = fs::weakly_canonical(next, ec);
        if (ec) {
            resolved = next.lexically_normal();
        }
    }
    QString out = QString::fromStdU16String(resolved.u16string());
    while (out.size() > 1 && (out.endsWith(u'/') || out.endsWith(u'\\')) && !out.endsWith(u":\\")) {
        out.chop(1);
    }
    return out;
}

void route(const LogCallback& log_callback, const QString& line)
{
    if (log_callback) {
        log_callback(line);
    } else {
        log(line);
    }
}

[[noreturn]] void rethrow_as_read_error(const std::exception& e)
{
    throw DeckReadError(e.what());
}

}  // namespace

// Best-effort title: the title placeholder's text, else the first text shape
// shorter than 100 code points. Trimmed, not sanitised.
QString _get_slide_title(SlidePart& slide)
{
    try {
        if (auto title = slide.placeholder({"title", "ctrTitle"}); title && title->has_text_frame()) {
            QString text = trimmed(title->text());
            if (!text.isEmpty()) {
                return text;
            }
        }
    } catch (const PartTooLargeError&) {
        throw;
    } catch (const std::exception&) {
        // Stage one failed; the scan below decides.
    }
    try {
        for (const Shape& shape : slide.shapes()) {
            if (!shape.has_text_frame()) {
                continue;
            }
            QString text = trimmed(shape.text());
            if (!text.isEmpty() && code_point_count(text) < 100) {
                return text;
            }
        }
    } catch (const PartTooLargeError&) {
        throw;
    } catch (const std::exception&) {
    }
    return {};
}

// The notes page's body placeholder text, trimmed; empty when there is none.
QString _get_slide_notes(SlidePart& slide, OpcPackage& package)
{
    try {
        const std::optional<std::string> notes_part = slide.notes_slide_part();
        if (!notes_part) {
            return {};
        }
        SlidePart notes(package, *notes_part);
        const Shape* body = notes.placeholder({"body"});
        if (!body || !body->has_text_frame()) {
            return {};
        }
        return trimmed(body->text());
    } catch (const PartTooLargeError&) {
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

NotesList extract_notes(const QString& pptx_path, const LogCallback& log_callback,
                        const WarningCallback& /*warning_callback*/)
{
    const QString path = resolve_path(pptx_path);
    if (!QFileInfo(path).isFile()) {
        throw DeckNotFoundError("PowerPoint file not found: " + path.toStdString());
    }
    try {
        Deck deck(path);
        const std::vector<std::string_view>& parts = deck.slide_parts();
        const auto slide_count = static_cast<qsizetype>(parts.size());
        route(log_callback, QStringLiteral("Extracting notes from %1 slides...").arg(slide_count));

        // A slide part listed more than once is read once: reads holds the
        // result of each distinct part, by_part finds it by name.
        struct Read {
            QString title;
            QString notes;
            qsizetype notes_length = 0;  // code points of notes
        };
        std::vector<Read> reads;
        std::vector<std::string_view> read_parts;
        NameTable by_part;
        const auto part_of = [&read_parts](std::uint32_t i) { return read_parts[i]; };
        if (slide_count > 1) {
            reads.reserve(parts.size());
            read_parts.reserve(parts.size());
            by_part.reset(parts.size());
        }
        NotesList list;
        list.reserve(slide_count);
        qsizetype notes_count = 0;
        for (qsizetype i = 0; i < slide_count; ++i) {
            const std::string_view part = parts[static_cast<size_t>(i)];
            Read read;
            const std::uint32_t seen = slide_count > 1 ? by_part.find(part, part_of) : NameTable::NONE;
            if (seen != NameTable::NONE) {
                read = reads[seen];
            } else {
                SlidePart slide(deck.package(), part);
                read.title = _get_slide_title(slide);
                read.notes = _get_slide_notes(slide, deck.package());
                read.notes_length = code_point_count(read.notes);
                if (slide_count > 1) {
                    read_parts.push_back(part);
                    by_part.insert(static_cast<std::uint32_t>(reads.size()), part_of);
                    reads.push_back(read);
                }
            }
            SlideNotes record{static_cast<int>(i + 1), notes_write::sanitize_text(read.title),
                              notes_write::sanitize_text(read.notes)};
            if (!record.notes.isEmpty()) {
                ++notes_count;
            }
            list.append(std::move(record));
            if (!read.notes.isEmpty()) {
                route(log_callback, QStringLiteral("  Slide ") + QString::number(i + 1) + QStringLiteral(": ") +
                                        QString::number(read.notes_length) + QStringLiteral(" chars"));
            } else {
                route(log_callback, QStringLiteral("  Slide ") + QString::number(i + 1) + QStringLiteral(": (no notes)"));
            }
        }
        route(log_callback,
              QStringLiteral("Extracted notes from %1 of %2 slides").arg(notes_count).arg(slide_count));
        return list;
    } catch (const PackageError& e) {
        rethrow_as_read_error(e);
    } catch (const PartTooLargeError& e) {
        throw DeckReadError("'" + path.toStdString() + "': " + e.what() + ".");
    }
}

int get_slide_count(const QString& pptx_path)
{
    try {
        Deck deck(pptx_path);
        return static_cast<int>(deck.slide_parts().size());
    } catch (const PackageError& e) {
        rethrow_as_read_error(e);
    }
}

}  // namespace notes_extract
