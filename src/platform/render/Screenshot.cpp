/*
 * Reads the default framebuffer back and turns the pixels into a PNG on disk. The capture path
 * checks the size, reads RGBA bytes, flips the rows, sets alpha and then hands over to the encoder
 * path, which other callers can use with their own pixels. Failures return false with a message in
 * `error`; nothing here throws on purpose.
 */
#include "platform/render/Screenshot.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/storage/DurableFile.h"

namespace Platform {

namespace {

// Bytes per pixel; must agree with the GL_RGBA and GL_UNSIGNED_BYTE of the read.
constexpr int kChannels = 4;

// GL's rows run bottom-up, a PNG's top-down.
void FlipRows(std::vector<std::uint8_t>& pixels, std::size_t rowBytes) {
    const std::size_t rows = pixels.size() / rowBytes;
    // Needs at least one row, as rows - 1 would wrap at zero. Of five rows, 0 and 4 then 1 and 3
    // trade places, and row 2 stays.
    for (std::size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(top * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * rowBytes),
                         pixels.begin() + static_cast<std::ptrdiff_t>(bottom * rowBytes));
    }
}

void MakeOpaque(std::vector<std::uint8_t>& pixels) {
    for (std::size_t alpha = kChannels - 1; alpha < pixels.size(); alpha += kChannels) {
        pixels[alpha] = 0xff;
    }
}

}  // namespace

bool Screenshot::WriteBackBufferPng(const std::filesystem::path& file, glm::ivec2 size,
                                    std::string& error) {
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
    // Keeps rows tightly packed: under an alignment of 8, a 3-pixel row would take 16 bytes
    // instead of 12 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (const GLenum glError = glGetError(); glError != GL_NO_ERROR) {
        error = "the frame could not be read back (GL error " + std::to_string(glError) + ")";
        return false;
    }
    FlipRows(pixels, rowBytes);
    MakeOpaque(pixels);
    return WritePng(file, size, pixels, error);
}

bool Screenshot::WritePng(const std::filesystem::path& file, glm::ivec2 size, const std::vector<std::uint8_t>& pixels,
                          std::string& error) {
    const std::size_t rowBytes = static_cast<std::size_t>(std::max(size.x, 0)) * kChannels;
    // The encoder gets only a pointer, so a short buffer would be read past its end; 2 by 3 pixels
    // need exactly 24 bytes.
    if (size.x <= 0 || size.y <= 0 || pixels.size() != rowBytes * static_cast<std::size_t>(size.y)) {
        error = "could not write " + file.string() + ": there is no picture of that size";
        return false;
    }
    std::string png;
    const auto append = [](void* context, void* data, int count) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(count));
    };
    // Encoding into memory first means a failure here leaves the existing file untouched.
    if (stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, pixels.data(), static_cast<int>(rowBytes)) == 0) {
        error = "could not write " + file.string() + ": the picture could not be encoded";
        return false;
    }
    const DurableFileResult written =
        DurableFile::Replace(file, png, {.keepBackup = false, .flush = true, .followLinks = false});
    if (!written.ok) {
        error = "could not write " + file.string() + ": " + written.error;
        return false;
    }
    return true;
}

}  // namespace Platform
