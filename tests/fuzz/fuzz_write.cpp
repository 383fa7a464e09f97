// SPDX-License-Identifier: MIT
// libFuzzer target: a notes list made of arbitrary text, written in all three
// formats with script options chosen by the input's odd last byte. A
// record's fourth field, when there is one, gives its notes a format of
// arbitrary paragraphs and runs: offsets out of order or out of the text,
// any level, list and look. Every XML part of the .docx must be well-formed, UTF-8, and free of
// the characters XML 1.0 forbids (a reader refuses such a file); the text
// files must be valid UTF-8.

#include "notes_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <pugixml.hpp>
#include <zip.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace {

// Valid UTF-8 (no surrogates, no overlong forms); with xml_chars, also only
// characters that XML 1.0 allows.
bool valid_utf8(const std::string& s, bool xml_chars)
{
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::uint32_t cp = 0;
        size_t n = 0;
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            n = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            n = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            n = 4;
        } else {
            return false;
        }
        if (i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        static const std::uint32_t min_for[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < min_for[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        if (xml_chars && ((cp < 0x20 && cp != 0x9 && cp != 0xA && cp != 0xD) || cp == 0xFFFE || cp == 0xFFFF)) {
            return false;
        }
        i += n;
    }
    return true;
}

std::string file_bytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

void check_docx(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    int err = 0;
    zip_t* za = zip_open(native.constData(), ZIP_RDONLY, &err);
    if (za == nullptr) __builtin_trap();
    const zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st);
        std::string bytes(st.size, '\0');
        zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
        if (f == nullptr || zip_fread(f, bytes.data(), st.size) != static_cast<zip_int64_t>(st.size)) __builtin_trap();
        zip_fclose(f);
        pugi::xml_document doc;
        if (!doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8)) __builtin_trap();
        if (!valid_utf8(bytes, true)) __builtin_trap();
    }
    zip_close(za);
}

// A format read from code units, three at a time: a paragraph (the first
// unit even: level, list and numbers from it, begin and end the next two) or a
// run (odd: its look, or a link to the unit's own text, from it).
std::shared_ptr<const notes_extract::NotesFormat> format_of(const QString& units)
{
    auto format = std::make_shared<notes_extract::NotesFormat>();
    for (qsizetype i = 0; i + 2 < units.size(); i += 3) {
        const char16_t kind = units[i].unicode();
        const qsizetype begin = static_cast<qint16>(units[i + 1].unicode());
        const qsizetype end = static_cast<qint16>(units[i + 2].unicode());
        if (kind % 2 == 0) {
            notes_extract::NotesParagraph p{begin, end, static_cast<std::uint8_t>(kind >> 8)};
            p.list = static_cast<notes_extract::ListKind>((kind >> 1) % 3);
            p.numeral = static_cast<notes_extract::Numeral>((kind >> 3) % 5);
            p.punctuation = static_cast<notes_extract::NumberPunctuation>((kind >> 6) % 4);
            p.start_at = (kind >> 4) % 40;
            format->paragraphs.append(p);
        } else {
            notes_extract::NotesRun r{begin, end, {(kind & 2) != 0, (kind & 4) != 0, (kind & 8) != 0, (kind & 16) != 0}, -1};
            if (kind & 32) {
                r.link = static_cast<int>(format->links.size());
                format->links.append(units.mid(i, 3));
            }
            format->runs.append(r);
        }
    }
    return format;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The input read as UTF-16 code units, so lone surrogates and
    // non-characters come through; U+001E ends a record, U+001F a field.
    QString text;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        text.append(QChar(static_cast<char16_t>(data[i] | (data[i + 1] << 8))));
    }
    // The odd last byte, when there is one, chooses the options; the third
    // field of the first record names the deck.
    const unsigned flags = size % 2 == 1 ? data[size - 1] : 0;
    notes_write::ScriptOptions options;
    options.reading_time = (flags & 1) != 0;
    options.skip_empty = (flags & 2) != 0;
    options.hidden = static_cast<notes_write::HiddenSlides>((flags >> 2) % 3);
    options.paper = (flags & 16) != 0 ? notes_write::Paper::a4 : notes_write::Paper::letter;
    options.words_per_minute = notes_write::MIN_WORDS_PER_MINUTE + static_cast<int>(flags) % 221;
    if ((flags & 64) != 0) {
        options.number_locale = QLocale(QStringLiteral("ar_EG"));
    }
    notes_write::NotesList notes;
    int number = 1;
    for (const QString& record : text.split(QChar(0x1E))) {
        const QStringList fields = record.split(QChar(0x1F));
        if (number == 1) {
            options.deck_name = fields.value(2);
        }
        notes.append({number, fields.value(0), fields.value(1), (flags & 32) != 0 && number % 2 == 1});
        if (fields.size() > 3) {
            notes.last().notes_format = format_of(fields.value(3));
        }
        ++number;
    }

    static const QString dir = QDir::temp().filePath(
        QStringLiteral("fuzz_write_%1").arg(QCoreApplication::applicationPid()));
    QDir().mkpath(dir);
    const auto quiet = [](const QString&) {};
    const QString docx = dir + QStringLiteral("/out.docx");
    notes_write::write_notes(notes, docx, QStringLiteral("docx"), options, quiet);
    check_docx(docx);
    for (const char* key : {"txt", "md"}) {
        const QString path = dir + QStringLiteral("/out.") + QLatin1String(key);
        notes_write::write_notes(notes, path, QLatin1String(key), options, quiet);
        if (!valid_utf8(file_bytes(path), false)) __builtin_trap();
    }
    return 0;
}
