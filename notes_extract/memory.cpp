/*
 * Asks Linux through madvise to map a large block's pages before their first use, for writing or
 * for reading; where the advice constant is not defined at build time, the entry points do
 * nothing.
 */
#include "memory.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace notes_extract {

namespace {

#if defined(__linux__)
void populate(const void* data, size_t size, int advice)
{
    constexpr size_t PAGE = 4096;
    if (size < 256 * 1024) {
        return;
    }
    // madvise needs a page-aligned start, so begin rounds up and end down, leaving partly covered
    // edge pages to ordinary faults: 0x40000 bytes at 0x1100 give 0x2000 to 0x41000.
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + PAGE - 1) & ~(PAGE - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(PAGE - 1);
    if (end > begin) {
        // Only a hint: where the system cannot, the pages come one fault at a time.
        madvise(reinterpret_cast<void*>(begin), end - begin, advice);
    }
}
#endif

}  // namespace

void prefault(void* data, size_t size)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Populating for write leaves the contents as they are, so a block already holding data keeps
    // it.
    populate(data, size, MADV_POPULATE_WRITE);
#else
    (void)data;
    (void)size;
#endif
}

void prefault_read(const void* data, size_t size)
{
#if defined(__linux__) && defined(MADV_POPULATE_READ)
    populate(data, size, MADV_POPULATE_READ);
#else
    (void)data;
    (void)size;
#endif
}

}  // namespace notes_extract
