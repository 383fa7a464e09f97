// SPDX-License-Identifier: MIT
#pragma once
// The ZIP layer of the deck reader: the only place that knows the ZIP format
// and the inflater. It reads the central directory once, when it opens the
// file, and each entry with positioned reads into buffers it owns or is
// given, checked against the directory: a file that changes while it is read
// never gives a signal and never passes changed bytes off as an entry. An
// entry whose bytes were written over fails its checks (its size or CRC) as
// a damaged one does; one that lies beyond the end of a file that became
// shorter gives ZipError (Changed); bytes read before the change, some of
// them ahead of need, are those of the file as it was. It knows nothing of
// what the archive holds.

#include "read_only_file.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct libdeflate_decompressor;

namespace notes_extract {

// The file is no ZIP archive we can read, or it became shorter while it was
// read. reason() says which; the layer that knows what the file should have
// been words the message for the user.
class ZipError : public std::runtime_error {
public:
    enum class Reason {
        Empty,    // the file holds no byte
        NotZip,   // no ZIP central directory, and no ZIP entry at the start
        Damaged,  // it starts like a ZIP archive, but its directory cannot be read
        Changed,  // it became shorter than it was when it was opened
        TooLarge, // its directory is larger than MAX_DIRECTORY_SIZE
    };
    explicit ZipError(Reason reason);
    Reason reason() const { return reason_; }

private:
    Reason reason_;
};

// One part could not be read (bad CRC, a stream that does not fill or
// overruns its declared size, unknown compression, encrypted entry, not
// well-formed XML), also when its bytes changed since the directory was
// read. part() names it, reason() says what went wrong in a few words;
// what() is the whole sentence.
class PartReadError : public std::runtime_error {
public:
    PartReadError(std::string_view part, std::string reason, const std::string& message)
        : std::runtime_error(message), part_(part), reason_(std::move(reason))
    {
    }
    const std::string& part() const { return part_; }
    const std::string& reason() const { return reason_; }

private:
    std::string part_;
    std::string reason_;
};

// One part is larger than the reader takes: an entry beyond MAX_PART_SIZE,
// stored or inflated (a ZIP bomb), or, as the layer above finds, a part whose
// tree or relationships would take more memory than one part may; refused
// before that memory is taken. Unlike damage to one slide's parts, this ends
// the whole read.
class PartTooLargeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A read-only ZIP archive.
class ZipPackage {
public:
    // Largest entry we read, as stored and as inflated. An XML part of a
    // deck is far below this (slides of 2 MB are rare; the slide list and its
    // relationships take 17 MB at 100,000 slides), and no part holds more
    // text than a deck may (MAX_TEXT_BYTES). The bytes of a part and the tree
    // that pugixml builds of them are what a single part costs: this cap and
    // OpcPackage's on the tree keep that within the reader's memory.
    static constexpr std::uint64_t MAX_PART_SIZE = 64ull * 1024 * 1024;
    // Largest central directory we read. It is held with a name index of
    // about 56 bytes per entry (1.2 times its size for the smallest records)
    // for as long as the package is: 48 MB take at most 106 MB, and hold the
    // entries of 100,000 slides with their notes pages and both relationship
    // parts (33 MB in PowerPoint's names) and their pictures.
    static constexpr std::uint64_t MAX_DIRECTORY_SIZE = 48ull * 1024 * 1024;

    // Takes the opened file and reads its central directory in one read,
    // indexing every entry's name. Throws ZipError.
    explicit ZipPackage(ReadOnlyFile file);
    ~ZipPackage();
    ZipPackage(const ZipPackage&) = delete;
    ZipPackage& operator=(const ZipPackage&) = delete;

    // The entry whose name equals name exactly, or else differs only in letter
    // case; no value when there is none (directories never match). Of two
    // entries with one name, the first in the directory wins.
    std::optional<std::uint32_t> find(std::string_view name) const;

    // The entry's bytes, inflated into the front of buffer and checked against
    // their size and CRC; the buffer grows as needed and never shrinks, so a
    // caller that reads entry after entry into one buffer allocates only for
    // a larger entry than before. Returns the number of bytes. Throws
    // PartReadError for a damaged entry (or one whose bytes changed),
    // PartTooLargeError for a bomb, and ZipError (Changed) when the file has
    // become shorter than it was.
    std::size_t read(std::uint32_t entry, std::string_view name, std::string& buffer);

private:
    struct FreeDecompressor {
        void operator()(libdeflate_decompressor* d) const;
    };
    struct CaselessHash {
        std::size_t operator()(std::string_view key) const;
    };
    struct CaselessEqual {
        bool operator()(std::string_view a, std::string_view b) const;
    };

    void read_directory();
    void index_name(std::string_view name, std::uint32_t record);
    // Reads exactly n bytes at offset into dest, which lie within the size the
    // file had when it was opened; a short read means it became shorter (or
    // the system could not read it) and gives ZipError (Changed).
    void read_exactly(std::uint64_t offset, char* dest, std::uint64_t n);
    // Lets go of large_ when it holds more than a part usually takes.
    void release_large();
    // n bytes of the file at offset, which the caller checked lie within it;
    // valid until the next call.
    const char* bytes_at(std::uint64_t offset, std::uint64_t n);

    ReadOnlyFile file_;
    std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater_;
    // The central directory; entries are known by their record's offset in it.
    std::unique_ptr<char[]> directory_;
    // The name indexes, built in the walk that checks the directory; their
    // keys are views into directory_. names_ finds every name without regard
    // to letter case: ASCII capitals are lowered, and a name that is not
    // ASCII is hashed and compared by its Unicode folding. shadowed_ finds,
    // by exact name, the rare name that differs from an earlier one only in
    // letter case.
    std::unordered_map<std::string_view, std::uint32_t, CaselessHash, CaselessEqual> names_;
    std::unordered_map<std::string_view, std::uint32_t> shadowed_;

    // Read-ahead. An entry of up to READ_AHEAD bytes is read together with
    // the bytes that follow it, up to READ_AHEAD in all, into the least
    // recently used of the windows; an entry that lies in a window is taken
    // from there without a read of its own. Writers keep the parts of one
    // kind together (slides, their relationships, notes pages, each in a
    // region of its own, or a slide beside its relationships and notes page),
    // so reading a deck in slide order finds most entries in a window. One
    // read of 8 KiB costs little more than one of 1 KiB (a system call takes
    // about 3 us here, copying 1 KiB 0.2 us); the 30,000 reads of a deck of
    // 10,000 slides become 2,800 (pptxgenjs) or 3,500 (bench deck), and the
    // whole notes_extract run takes 13 to 16 % less CPU time at 10,000
    // slides, 9 to 11 % at 2,000 (medians of 9 alternating runs against the
    // same reader without read-ahead). Larger entries are read on their own
    // into large_ (kept for the next one up to KEPT_BUFFER_SIZE), or, when
    // stored, straight into the caller's buffer.
    static constexpr std::uint64_t READ_AHEAD = 8 * 1024;
    static constexpr std::uint64_t KEPT_BUFFER_SIZE = 1024 * 1024;
    struct Window {
        std::string bytes;
        std::uint64_t start = 0;
        std::uint64_t size = 0;  // of the bytes read; 0 for none
        std::uint64_t last_use = 0;
    };
    std::array<Window, 4> windows_;
    std::uint64_t reads_ = 0;
    std::string large_;
};

}  // namespace notes_extract
