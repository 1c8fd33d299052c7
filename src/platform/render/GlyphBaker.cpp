/*
 * Turns the bytes of a TrueType font into one distance-field texture plus the glyph, metric and
 * kerning tables that go with it. Bake runs the steps in order: check the font, read its metrics,
 * draw a field per character, pack the fields, then copy them into the picture and work out
 * texture coordinates. The list of baked characters is shared by the later steps, and its order
 * matters because each packed rectangle refers to its character by index. Lengths leave here as
 * fractions of the line height, so text can be laid out at any size. Fingerprint hashes the inputs
 * of that process, so a constant that changes the result belongs in it.
 */
#include "platform/render/GlyphBaker.h"

// stb_truetype declares its packing API with stb_rect_pack's types when those come first.
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace Platform {

namespace {

struct CharacterRange {
    char32_t first;
    char32_t last;
};

// Both ends of a range are included. Ranges must not overlap, or a character would be baked and
// packed twice while only one copy reached the glyph map. The set must keep '?', without which the
// cache refuses the atlas.
constexpr std::array<CharacterRange, 13> kCharacterSet{{
    {0x0020, 0x007E},  // printable ASCII
    {0x00A0, 0x00FF},  // Latin-1: accents, the multiplication sign, currency
    {0x2013, 0x2014},  // en and em dash
    {0x2018, 0x2019},  // single quotes
    {0x201C, 0x201D},  // double quotes
    {0x2022, 0x2022},  // bullet
    {0x2026, 0x2026},  // ellipsis
    {0x20AC, 0x20AC},  // euro sign
    {0x25B6, 0x25B6},  // play triangle
    {0x2605, 0x2605},  // star: the golden coin
    {0x266A, 0x266A},  // note: sound
    {0x26A1, 0x26A1},  // lightning: speed
    {0x275A, 0x275A},  // heavy bar: pause
}};

// The field's value on the outline and its change per baked pixel: 8 pixels each way span 0..255.
constexpr unsigned char kOnEdge = 128;
// 128 / 8 gives 16 steps per pixel: 4 pixels inside the outline is 128 + 64 = 192, 4 pixels
// outside is 64, and 8 outside is 0.
constexpr float kDistanceScale = 128.0f / static_cast<float>(GlyphBaker::kFieldPadding);

// Also the row stride of the pixel array, which CopyField relies on.
constexpr int kAtlasWidth = 1024;
constexpr int kLargestAtlasHeight = 4096;
constexpr int kGap = 1;  // texels between neighbours, so filtering never reaches the next glyph

// stb_truetype allocates the field, so it has to be released by its own function and not by
// delete.
struct FieldDeleter {
    void operator()(unsigned char* field) const { stbtt_FreeSDF(field, nullptr); }
};

// One character as baked, before it has a place in the atlas.
struct BakedCharacter {
    char32_t character;
    int glyphIndex;
    Glyph glyph;
    std::unique_ptr<unsigned char, FieldDeleter> field;  // none for an empty glyph
    glm::ivec2 fieldSize{0};
};

// Descent is normally negative, so the subtraction adds it: an ascent of 1500 and a descent of
// -500 give 2000 units per line and metrics of 0.75 and -0.25. A line of 0 units makes these
// divisions meaningless, so the caller checks unitsPerLine before using them.
FontMetrics ReadMetrics(const stbtt_fontinfo& font, float& unitsPerLine) {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &lineGap);
    unitsPerLine = static_cast<float>(ascent - descent);
    return {ascent / unitsPerLine, descent / unitsPerLine, lineGap / unitsPerLine};
}

BakedCharacter BakeCharacter(const stbtt_fontinfo& font, char32_t character, int glyphIndex, float unitsPerLine) {
    BakedCharacter baked{character, glyphIndex, {}, nullptr, {}};
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&font, glyphIndex, &advance, &leftBearing);
    // Font units over units per line, so the advance needs no bake scale.
    baked.glyph.advance = static_cast<float>(advance) / unitsPerLine;
    const float scale = GlyphBaker::kBakeLineHeight / unitsPerLine;
    glm::ivec2 offset{0};
    // Returns null for a glyph with no outline, such as a space. It then keeps its advance, a
    // field size of 0 and no quad.
    baked.field.reset(stbtt_GetGlyphSDF(&font, scale, glyphIndex, GlyphBaker::kFieldPadding, kOnEdge, kDistanceScale,
                                        &baked.fieldSize.x, &baked.fieldSize.y, &offset.x, &offset.y));
    if (baked.field) {
        // The field's offset runs down from the baseline; the layout's lengths run up.
        const glm::vec2 topLeft(offset);
        const glm::vec2 size(baked.fieldSize);
        // The y axis flips, so the field's bottom edge becomes the minimum. An offset of (-6, -52)
        // with a size of 40 x 60 spans -6 to 34 across and -8 to 52 up, before the division by 64.
        // The padding is part of the quad.
        baked.glyph.quadMin = glm::vec2(topLeft.x, -(topLeft.y + size.y)) / GlyphBaker::kBakeLineHeight;
        baked.glyph.quadMax = glm::vec2(topLeft.x + size.x, -topLeft.y) / GlyphBaker::kBakeLineHeight;
        baked.glyph.visible = true;
    }
    return baked;
}

