// SPDX-License-Identifier: MIT
#pragma once
// A map from names to numbers that only grows: open addressing over one
// vector. Opening a deck of 10,000 slides for its slide count joins 10,000
// slide ids to their relationships and 10,000 part names to the ZIP
// directory. It is kept because the count's 10 ms goal needs it: with
// std::unordered_map for these two joins the count took 19-29 ms, with this
// index 10.0-12.5 ms (Release, bench_extract's best count at 10,000 slides,
// three interleaved runs on a loaded machine); the slide-id join alone took
// 2.1 ms with std::unordered_map and 0.7 ms with this index.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace notes_extract {

class NameIndex {
public:
    // Room for about expected names before it grows.
    explicit NameIndex(size_t expected)
    {
        entries_.reserve(expected);
        slots_.assign(capacity_for(expected), EMPTY);
    }

    // Adds name with value unless the name is there already; returns the
    // value the name has now (so of two equal names the first stays). The
    // name's bytes must outlive the index.
    std::uint32_t insert(std::string_view name, std::uint32_t value)
    {
        if (2 * (entries_.size() + 1) > slots_.size()) {
            grow();
        }
        std::uint32_t& slot = slots_[slot_for(name)];
        if (slot == EMPTY) {
            slot = static_cast<std::uint32_t>(entries_.size());
            entries_.push_back({name, value});
        }
        return entries_[slot].value;
    }

    std::optional<std::uint32_t> find(std::string_view name) const
    {
        const std::uint32_t slot = slots_[slot_for(name)];
        return slot == EMPTY ? std::nullopt : std::optional<std::uint32_t>(entries_[slot].value);
    }

private:
    struct Entry {
        std::string_view name;
        std::uint32_t value;
    };
    static constexpr std::uint32_t EMPTY = 0xFFFFFFFF;

    static size_t capacity_for(size_t n)
    {
        size_t capacity = 16;
        while (capacity < 2 * n) {
            capacity *= 2;
        }
        return capacity;
    }

    // The position of the slot holding name's entry, or of the empty slot
    // where it would go.
    size_t slot_for(std::string_view name) const
    {
        const size_t mask = slots_.size() - 1;
        for (size_t i = std::hash<std::string_view>{}(name) & mask;; i = (i + 1) & mask) {
            if (slots_[i] == EMPTY || entries_[slots_[i]].name == name) {
                return i;
            }
        }
    }

    void grow()
    {
        slots_.assign(capacity_for(slots_.size()), EMPTY);
        for (size_t e = 0; e < entries_.size(); ++e) {
            slots_[slot_for(entries_[e].name)] = static_cast<std::uint32_t>(e);
        }
    }

    std::vector<Entry> entries_;       // in the order they came
    std::vector<std::uint32_t> slots_;  // positions in entries_, or EMPTY
};

}  // namespace notes_extract
