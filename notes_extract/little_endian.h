// SPDX-License-Identifier: MIT
#pragma once
// Little-endian numbers in the bytes of a binary file format (ZIP, OLE).

#include <cstdint>

namespace notes_extract {

inline std::uint16_t u16(const char* at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(at);
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t u32(const char* at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(at);
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

inline std::uint64_t u64(const char* at)
{
    return static_cast<std::uint64_t>(u32(at)) | (static_cast<std::uint64_t>(u32(at + 4)) << 32);
}

}  // namespace notes_extract
