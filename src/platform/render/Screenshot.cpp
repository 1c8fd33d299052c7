/*
 * Reads the default framebuffer into memory, turns the rows the right way up, makes each pixel
 * opaque and writes a PNG. It needs the GL context current, and fills in the error text only when
 * it returns false.
 */
#include "platform/render/Screenshot.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Platform {

namespace {

constexpr int kChannels = 4;

// GL's rows run bottom-up, a PNG's top-down.
void FlipRows(std::vector<std::uint8_t>& pixels, std::size_t rowBytes) {
    const std::size_t rows = pixels.size() / rowBytes;
    // Swaps from the outside in; of 5 rows, 0 and 4 then 1 and 3 trade places and row 2 stays.
    // There must be at least one row, as `rows - 1` would wrap round at zero.
    for (std::size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
    }
}

// The frame's alpha is whatever clearing and blending left there, and an image viewer would show
// it as transparency. Alpha sits at bytes 3, 7, 11 and so on.
void MakeOpaque(std::vector<std::uint8_t>& pixels) {
    for (std::size_t alpha = kChannels - 1; alpha < pixels.size(); alpha += kChannels) {
        pixels[alpha] = 0xff;
    }
}

}  // namespace

bool Screenshot::WriteBackBufferPng(const std::filesystem::path& file, glm::ivec2 size,
                                    std::string& error) {
    // Also keeps the row length above zero, which FlipRows divides by.
    if (size.x <= 0 || size.y <= 0) {
        error = "nothing to capture: the drawable is empty";
        return false;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * kChannels;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(size.y));
    // Errors left by earlier drawing must not be mistaken for a failed read.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (const GLenum glError = glGetError(); glError != GL_NO_ERROR) {
        error = "the frame could not be read back (GL error " + std::to_string(glError) + ")";
        return false;
    }
    FlipRows(pixels, rowBytes);
    MakeOpaque(pixels);
    if (stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels.data(),
                       static_cast<int>(rowBytes)) == 0) {
        error = "could not write " + file.string() +
                "; check that its folder exists and is writable";
        return false;
    }
    return true;
}

}  // namespace Platform
