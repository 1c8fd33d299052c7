/*
 * Spares a start the cost of baking glyphs by writing a finished atlas to a flat binary file and
 * reading it back while the font and bake settings still match. Load reads and hashes the font
 * first, then tries the kept file; whatever Parse refuses leads to a fresh bake and a new file.
 * Serialise and Parse mirror each other field by field through Writer and Reader, so a change of
 * order in one needs the same change in the other. Trouble with the cache file is never reported
 * through the caller's error.
 */
#include "platform/render/GlyphAtlasCache.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/render/GlyphBaker.h"
#include "platform/storage/DurableFile.h"

namespace Platform {

namespace {

constexpr std::uint32_t kMagic = 0x41474D53;  // "SMGA" in the machine's byte order
// Raise this when the byte layout changes: Parse refuses a file with another number, so Load bakes
// and writes it anew.
constexpr std::uint32_t kFormat = 1;
// Must be at least the tallest atlas the baker packs, 4096 as well, or such an atlas would be
// saved, refused and baked again at each start.
constexpr int kLargestSide = 4096;
// Far above a real atlas (1024 x a few hundred texels): a bigger file is not one of ours.
constexpr std::size_t kLargestFile = 32u << 20;

// Appends raw values with no padding, names or types between them, so a reader must ask for the
// same types in the same order.
class Writer {
public:
    template <class Value>
    void Put(const Value& value) {
        static_assert(std::is_trivially_copyable_v<Value>);
        m_Bytes.append(reinterpret_cast<const char*>(&value), sizeof(Value));
    }
    void Put(glm::vec2 value) {
        Put(value.x);
        Put(value.y);
    }
    void PutBytes(const std::vector<std::uint8_t>& bytes) {
        m_Bytes.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    std::string Take() { return std::move(m_Bytes); }

private:
    std::string m_Bytes;
};

// Reads values in order; once anything is missing or out of range it stays failed.
class Reader {
public:
    // Keeps only a view: the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : m_Bytes(bytes) {}

