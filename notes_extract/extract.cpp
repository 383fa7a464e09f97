// SPDX-License-Identifier: MIT
#include "notes_extract.h"

#include "deck.h"
#include "file_kind.h"
#include "file_name.h"
#include "sanitize.h"
#include "text.h"
#include "text_trim.h"

#include <QStringBuilder>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace notes_extract {

namespace {

using notes_base::from_native_path;
using notes_base::native_path;

// Absolute, symbolic links resolved, dot segments removed; a path that does
// not exist is resolved as far as it goes.
QString resolve_path(const QString& path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p = path.isEmpty() ? fs::current_path(ec) : native_path(path);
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
    QString out = from_native_path(resolved);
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

// What is left of the deck's text budget, MAX_TEXT_BYTES: the titles and
// notes of the records as read (UTF-8, before they are cleaned), each
// listing of a slide counted, since every writer writes each record whole.
class TextBudget {
public:
    explicit TextBudget(const QString& path) : path_(path) {}

    std::size_t left() const { return static_cast<std::size_t>(MAX_TEXT_BYTES - used_); }
    std::int64_t used() const { return used_; }

    // Takes bytes of it; refuses the deck when they are more than is left.
    void take(std::int64_t bytes)
    {
        if (bytes > MAX_TEXT_BYTES - used_) {
            refuse();
        }
        used_ += bytes;
    }

    // Refuses the deck, whose titles and notes go beyond the budget.
    [[noreturn]] void refuse() const
    {
        throw DeckReadError(ReadError::Kind::TooMuchText, path_, too_much_text(path_));
    }

private:
    const QString& path_;
    std::int64_t used_ = 0;
};

// A text box holding more text than this, as read, is no title whatever its
// white space: a title is shorter than 100 code points once trimmed. Looking
// at it takes no more memory than this.
constexpr std::size_t TITLE_CANDIDATE_MAX_BYTES = 1024 * 1024;

// A failure met while reading one slide's title or notes.
struct Failure {
    std::string part;
    std::string reason;
};

void warn(const WarningCallback& callback, int slide_number, ReadWarning::Field field,
          const std::optional<Failure>& failure)
{
    if (callback && failure) {
        callback(ReadWarning{slide_number, field, QString::fromStdString(failure->part),
                             QString::fromStdString(failure->reason)});
    }
}

// The result of read(), or no value when one of this slide's parts could not
// be read (damaged, ill-formed): the first such failure is kept in failure.
// Everything else goes on to the caller: failures of the whole deck (the file
// changed while it was read, a ZIP bomb), exhausted memory, and our own
// mistakes, which must never pass as a slide without notes.
template <typename Read>
auto absorbing(std::optional<Failure>& failure, Read read) -> std::optional<decltype(read())>
{
    try {
        return read();
    } catch (const PartReadError& e) {
        if (!failure) {
            failure = Failure{e.part(), e.reason()};
        }
    }
    return std::nullopt;
}

// Best-effort title: the title placeholder's text when it is not blank once
// trimmed, else the first text shape shorter than 100 code points once
// trimmed that is no slide-number, date or footer placeholder. As read: the
// record cleans it (sanitises, then trims), which gives what cleaning the
// trimmed text gives. The title is taken from the budget; the placeholder's
// text is never read beyond what is left of it. from is the shape it came
// from (null for none).
QString _get_slide_title(SlidePart& slide, std::optional<Failure>& failure, TextBudget& budget, const Shape*& from)
{
    from = nullptr;
    const std::optional<QString> placeholder = absorbing(failure, [&] {
        const Shape* title = slide.placeholder({"title", "ctrTitle"});
        from = title;
        if (!title || !title->has_text_frame) {
            return QString();
        }
        std::optional<QString> text = slide.text(*title, budget.left());
        if (!text) {
            budget.refuse();
        }
        return *std::move(text);
    });
    if (placeholder && !notes_base::trimmed(QStringView(*placeholder)).isEmpty()) {
        budget.take(static_cast<std::int64_t>(slide.text_bytes()));
        return *placeholder;
    }
    return absorbing(failure, [&] {
               for (const Shape& shape : slide.shapes()) {
                   if (shape.furniture) {
                       continue;
                   }
                   std::optional<QString> text =
                       shape.has_text_frame ? slide.text(shape, TITLE_CANDIDATE_MAX_BYTES) : std::nullopt;
                   const QStringView inner = text ? notes_base::trimmed(QStringView(*text)) : QStringView();
                   if (!inner.isEmpty() && code_point_count(inner) < 100) {
                       budget.take(static_cast<std::int64_t>(slide.text_bytes()));
                       from = &shape;
                       return *std::move(text);
                   }
               }
               return QString();
           })
        .value_or(QString());
}

// The lists the deck's notes master gives each notes level, read once, when
// the first notes page asks.
class MasterLists {
public:
    explicit MasterLists(Deck& deck) : deck_(deck) {}

    const ListLevels& get()
    {
        if (!levels_) {
            try {
                levels_ = notes_master_lists(deck_.package(), deck_.notes_master());
            } catch (const PartReadError&) {
                // A damaged master costs the notes only their inherited
                // bullets: their words are on their own pages, read whole.
                levels_ = ListLevels{};
            }
        }
        return *levels_;
    }

private:
    Deck& deck_;
    std::optional<ListLevels> levels_;
};

// The notes page's body placeholder text, as read (the record cleans it);
// empty when there is none. How it was written goes to format (left empty for
// plain notes). The notes page is read into notes_page, its text and format
// never beyond what is left of the budget, from which they are taken.
QString _get_slide_notes(SlidePart& slide, SlidePart& notes_page, std::optional<Failure>& failure,
                         TextBudget& budget, MasterLists& master, NotesFormat& format)
{
    format = NotesFormat();
    std::optional<QString> notes = absorbing(failure, [&] {
               if (!slide.open_notes_slide(notes_page)) {
                   return QString();
               }
               const Shape* body = notes_page.placeholder({"body"});
               if (!body || !body->has_text_frame) {
                   return QString();
               }
               std::optional<QString> text = notes_page.notes_text(*body, budget.left(), master.get(), format);
               if (!text) {
                   budget.refuse();
               }
               budget.take(static_cast<std::int64_t>(notes_page.text_bytes() + notes_page.format_bytes()));
               return *std::move(text);
           });
    if (!notes) {
        format = NotesFormat();  // notes are all or nothing, and so is how they were written
        return QString();
    }
    return *std::move(notes);
}

// The notes cleaned for the record (sanitised, then trimmed: cleaned_text),
// with format's offsets, which count in raw, moved onto the cleaned text: a
// deleted character or trimmed white space before an offset takes it back by
// one, and an offset inside what trimming removed goes to the nearer end.
// Null for plain notes (format empty).
std::shared_ptr<const NotesFormat> format_of_cleaned(NotesFormat&& format, QStringView raw, qsizetype cleaned_size)
{
    if (format.paragraphs.isEmpty()) {
        return nullptr;
    }
    std::vector<qsizetype> deleted;  // where raw holds what sanitising deletes; mostly nowhere
    qsizetype lead = -1;             // kept units before the first that is not white space
    qsizetype kept = 0;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char16_t u = raw[i].unicode();
        if (notes_base::is_sanitized_away(u)) {
            deleted.push_back(i);
            continue;
        }
        if (lead < 0 && !notes_base::is_trim_space(u)) {
            lead = kept;
        }
        ++kept;
    }
    const auto moved = [&](qsizetype offset) {
        const auto before = std::lower_bound(deleted.begin(), deleted.end(), offset) - deleted.begin();
        return std::clamp<qsizetype>(offset - before - std::max<qsizetype>(lead, 0), 0, cleaned_size);
    };
    for (NotesParagraph& p : format.paragraphs) {
        p.begin = moved(p.begin);
        p.end = moved(p.end);
    }
    for (NotesRun& run : format.runs) {
        run.begin = moved(run.begin);
        run.end = moved(run.end);
    }
    format.runs.removeIf([](const NotesRun& run) { return run.begin == run.end; });
    return std::make_shared<const NotesFormat>(std::move(format));
}

}  // namespace

