// SPDX-License-Identifier: MIT
#pragma once
// Writes ZIP files byte by byte, for packages that a well-behaved ZIP library
// refuses to make: duplicate names, sizes that lie, entries that inflate to
// gigabytes.

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace raw_zip {

struct RawEntry {
    QByteArray name;
    QByteArray data;              // the stored bytes (already compressed for method 8)
    std::uint16_t method = 0;     // 0 stored, 8 deflated
    std::uint32_t crc = 0;        // CRC-32 of the uncompressed bytes
    std::uint64_t size = 0;       // declared uncompressed size (may lie)
    std::uint16_t flags = 0x0800; // general purpose flags: UTF-8 names; bit 0 marks encryption
};

// A stored entry holding bytes.
RawEntry stored(const QByteArray& name, const QByteArray& bytes);

// A deflated entry holding bytes.
RawEntry deflated(const QByteArray& name, const QByteArray& bytes);

// A deflated entry of `size` zero bytes, compressed in a stream so the
// uncompressed bytes never exist in memory. Declares `declared` as its size
// (by default the true size) and carries the true CRC.
RawEntry deflated_zeros(const QByteArray& name, std::uint64_t size, std::uint64_t declared = UINT64_MAX);

// What the end of central directory record says, where a test makes it lie.
struct EndRecord {
    std::optional<std::uint16_t> count;  // the entries it counts; by default all of them, modulo 65,536
    QByteArray directory_tail;           // bytes after the last record, counted in the directory's size
};

// The ZIP file's bytes (no ZIP64: every size must fit in 32 bits).
QByteArray build(const QList<RawEntry>& entries, const EndRecord& end = {});

}  // namespace raw_zip