std::vector<BakedCharacter> BakeCharacterSet(const stbtt_fontinfo& font, float unitsPerLine) {
    std::vector<BakedCharacter> baked;
    for (const CharacterRange& range : kCharacterSet) {
        for (char32_t character = range.first; character <= range.last; ++character) {
            // Characters the font lacks are left out, so they fall back to '?' like any other.
            if (const int glyphIndex = stbtt_FindGlyphIndex(&font, static_cast<int>(character)); glyphIndex != 0) {
                baked.push_back(BakeCharacter(font, character, glyphIndex, unitsPerLine));
            }
        }
    }
    return baked;
}

// Places every field in the atlas's width; the height they take, none when they do not fit.
std::optional<int> Pack(const std::vector<BakedCharacter>& baked, std::vector<stbrp_rect>& rects) {
    for (const BakedCharacter& character : baked) {
        // The id is the index in baked, which holds only if rects comes in empty. The gap is added
        // to the right and bottom of each field; a character without a field still takes a 1 x 1
        // place.
        rects.push_back({static_cast<int>(rects.size()), character.fieldSize.x + kGap, character.fieldSize.y + kGap, 0,
                         0, 0});
    }
    // One node per texel of width lets stb_rect_pack place widths exactly instead of rounding them
    // up. The nodes must live as long as the context uses them.
    std::vector<stbrp_node> nodes(kAtlasWidth);
    stbrp_context context;
    stbrp_init_target(&context, kAtlasWidth, kLargestAtlasHeight, nodes.data(), static_cast<int>(nodes.size()));
    if (stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 0) {
        return std::nullopt;
    }
    // Starts at 1 so the texture has a row even with nothing to place.
    int height = 1;
    for (const stbrp_rect& rect : rects) {
        height = std::max(height, rect.y + rect.h);
    }
    return height;
}

void CopyField(const BakedCharacter& baked, const stbrp_rect& place, std::vector<std::uint8_t>& pixels) {
    for (int row = 0; row < baked.fieldSize.y; ++row) {
        const unsigned char* source = baked.field.get() + static_cast<std::ptrdiff_t>(row) * baked.fieldSize.x;
        // Rows of the field are tightly packed, while atlas rows are 1024 apart: row 2 of a field
        // placed at (10, 3) starts at 5 * 1024 + 10 = 5130.
        const std::size_t target =
            static_cast<std::size_t>(place.y + row) * kAtlasWidth + static_cast<std::size_t>(place.x);
        std::copy(source, source + baked.fieldSize.x, pixels.begin() + static_cast<std::ptrdiff_t>(target));
    }
}

struct AtlasPicture {
    std::unordered_map<char32_t, Glyph> glyphs;
    std::vector<std::uint8_t> pixels;
};

// Copies each field to its place and gives its glyph the texture coordinates of that place.
AtlasPicture Assemble(std::vector<BakedCharacter>& baked, const std::vector<stbrp_rect>& places, int height) {
    const glm::vec2 atlasSize(kAtlasWidth, height);
    const std::size_t texels = static_cast<std::size_t>(kAtlasWidth) * static_cast<std::size_t>(height);
    // Zero is the value farthest outside an outline, so the gaps and unused space draw as empty.
    AtlasPicture picture{{}, std::vector<std::uint8_t>(texels, 0)};
    for (const stbrp_rect& place : places) {
        BakedCharacter& character = baked[static_cast<std::size_t>(place.id)];
        if (character.field) {
            CopyField(character, place, picture.pixels);
            const glm::vec2 topLeft(place.x, place.y);
            // The coordinates cover the field without its gap: a field 40 wide at x 512 runs from
            // 0.5 to 552 / 1024, about 0.539. They depend on the final height, so they can only be
            // set after packing.
            character.glyph.uvMin = topLeft / atlasSize;
            character.glyph.uvMax = (topLeft + glm::vec2(character.fieldSize)) / atlasSize;
        }
        picture.glyphs.emplace(character.character, character.glyph);
    }
    return picture;
}

