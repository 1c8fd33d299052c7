#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace Platform {

// Saves what the current GL context has drawn as a PNG.
class Screenshot {
public:
    // Reads the back buffer, so call it after drawing a frame and before presenting it. Written
    // opaque: the screen ignores alpha, so the picture should too. False, with `error` set, when
    // the pixels cannot be read or the file cannot be written.
    static bool WriteBackBufferPng(const std::filesystem::path& file, glm::ivec2 size,
                                   std::string& error);
    // Writes top-down RGBA `pixels` of `size` as a PNG at `file`, replacing it durably: a picture
    // that cannot be written whole (a full disk) leaves the one there before whole. Only a
    // regular file or a new path is written; a link, a pipe or a device there is refused and
    // left as it is. False, with `error` ("could not write ..."), when it is not written.
    static bool WritePng(const std::filesystem::path& file, glm::ivec2 size, const std::vector<std::uint8_t>& pixels,
                         std::string& error);
};

}  // namespace Platform
