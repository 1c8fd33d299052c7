#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

// CRC-32 (the polynomial of zlib, PNG and Ethernet) of a run of bytes: a check that a file moved
// between devices arrived whole and unchanged by accident. It is no seal against a deliberate
// change, which no checksum kept beside the data could be.
class Crc32 {
public:
    static std::uint32_t Of(std::string_view bytes);
};

}  // namespace Platform
