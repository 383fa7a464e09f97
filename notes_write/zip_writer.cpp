// SPDX-License-Identifier: MIT
#include "zip_writer.h"

#include <QTemporaryFile>

#include <zip.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace notes_write {

namespace {

// 1980-01-01 00:00:00, the earliest MS-DOS date: written as DOS fields directly,
// so the bytes do not depend on the time zone of the machine.
constexpr zip_uint16_t FIXED_DOS_TIME = 0;
constexpr zip_uint16_t FIXED_DOS_DATE = (0u << 9) | (1u << 5) | 1u;

[[noreturn]] void fail(const char* what, zip_error_t* error)
{
    throw std::runtime_error(std::string("Could not build the document package: ") + what + ": "
                             + zip_error_strerror(error));
}

struct SourceFree {
    void operator()(zip_source_t* s) const { zip_source_free(s); }
};
using SourcePtr = std::unique_ptr<zip_source_t, SourceFree>;

struct ArchiveDiscard {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveDiscard>;

// An entry's bytes read back from the temporary file, a buffer at a time,
// while zip_close writes the archive.
struct SpilledBytes {
    QTemporaryFile* file = nullptr;
    qint64 offset = 0;
    qint64 size = 0;
    qint64 position = 0;
    zip_error_t error{};
};

zip_int64_t read_spilled(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* s = static_cast<SpilledBytes*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        s->position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const qint64 wanted = std::min(static_cast<qint64>(std::min<zip_uint64_t>(length, 1u << 30)),
                                       s->size - s->position);
        if (wanted <= 0) {
            return 0;
        }
        if (!s->file->seek(s->offset + s->position)
            || s->file->read(static_cast<char*>(data), wanted) != wanted) {
            zip_error_set(&s->error, ZIP_ER_READ, 0);
            return -1;
        }
        s->position += wanted;
        return wanted;
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = static_cast<zip_uint64_t>(s->size);
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&s->error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&s->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

// Adds source under name, compressed as method says, with the fixed date.
void add_entry(zip_t* archive, const QString& name, zip_source_t* source, zip_int32_t method)
{
    if (!source) {
        fail("entry", zip_get_error(archive));
    }
    const QByteArray utf8_name = name.toUtf8();
    const zip_int64_t index = zip_file_add(archive, utf8_name.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        fail("entry", zip_get_error(archive));
    }
    const auto i = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, i, method, method == ZIP_CM_DEFLATE ? 6 : 0) < 0
        || zip_file_set_dostime(archive, i, FIXED_DOS_TIME, FIXED_DOS_DATE, 0) < 0) {
        fail("entry settings", zip_get_error(archive));
    }
}

}  // namespace

ZipWriter::ZipWriter() = default;
ZipWriter::~ZipWriter() = default;

void ZipWriter::add(const QString& name, QByteArray data)
{
    entries_.append({name, std::move(data)});
}

void ZipWriter::add_stored(const QString& name, const QByteArray& data)
{
    Stored entry{name, 0, data.size(), {}, false};
    if (!spill_ && !spill_failed_) {
        // Never named, so on Linux it has no name that a killed process could
        // leave behind.
        spill_ = std::make_unique<QTemporaryFile>();
        spill_failed_ = !spill_->open();
    }
    if (!spill_failed_) {
        entry.offset = spill_->size();
        entry.in_file = spill_->seek(entry.offset) && spill_->write(data) == data.size();
    }
    if (!entry.in_file) {
        // A full disk or no temporary folder: the document is still written,
        // from memory.
        entry.kept = data;
    }
    stored_.append(std::move(entry));
}

QByteArray ZipWriter::finish() const
{
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into this growing memory buffer; keep our own
    // reference so the bytes can be read back once the archive is closed.
    SourcePtr buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        fail("memory buffer", &error);
    }
    zip_source_keep(buffer.get());
    ArchivePtr archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_source_free(buffer.get());  // drop the reference the failed open did not take
        fail("archive", &error);
    }
    for (const auto& [name, data] : entries_) {
        // The entry data stay alive in entries_ until zip_close has written them.
        add_entry(archive.get(), name,
                  zip_source_buffer(archive.get(), data.constData(), static_cast<zip_uint64_t>(data.size()), 0),
                  ZIP_CM_DEFLATE);
    }
    // Read back from the temporary file one entry at a time as zip_close
    // writes them; the states outlive the sources.
    std::vector<SpilledBytes> spilled;
    spilled.reserve(static_cast<size_t>(stored_.size()));
    for (const Stored& entry : stored_) {
        zip_source_t* source = nullptr;
        if (entry.in_file) {
            SpilledBytes& state = spilled.emplace_back();
            state.file = spill_.get();
            state.offset = entry.offset;
            state.size = entry.size;
            zip_error_init(&state.error);
            source = zip_source_function(archive.get(), read_spilled, &state);
        } else {
            source = zip_source_buffer(archive.get(), entry.kept.constData(),
                                       static_cast<zip_uint64_t>(entry.kept.size()), 0);
        }
        add_entry(archive.get(), entry.name, source, ZIP_CM_STORE);
    }
    if (zip_close(archive.get()) < 0) {
        fail("closing", zip_get_error(archive.get()));
    }
    archive.release();  // zip_close freed it

    // The archive was built in memory, so reading it back can fail only on a
    // fault of ours or of libzip; an empty result would be saved as a 0-byte
    // document and reported as written.
    if (zip_source_open(buffer.get()) < 0) {
        fail("reading back", zip_source_error(buffer.get()));
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer.get(), &stat) < 0 || (stat.valid & ZIP_STAT_SIZE) == 0) {
        zip_source_close(buffer.get());
        fail("reading back the size", zip_source_error(buffer.get()));
    }
    QByteArray bytes(static_cast<qsizetype>(stat.size), Qt::Uninitialized);
    const zip_int64_t got = zip_source_read(buffer.get(), bytes.data(), stat.size);
    zip_source_close(buffer.get());
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
        fail("reading back", zip_source_error(buffer.get()));
    }
    return bytes;
}

}  // namespace notes_write