NotesList extract_notes(const QString& pptx_path, const LogCallback& log_callback,
                        const WarningCallback& warning_callback, const ReadOptions& options)
{
    const QString path = resolve_path(pptx_path);
    if (!notes_base::is_file(path)) {
        const QString message = QStringLiteral("PowerPoint file not found: ") + path;
        throw DeckNotFoundError(ReadError::Kind::NotFound, path, notes_base::message_bytes(message).toStdString());
    }
    try {
        Deck deck(path);
        const std::vector<SlideRef>& slides = deck.slides();
        const auto slide_count = static_cast<qsizetype>(slides.size());
        route(log_callback, QStringLiteral("Extracting notes from %1 slides...").arg(slide_count));

        // A slide part listed more than once is read once: a later listing
        // repeats the first one's record, progress line and warnings, unless
        // its text holds a slide-number field, which reads as each listing's
        // own number.
        struct FirstListing {
            qsizetype index = 0;          // of its record in the list
            qsizetype notes_length = 0;   // code points of the record's notes
            std::int64_t text_bytes = 0;  // what its title and notes took of the budget
            bool numbered = false;        // its title, notes or on-screen text show the slide's number
        };
        std::unordered_map<PartEntry, FirstListing> first_listings;
        first_listings.reserve(slides.size());
        struct Failures {
            std::optional<Failure> title;
            std::optional<Failure> notes;
        };
        std::unordered_map<qsizetype, Failures> failures;  // by the listing read; only where reading failed
        // One slide and one notes page at a time, each read into buffers that
        // the next one reuses, and each let go of once its texts are taken.
        SlidePart slide(deck.package());
        SlidePart notes_page(deck.package());
        MasterLists master(deck);
        NotesFormat format;
        TextBudget budget(path);
        NotesList list;
        list.reserve(slide_count);
        for (qsizetype i = 0; i < slide_count; ++i) {
            const int number = static_cast<int>(i + 1);
            const SlideRef& ref = slides[static_cast<size_t>(i)];
            const auto [first, fresh] = first_listings.try_emplace(ref.entry, FirstListing{i, 0});
            qsizetype read_at = first->second.index;  // the listing whose reading this one shows
            qsizetype notes_length = first->second.notes_length;
            if (fresh || first->second.numbered) {
                read_at = i;
                slide.open(ref.part, ref.entry);
                slide.set_slide_number(number);
                notes_page.set_slide_number(number);
                Failures failed;
                const std::int64_t used_before = budget.used();
                const Shape* title_shape = nullptr;
                QString title = _get_slide_title(slide, failed.title, budget, title_shape);
                // A part that cannot be read is shown: its title's warning names the failure.
                const bool hidden =
                    absorbing(failed.title, [&] { return slide.hidden(); }).value_or(false);
                QString shown;
                if (options.screen_text) {
                    if (std::optional<QString> text =
                            absorbing(failed.title, [&] { return slide.screen_text(title_shape); })) {
                        budget.take(static_cast<std::int64_t>(slide.text_bytes()));
                        shown = *std::move(text);
                    }
                }
                const bool slide_numbered = slide.numbered();
                slide.close();
                QString notes = _get_slide_notes(slide, notes_page, failed.notes, budget, master, format);
                const bool notes_numbered = notes_page.numbered();
                notes_page.close();
                // Cleaning a text of its own works in place; the raw notes are
                // kept aside only when a format must be moved onto them.
                const QString raw_notes = format.paragraphs.isEmpty() ? QString() : notes;
                SlideNotes record{number, notes_base::cleaned_text(std::move(title)),
                                  notes_base::cleaned_text(std::move(notes)), hidden};
                record.notes_format = format_of_cleaned(std::move(format), raw_notes, record.notes.size());
                // A title found in spite of a failure was read; notes are all or nothing.
                record.title_unreadable = failed.title && record.slide_title.isEmpty();
                record.notes_unreadable = failed.notes.has_value();
                if (options.screen_text) {
                    shown = notes_base::cleaned_text(std::move(shown));
                    record.screen_text = record.slide_title.isEmpty() || shown.isEmpty()
                                             ? record.slide_title + shown
                                             : record.slide_title + u'\n' + shown;
                }
                // The progress line counts what the record holds, as the summary does.
                notes_length = code_point_count(record.notes);
                if (fresh) {
                    first->second.text_bytes = budget.used() - used_before;
                    first->second.notes_length = notes_length;
                    first->second.numbered = slide_numbered || notes_numbered;
                }
                if (failed.title || failed.notes) {
                    failures.emplace(i, std::move(failed));
                }
                list.append(std::move(record));
            } else {
                budget.take(first->second.text_bytes);
                SlideNotes repeated = list.at(first->second.index);
                repeated.slide_number = number;
                list.append(std::move(repeated));
            }
            if (const auto failed = failures.find(read_at); failed != failures.end()) {
                warn(warning_callback, number, ReadWarning::Field::Title, failed->second.title);
                warn(warning_callback, number, ReadWarning::Field::Notes, failed->second.notes);
            }
            const QString number_text = QString::number(number);
            route(log_callback,
                  list.last().notes_unreadable ? QString(u"  Slide " % number_text % u": (notes could not be read)")
                  : notes_length == 0          ? QString(u"  Slide " % number_text % u": (no notes)")
                                               : QString(u"  Slide " % number_text % u": " %
                                                         QString::number(notes_length) % u" chars"));
        }
        route(log_callback,
              QStringLiteral("Extracted notes from %1 of %2 slides").arg(count_with_notes(list)).arg(slide_count));
        return list;
    } catch (const ZipError& e) {
        throw_unreadable(path, e.reason());
    } catch (const PartTooLargeError& e) {
        throw DeckReadError(ReadError::Kind::PartUnreadable, path, quoted(path) + ": " + e.what() + ".", e.what());
    }
}

int get_slide_count(const QString& pptx_path)
{
    Deck deck(pptx_path);
    return static_cast<int>(deck.slides().size());
}

}  // namespace notes_extract
