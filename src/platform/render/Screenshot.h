#pragma once

#include <filesystem>
#include <string>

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
};

}  // namespace Platform