// Asks the font about every ordered pair, as left-right and right-left may differ. A font with all
// 205 characters takes 42,025 lookups. Pairs with no adjustment are left out to keep the table
// small.
std::vector<GlyphAtlas::KerningPair> ReadKerning(const stbtt_fontinfo& font, const std::vector<BakedCharacter>& baked,
                                                 float unitsPerLine) {
    std::vector<GlyphAtlas::KerningPair> pairs;
    for (const BakedCharacter& left : baked) {
        for (const BakedCharacter& right : baked) {
            if (const int units = stbtt_GetGlyphKernAdvance(&font, left.glyphIndex, right.glyphIndex); units != 0) {
                pairs.push_back({left.character, right.character, static_cast<float>(units) / unitsPerLine});
            }
        }
    }
    return pairs;
}

// FNV-1a, 64 bits: quick over a font's few hundred kilobytes, and a cache check, not a seal.
class Fnv1a {
public:
    void Add(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) {
            // The xor comes before the multiplication, as FNV-1a requires, and the product wraps
            // at 64 bits by design.
            m_Hash = (m_Hash ^ byte) * 0x100000001B3ull;
        }
    }
    // Hashes the value as it lies in memory, so pass only types without padding, whose bytes could
    // differ between equal values.
    template <class Value>
    void AddValue(const Value& value) {
        Add(std::as_bytes(std::span(&value, 1)));
    }
    void Add(std::span<const std::byte> bytes) {
        Add(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
    std::uint64_t Get() const { return m_Hash; }

private:
    std::uint64_t m_Hash = 0xCBF29CE484222325ull;
};

}  // namespace

std::uint64_t GlyphBaker::Fingerprint(std::span<const std::uint8_t> font) {
    Fnv1a hash;
    // The length goes first, marking where the font's bytes end and the settings begin.
    hash.AddValue(font.size());
    hash.Add(font);
    for (const CharacterRange& range : kCharacterSet) {
        hash.AddValue(range.first);
        hash.AddValue(range.last);
    }
    // The distance scale follows from the padding and needs no entry of its own.
    for (const int size : {static_cast<int>(kBakeLineHeight), kFieldPadding, kAtlasWidth, kGap, static_cast<int>(kOnEdge)}) {
        hash.AddValue(size);
    }
    return hash.Get();
}

std::optional<std::vector<std::uint8_t>> GlyphBaker::ReadFont(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "could not open " + file.string();
        return std::nullopt;
    }
    // The file was opened at its end, so tellg gives the size. A failed tellg gives -1, which is
    // raised to 0 because the cast would turn it into an enormous size. An empty file yields an
    // empty vector here and is turned down by Bake.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        error = "could not read " + file.string();
        return std::nullopt;
    }
    return bytes;
}

std::optional<GlyphAtlas> GlyphBaker::BakeFile(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::vector<std::uint8_t>> font = ReadFont(file, error);
    std::optional<GlyphAtlas> atlas = font ? Bake(*font, error) : std::nullopt;
    // Only Bake's errors get the file name, since ReadFont's already carry it.
    if (font && !atlas) {
        error = file.string() + ": " + error;
    }
    return atlas;
}

std::optional<GlyphAtlas> GlyphBaker::Bake(std::span<const std::uint8_t> font, std::string& error) {
    stbtt_fontinfo info;
    // Under 12 bytes the data is not looked at. Index 0 takes the first font when the file is a
    // collection. The info keeps pointing into these bytes, so they must stay in place until the
    // kerning is read.
    const int offset = font.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(font.data(), 0);
    if (offset < 0 || stbtt_InitFont(&info, font.data(), offset) == 0) {
        error = "not a TrueType font";
        return std::nullopt;
    }
    if (stbtt_FindGlyphIndex(&info, '?') == 0) {
        error = "the font has no '?' to stand in for missing characters";
        return std::nullopt;
    }
    float unitsPerLine = 0.0f;
    const FontMetrics metrics = ReadMetrics(info, unitsPerLine);
    // A zero or negative line height would spoil every length divided by it, so this comes before
    // any glyph is baked.
    if (!(unitsPerLine > 0.0f)) {
        error = "the font's ascent and descent give no line height";
        return std::nullopt;
    }
    std::vector<BakedCharacter> baked = BakeCharacterSet(info, unitsPerLine);
    std::vector<stbrp_rect> places;
    // GL ES 3 takes any texture size, so the atlas is as tall as its glyphs need.
    const std::optional<int> height = Pack(baked, places);
    if (!height) {
        error = "the glyphs do not fit a " + std::to_string(kAtlasWidth) + " x " + std::to_string(kLargestAtlasHeight) +
                " atlas";
        return std::nullopt;
    }
    AtlasPicture picture = Assemble(baked, places, *height);
    // Kerning is read from baked, not from picture, so moving the picture's parts in the same call
    // is sound in whatever order the arguments are evaluated.
    return GlyphAtlas(metrics, std::move(picture.glyphs), ReadKerning(info, baked, unitsPerLine),
                      glm::ivec2(kAtlasWidth, *height), std::move(picture.pixels));
}

}  // namespace Platform
