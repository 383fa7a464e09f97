// SPDX-License-Identifier: MIT
#include "zip_writer.h"

#include <zip.h>

#include <memory>
#include <stdexcept>
#include <string>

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

}  // namespace

void ZipWriter::add(const QString& name, QByteArray data)
{
    entries_.append({name, std::move(data)});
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
        zip_source_t* entry = zip_source_buffer(archive.get(), data.constData(),
                                                static_cast<zip_uint64_t>(data.size()), 0);
        if (!entry) {
            fail("entry", zip_get_error(archive.get()));
        }
        const QByteArray utf8_name = name.toUtf8();
        const zip_int64_t index = zip_file_add(archive.get(), utf8_name.constData(), entry, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(entry);
            fail("entry", zip_get_error(archive.get()));
        }
        const auto i = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(archive.get(), i, ZIP_CM_DEFLATE, 6) < 0
            || zip_file_set_dostime(archive.get(), i, FIXED_DOS_TIME, FIXED_DOS_DATE, 0) < 0) {
            fail("entry settings", zip_get_error(archive.get()));
        }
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
