/*
 * Holds a baked font for lookup by character and by ordered pair. The constructor takes over the
 * glyphs and pixels, insists on a fallback glyph and packs each kerning pair into one integer key,
 * which GetKerningPairs later splits again.
 */
#include "platform/render/GlyphAtlas.h"

#include <stdexcept>
#include <utility>

namespace Platform {

namespace {

constexpr char32_t kFallbackCharacter = '?';

}  // namespace

GlyphAtlas::GlyphAtlas(FontMetrics metrics, std::unordered_map<char32_t, Glyph> glyphs,
                       const std::vector<KerningPair>& kerning, glm::ivec2 size, std::vector<std::uint8_t> pixels)
    : m_Metrics(metrics), m_Glyphs(std::move(glyphs)), m_Size(size), m_Pixels(std::move(pixels)) {
    // Searches the member, since the parameter has already been moved from.
    const auto fallback = m_Glyphs.find(kFallbackCharacter);
    if (fallback == m_Glyphs.end()) {
        throw std::invalid_argument("a glyph atlas needs '?' to stand in for characters it lacks");
    }
    // Points into m_Glyphs, whose elements keep their addresses when the map rehashes or is moved.
    m_Fallback = &fallback->second;
    for (const KerningPair& pair : kerning) {
        // For a pair listed twice, emplace keeps the first adjustment.
        m_Kerning.emplace(PairKey(pair.left, pair.right), pair.adjustment);
    }
}

const Glyph& GlyphAtlas::Find(char32_t character) const {
    const auto found = m_Glyphs.find(character);
    return found != m_Glyphs.end() ? found->second : *m_Fallback;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right) const {
    const auto found = m_Kerning.find(PairKey(left, right));
    return found != m_Kerning.end() ? found->second : 0.0f;
}

std::vector<GlyphAtlas::KerningPair> GlyphAtlas::GetKerningPairs() const {
    std::vector<KerningPair> pairs;
    pairs.reserve(m_Kerning.size());
    for (const auto& [key, adjustment] : m_Kerning) {
        pairs.push_back({static_cast<char32_t>(key >> 32), static_cast<char32_t>(key & 0xFFFFFFFFu), adjustment});
    }
    return pairs;
}

std::uint64_t GlyphAtlas::PairKey(char32_t left, char32_t right) {
    // Widened before the shift, as shifting a 32-bit value by 32 is undefined. 'A' (0x41) then 'V'
    // (0x56) gives 0x4100000056; the reverse order gives another key.
    return (static_cast<std::uint64_t>(left) << 32) | right;
}

}  // namespace Platform
