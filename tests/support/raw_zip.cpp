// SPDX-License-Identifier: MIT
#include "raw_zip.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace raw_zip {

namespace {

// Writes ZIP structures from the values it is given, without checking that they agree. stored,
// deflated and deflated_zeros fill in a RawEntry with its CRC and sizes, and a test may change any
// field before it passes the entry to build. build collects local headers with their data in one
// buffer and directory records in another, then joins them and adds the end record. Numbers go out
// low byte first.
void put16(QByteArray& out, std::uint32_t v)
{
    out.append(static_cast<char>(v & 0xFF));
    out.append(static_cast<char>((v >> 8) & 0xFF));
}

// Takes 64 bits so that a value too large is caught: cut to 32 bits, 4,294,967,296 would be
// written as 0.
void put32(QByteArray& out, std::uint64_t v)
{
    if (v > 0xFFFFFFFFull) {
        throw std::invalid_argument("raw_zip: value needs ZIP64");
    }
    put16(out, static_cast<std::uint32_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint32_t>(v >> 16));
}

std::uint32_t crc_of(const QByteArray& bytes)
{
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size())));
}

}  // namespace

RawEntry stored(const QByteArray& name, const QByteArray& bytes)
{
    return RawEntry{name, bytes, 0, crc_of(bytes), static_cast<std::uint64_t>(bytes.size()), 0x0800};
}

RawEntry deflated(const QByteArray& name, const QByteArray& bytes)
{
    z_stream z{};
    // Negative window bits give a raw deflate stream, without the zlib header and trailer, as ZIP
    // requires.
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound is the worst case, so a single deflate call with Z_FINISH has room for the
    // whole stream.
    QByteArray out(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(bytes.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    z.avail_in = static_cast<uInt>(bytes.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(static_cast<qsizetype>(z.total_out));
    deflateEnd(&z);
    return RawEntry{name, out, 8, crc_of(bytes), static_cast<std::uint64_t>(bytes.size()), 0x0800};
}

RawEntry deflated_zeros(const QByteArray& name, std::uint64_t size, std::uint64_t declared)
{
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    // One block of 1 MiB is fed again and again: a size of 2.5 MiB takes three rounds, the last
    // with half a block and Z_FINISH.
    const std::vector<Bytef> zeros(1 << 20, 0);
    std::vector<Bytef> chunk(1 << 16);
    QByteArray out;
    uLong crc = crc32(0, nullptr, 0);
    std::uint64_t left = size;
    int flush = Z_NO_FLUSH;
    // The body runs at least once, so a size of 0 still produces a finished, empty stream.
    do {
        const auto n = static_cast<uInt>(std::min<std::uint64_t>(left, zeros.size()));
        crc = crc32(crc, zeros.data(), n);
        left -= n;
        flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        z.next_in = const_cast<Bytef*>(zeros.data());
        z.avail_in = n;
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            deflate(&z, flush);
            out.append(reinterpret_cast<const char*>(chunk.data()),
                       static_cast<qsizetype>(chunk.size() - z.avail_out));
        } while (z.avail_out == 0);
    } while (flush != Z_FINISH);
    deflateEnd(&z);
    // UINT64_MAX stands for "not given", so it cannot itself be declared as a size.
    return RawEntry{name, out, 8, static_cast<std::uint32_t>(crc), declared == UINT64_MAX ? size : declared, 0x0800};
}

QByteArray build(const QList<RawEntry>& entries, const EndRecord& end)
{
    QByteArray out;
    QByteArray central;
    for (const RawEntry& e : entries) {
        // Taken before the header is appended, because the directory record must point at the
        // header's first byte.
        const auto offset = static_cast<std::uint64_t>(out.size());
        // Local file header.
        put32(out, 0x04034b50);
        put16(out, 20);           // version needed
        put16(out, e.flags);
        put16(out, e.method);
        put16(out, 0);            // time
        put16(out, 0x21);         // date: 1980-01-01
        put32(out, e.crc);
        // The compressed size comes from the data itself, so unlike e.size it cannot be made to
        // lie.
        put32(out, static_cast<std::uint64_t>(e.data.size()));
        put32(out, e.size);
        put16(out, static_cast<std::uint32_t>(e.name.size()));
        put16(out, 0);
        out.append(e.name);
        out.append(e.data);
        // Central directory record.
        put32(central, 0x02014b50);
        put16(central, 20);
        put16(central, 20);
        put16(central, e.flags);
        put16(central, e.method);
        put16(central, 0);
        put16(central, 0x21);
        put32(central, e.crc);
        put32(central, static_cast<std::uint64_t>(e.data.size()));
        put32(central, e.size);
        put16(central, static_cast<std::uint32_t>(e.name.size()));
        put16(central, 0);  // extra
        put16(central, 0);  // comment
        put16(central, 0);  // disk
        put16(central, 0);  // internal attributes
        put32(central, 0);  // external attributes
        put32(central, offset);
        central.append(e.name);
    }
    // Added before the size is taken, so the end record counts these bytes as part of the
    // directory.
    central.append(end.directory_tail);
    const auto cd_offset = static_cast<std::uint64_t>(out.size());
    out.append(central);
    // The count's field holds 16 bits: put16 keeps the count modulo 65,536.
    const std::uint32_t count = end.count.value_or(static_cast<std::uint32_t>(entries.size()));
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    // The entries on this disk, then the entries in total: a count set by the test goes into both.
    put16(out, count);
    put16(out, count);
    put32(out, static_cast<std::uint64_t>(central.size()));
    put32(out, cd_offset);
    // The archive comment's length: zero, so the file ends here.
    put16(out, 0);
    return out;
}

}  // namespace raw_zip
