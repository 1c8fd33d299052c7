#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/GlyphAtlas.h"

namespace Platform {

// Turns a TrueType font into the UI's glyph atlas (stb_truetype draws the distance fields,
// stb_rect_pack places them). The character set is what the game's texts use: printable ASCII,
// Latin-1, typographic quotes and dashes, the ellipsis, the bullet and the euro sign.
//
// The fields are baked at one size and scaled: a distance field keeps its outline sharp when
// drawn larger or smaller, which bitmaps of one size do not.
class GlyphBaker {
public:
    static constexpr float kBakeLineHeight = 64.0f;  // pixels from ascent to descent
    static constexpr int kFieldPadding = 8;          // pixels of distance field around each glyph

    // None, with `error` saying why, when the file cannot be read or holds no usable font.
    // stb_truetype trusts the file's tables, so fonts come only from the game's content or the
    // system's font package, never from a download or a save.
    static std::optional<GlyphAtlas> BakeFile(const std::filesystem::path& file, std::string& error);
    static std::optional<GlyphAtlas> Bake(std::span<const std::uint8_t> font, std::string& error);
    // The bytes of a font file; none, with `error` naming the file, when it cannot be read.
    static std::optional<std::vector<std::uint8_t>> ReadFont(const std::filesystem::path& file, std::string& error);

    // What a bake of `font` depends on, in 64 bits: the font's bytes, the character set and the
    // sizes above. Two bakes with the same fingerprint make the same atlas, so a kept one serves.
    static std::uint64_t Fingerprint(std::span<const std::uint8_t> font);
};

}  // namespace Platform