    // With too few bytes left it returns zero, marks the failure and stays where it is. m_At never
    // passes the end, so the subtraction cannot wrap.
    template <class Value>
    Value Get() {
        static_assert(std::is_trivially_copyable_v<Value>);
        Value value{};
        if (m_Bytes.size() - m_At < sizeof(Value)) {
            m_Failed = true;
            return value;
        }
        // Glyph records are 41 bytes long, so later values may sit unaligned; copying them out
        // avoids reading through a misaligned pointer.
        std::memcpy(&value, m_Bytes.data() + m_At, sizeof(Value));
        m_At += sizeof(Value);
        return value;
    }
    // NaN and infinity count as damage. The value is still returned, but the failure mark makes
    // Parse drop the atlas.
    float GetFloat() {
        const auto value = Get<float>();
        m_Failed = m_Failed || !std::isfinite(value);
        return value;
    }
    glm::vec2 GetVec2() {
        const float x = GetFloat();
        return {x, GetFloat()};
    }
    // A count of items of `itemBytes` each that the rest of the bytes can hold.
    std::size_t GetCount(std::size_t itemBytes) {
        // Dividing what is left avoids a product that could overflow. With 100 bytes left and 41
        // per glyph, a count of 2 passes and 3 fails, so a damaged count cannot cause a huge
        // allocation.
        const auto count = Get<std::uint32_t>();
        m_Failed = m_Failed || count > (m_Bytes.size() - m_At) / itemBytes;
        return m_Failed ? 0 : count;
    }
    std::vector<std::uint8_t> GetBytes(std::size_t count) {
        if (m_Failed || m_Bytes.size() - m_At < count) {
            m_Failed = true;
            return {};
        }
        const auto* first = reinterpret_cast<const std::uint8_t*>(m_Bytes.data() + m_At);
        m_At += count;
        return {first, first + count};
    }
    void Fail() { m_Failed = true; }
    // Bytes left over are a failure too: the pixels must end exactly where the data does.
    bool Whole() const { return !m_Failed && m_At == m_Bytes.size(); }
    bool Failed() const { return m_Failed; }

private:
    std::string_view m_Bytes;
    std::size_t m_At = 0;
    bool m_Failed = false;
};

// The size on file, not of the struct: 4 for the character, 36 for four vec2s and the advance, 1
// for visibility, so 41. Keep it in step with Serialise.
constexpr std::size_t kGlyphBytes = sizeof(std::uint32_t) + 9 * sizeof(float) + sizeof(std::uint8_t);
constexpr std::size_t kPairBytes = 2 * sizeof(std::uint32_t) + sizeof(float);

Glyph ReadGlyph(Reader& in) {
    Glyph glyph;
    glyph.quadMin = in.GetVec2();
    glyph.quadMax = in.GetVec2();
    glyph.uvMin = in.GetVec2();
    glyph.uvMax = in.GetVec2();
    glyph.advance = in.GetFloat();
    const auto visible = in.Get<std::uint8_t>();
    if (visible > 1) {
        in.Fail();
    }
    glyph.visible = visible == 1;
    return glyph;
}

void SaveQuietly(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ignored;
    // A failure here is dropped, as only the outcome of the write is logged.
    std::filesystem::create_directories(file.parent_path(), ignored);
    // A cache nobody needs back after a power cut, and never written through a link.
    const DurableFileResult written =
        DurableFile::Replace(file, bytes, {.keepBackup = false, .flush = false, .followLinks = false});
    if (written.ok) {
        Log::Info("[Font] the UI glyphs are kept in " + file.string() + " for the next start");
    } else {
        Log::Info("[Font] the UI glyphs could not be kept for the next start: " + written.error);
    }
}

}  // namespace

std::optional<std::filesystem::path> GlyphAtlasCache::DefaultFolder() {
    // An unset, empty or relative value is passed over, so the folder never depends on the working
    // directory.
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && cache[0] == '/') {
        return std::filesystem::path(cache) / "spiralmint";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".cache" / "spiralmint";
    }
    return std::nullopt;
}

std::optional<GlyphAtlas> GlyphAtlasCache::Load(const std::filesystem::path& fontFile, std::string& error) const {
    // Needed even when a kept atlas will serve, since the fingerprint is made from the font's
    // bytes.
    const std::optional<std::vector<std::uint8_t>> font = GlyphBaker::ReadFont(fontFile, error);
    if (!font) {
        return std::nullopt;
    }
    const std::uint64_t fingerprint = GlyphBaker::Fingerprint(*font);
    if (!m_File.empty()) {
        const DurableReadResult kept = DurableFile::ReadAll(m_File, kLargestFile);
        if (kept.status == DurableReadStatus::Ok) {
            if (std::optional<GlyphAtlas> atlas = Parse(kept.bytes, fingerprint)) {
                return atlas;
            }
        }
    }
    std::optional<GlyphAtlas> atlas = GlyphBaker::Bake(*font, error);
    if (!atlas) {
        // Bake sees only bytes and cannot name the file; ReadFont's own errors already do.
        error = fontFile.string() + ": " + error;
        return std::nullopt;
    }
    if (!m_File.empty()) {
        SaveQuietly(m_File, Serialise(*atlas, fingerprint));
    }
    return atlas;
}

std::string GlyphAtlasCache::Serialise(const GlyphAtlas& atlas, std::uint64_t fingerprint) {
    Writer out;
    out.Put(kMagic);
    out.Put(kFormat);
    out.Put(fingerprint);
    const FontMetrics& metrics = atlas.GetMetrics();
    out.Put(metrics.ascent);
    out.Put(metrics.descent);
    out.Put(metrics.lineGap);
    out.Put(static_cast<std::int32_t>(atlas.GetSize().x));
    out.Put(static_cast<std::int32_t>(atlas.GetSize().y));
    out.Put(static_cast<std::uint32_t>(atlas.GetGlyphs().size()));
    // The map has no fixed order, so equal atlases may give different bytes. Parse does not depend
    // on the order.
    for (const auto& [character, glyph] : atlas.GetGlyphs()) {
        out.Put(static_cast<std::uint32_t>(character));
        out.Put(glyph.quadMin);
        out.Put(glyph.quadMax);
        out.Put(glyph.uvMin);
        out.Put(glyph.uvMax);
        out.Put(glyph.advance);
        out.Put(static_cast<std::uint8_t>(glyph.visible ? 1 : 0));
    }
    const std::vector<GlyphAtlas::KerningPair> pairs = atlas.GetKerningPairs();
    out.Put(static_cast<std::uint32_t>(pairs.size()));
    for (const GlyphAtlas::KerningPair& pair : pairs) {
        out.Put(static_cast<std::uint32_t>(pair.left));
        out.Put(static_cast<std::uint32_t>(pair.right));
        out.Put(pair.adjustment);
    }
    // No length is written: Parse works it out as width times height.
    out.PutBytes(atlas.GetPixels());
    return out.Take();
}

std::optional<GlyphAtlas> GlyphAtlasCache::Parse(std::string_view bytes, std::uint64_t fingerprint) {
    Reader in(bytes);
    if (in.Get<std::uint32_t>() != kMagic || in.Get<std::uint32_t>() != kFormat ||
        in.Get<std::uint64_t>() != fingerprint) {
        return std::nullopt;
    }
    FontMetrics metrics;
    metrics.ascent = in.GetFloat();
    metrics.descent = in.GetFloat();
    metrics.lineGap = in.GetFloat();
    glm::ivec2 size;
    size.x = in.Get<std::int32_t>();
    size.y = in.Get<std::int32_t>();
    // Checked before the sides are multiplied for the pixel count. A side missing from a short
    // file reads as 0 and is refused here.
    if (size.x < 1 || size.y < 1 || size.x > kLargestSide || size.y > kLargestSide) {
        return std::nullopt;
    }
    std::unordered_map<char32_t, Glyph> glyphs;
    const std::size_t glyphCount = in.GetCount(kGlyphBytes);
    for (std::size_t i = 0; i < glyphCount && !in.Failed(); ++i) {
        // Read in its own statement because the order in which emplace's arguments are evaluated
        // is not fixed.
        const auto character = static_cast<char32_t>(in.Get<std::uint32_t>());
        glyphs.emplace(character, ReadGlyph(in));
    }
    // A failed reader gives a count of 0, so nothing is allocated for damaged data.
    std::vector<GlyphAtlas::KerningPair> pairs(in.GetCount(kPairBytes));
    for (GlyphAtlas::KerningPair& pair : pairs) {
        pair.left = static_cast<char32_t>(in.Get<std::uint32_t>());
        pair.right = static_cast<char32_t>(in.Get<std::uint32_t>());
        pair.adjustment = in.GetFloat();
    }
    std::vector<std::uint8_t> pixels = in.GetBytes(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
    // Earlier read failures surface here. An atlas without '?' is refused as well, since it stands
    // in for missing characters.
    if (!in.Whole() || !glyphs.contains(U'?')) {
        return std::nullopt;
    }
    return GlyphAtlas(metrics, std::move(glyphs), pairs, size, std::move(pixels));
}

}  // namespace Platform
