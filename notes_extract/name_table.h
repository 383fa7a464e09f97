#pragma once
// A hash table from names to numbers for the deck reader's look-ups (ZIP entry
// names, relationship ids, slide part names). It stores no names itself: each
// slot holds a number and part of the name's hash, and the caller says which
// name a number stands for. Slots are 8 bytes, so a table for 40,000 entry
// names costs half a megabyte and a probe rarely touches a name.

#include "memory.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace notes_extract {

// A fast hash of a byte string, read 8 bytes at a time: each word is mixed
// in by one multiplication (a bijection, so names that differ in one word
// never meet), and a final step spreads the high bits over the low ones that
// pick the slot.
inline std::uint64_t hash_bytes(std::string_view s)
{
    constexpr std::uint64_t K = 0x9E3779B97F4A7C15ull;
    const char* p = s.data();
    const size_t n = s.size();
    std::uint64_t h = (n + 1) * K;
    auto load8 = [](const char* q) {
        std::uint64_t w;
        std::memcpy(&w, q, 8);
        return w;
    };
    auto load4 = [](const char* q) {
        std::uint32_t w;
        std::memcpy(&w, q, 4);
        return static_cast<std::uint64_t>(w);
    };
    if (n >= 8) {
        const char* const last = p + n - 8;
        for (; p < last; p += 8) {
            h = (h ^ load8(p)) * K;
        }
        // The last 8 bytes, overlapping the previous word unless n is a
        // multiple of 8; the length is already in the seed.
        h = (h ^ load8(last)) * K;
    } else if (n >= 4) {
        h = (h ^ (load4(p) | (load4(p + n - 4) << 32))) * K;
    } else {
        std::uint64_t w = 0;
        for (size_t i = 0; i < n; ++i) {
            w |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
        }
        h = (h ^ w) * K;
    }
    h ^= h >> 32;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 29;
    return h;
}

class NameTable {
public:
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

    // Empties the table and sizes it for up to n names.
    void reset(size_t n)
    {
        size_t capacity = 16;
        while (capacity < n + n / 2) {
            capacity *= 2;
        }
        slots_.assign(capacity, 0);
        mask_ = capacity - 1;
        count_ = 0;
    }

    // The number stored for name, or NONE. key(number) gives a stored name.
    template <typename KeyOf>
    std::uint32_t find(std::string_view name, const KeyOf& key) const
    {
        if (slots_.empty()) {
            return NONE;
        }
        const std::uint64_t h = hash_bytes(name);
        const std::uint64_t tag = h >> 32;
        for (size_t slot = static_cast<size_t>(h) & mask_; slots_[slot] != 0; slot = (slot + 1) & mask_) {
            const std::uint64_t s = slots_[slot];
            if ((s >> 32) == tag && key(static_cast<std::uint32_t>(s) - 1) == name) {
                return static_cast<std::uint32_t>(s) - 1;
            }
        }
        return NONE;
    }

    // Stores number under the name key(number) unless that name is present
    // already; returns the number the table holds for the name afterwards.
    template <typename KeyOf>
    std::uint32_t insert(std::uint32_t number, const KeyOf& key)
    {
        return insert_hashed(number, hash_bytes(key(number)), key);
    }

    // Asks the processor to fetch the slot where a name of this hash goes,
    // some steps before insert_hashed() needs it.
    void prefetch(std::uint64_t h) const
    {
#if defined(__GNUC__) || defined(__clang__)
        if (!slots_.empty()) {
            __builtin_prefetch(&slots_[static_cast<size_t>(h) & mask_], 1);
        }
#else
        (void)h;
#endif
    }

    // insert() for a name whose hash_bytes() is h.
    template <typename KeyOf>
    std::uint32_t insert_hashed(std::uint32_t number, std::uint64_t h, const KeyOf& key)
    {
        if (count_ + 1 > slots_.size() - slots_.size() / 3) {
            grow(key);
        }
        const std::string_view name = key(number);
        const std::uint64_t tag = h >> 32;
        size_t slot = static_cast<size_t>(h) & mask_;
        for (; slots_[slot] != 0; slot = (slot + 1) & mask_) {
            const std::uint64_t s = slots_[slot];
            if ((s >> 32) == tag && key(static_cast<std::uint32_t>(s) - 1) == name) {
                return static_cast<std::uint32_t>(s) - 1;
            }
        }
        slots_[slot] = (tag << 32) | (static_cast<std::uint64_t>(number) + 1);
        ++count_;
        return number;
    }

private:
    template <typename KeyOf>
    void grow(const KeyOf& key)
    {
        std::vector<std::uint64_t, PrefaultingAllocator<std::uint64_t>> old;
        old.swap(slots_);
        reset(count_ * 2 + 16);
        for (const std::uint64_t s : old) {
            if (s == 0) {
                continue;
            }
            const std::uint64_t h = hash_bytes(key(static_cast<std::uint32_t>(s) - 1));
            size_t slot = static_cast<size_t>(h) & mask_;
            while (slots_[slot] != 0) {
                slot = (slot + 1) & mask_;
            }
            slots_[slot] = s;
            ++count_;
        }
    }

    std::vector<std::uint64_t, PrefaultingAllocator<std::uint64_t>> slots_;  // (hash tag << 32) | (number + 1); 0 = empty
    size_t mask_ = 0;
    size_t count_ = 0;
};

}  // namespace notes_extract
