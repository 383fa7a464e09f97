#pragma once
// Memory for the deck reader's large tables and buffers. A fresh block is
// mapped by the system page by page as it is first written, one page fault
// each; for a block of hundreds of kilobytes that is about to be filled, one
// call that maps it all is much cheaper.

#include <cstddef>
#include <memory>

namespace notes_extract {

// Maps the pages of [data, data + size) now when the block is large (on
// systems that allow it; elsewhere, and for small blocks, it does nothing).
void prefault(void* data, size_t size);

// The same for a block of a file mapped for reading that is about to be read.
void prefault_read(const void* data, size_t size);

// An allocator that prefaults what it hands out: for the containers that
// grow large in a big deck.
template <typename T>
struct PrefaultingAllocator {
    using value_type = T;

    PrefaultingAllocator() = default;
    template <typename U>
    PrefaultingAllocator(const PrefaultingAllocator<U>&) noexcept {}

    T* allocate(size_t n)
    {
        T* p = std::allocator<T>().allocate(n);
        prefault(p, n * sizeof(T));
        return p;
    }
    void deallocate(T* p, size_t n) noexcept { std::allocator<T>().deallocate(p, n); }

    template <typename U>
    bool operator==(const PrefaultingAllocator<U>&) const noexcept
    {
        return true;
    }
};

}  // namespace notes_extract
