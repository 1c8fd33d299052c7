/*
 * Checks that a glyph atlas survives being turned into bytes and back, that bytes damaged in a
 * range of ways are rejected, and that the file cache bakes, keeps and reads atlases by way of
 * that same byte form. The in-memory tests use a made-up font and fingerprint, so they run without
 * any installed font; the file tests need the system font and skip without it. ExpectSameAtlas is
 * the comparison that both groups share.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "RenderTestFonts.h"
#include "platform/render/GlyphAtlasCache.h"
#include "platform/render/GlyphBaker.h"

namespace {

using Platform::GlyphAtlas;
using Platform::GlyphAtlasCache;

// Any value would do here, as long as Serialise and Parse are given the same one.
constexpr std::uint64_t kFingerprint = 0x0123456789ABCDEFull;

// Looks up each expected glyph in the actual atlas, so the order in which the glyphs are stored
// does not matter. The count is asserted first: with equal counts and every expected glyph
// matched, no extra one can hide. A failed ASSERT leaves only this function, and the calling test
// carries on.
void ExpectSameAtlas(const GlyphAtlas& actual, const GlyphAtlas& expected) {
    EXPECT_EQ(actual.GetSize(), expected.GetSize());
    EXPECT_EQ(actual.GetPixels(), expected.GetPixels());
    EXPECT_FLOAT_EQ(actual.GetMetrics().ascent, expected.GetMetrics().ascent);
    EXPECT_FLOAT_EQ(actual.GetMetrics().descent, expected.GetMetrics().descent);
    ASSERT_EQ(actual.GetGlyphs().size(), expected.GetGlyphs().size());
    for (const auto& [character, glyph] : expected.GetGlyphs()) {
        const Platform::Glyph& read = actual.Find(character);
        EXPECT_EQ(read.quadMin, glyph.quadMin) << static_cast<int>(character);
        EXPECT_EQ(read.quadMax, glyph.quadMax) << static_cast<int>(character);
        EXPECT_EQ(read.uvMin, glyph.uvMin) << static_cast<int>(character);
        EXPECT_EQ(read.uvMax, glyph.uvMax) << static_cast<int>(character);
        EXPECT_EQ(read.advance, glyph.advance) << static_cast<int>(character);
        EXPECT_EQ(read.visible, glyph.visible) << static_cast<int>(character);
    }
    // This loop finds pairs that are lost or changed; the count after it finds pairs that were
    // added.
    for (const GlyphAtlas::KerningPair& pair : expected.GetKerningPairs()) {
        EXPECT_EQ(actual.Kerning(pair.left, pair.right), pair.adjustment);
    }
    EXPECT_EQ(actual.GetKerningPairs().size(), expected.GetKerningPairs().size());
}

TEST(GlyphAtlasCacheTest, AnAtlasReadsBackAsItWasKept) {
    const GlyphAtlas atlas = RenderTestFonts::Monospaced();
    const std::optional<GlyphAtlas> read = GlyphAtlasCache::Parse(GlyphAtlasCache::Serialise(atlas, kFingerprint), kFingerprint);
    ASSERT_TRUE(read.has_value());
    ExpectSameAtlas(*read, atlas);
    // The literal ties the result to the number the font was built with, not just to the atlas it
    // was compared with.
    EXPECT_EQ(read->Kerning('A', 'V'), -0.1f);
}

// A kept file is only trusted whole and for the very bake it was made from; anything else is
// baked over. Offsets below follow the file's layout: magic, format, fingerprint (16 bytes),
// three metrics, width and height (20 bytes), then the glyph count.
struct DamageCase {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    std::function<void(std::string&)> damage;
    // What Parse is asked for, never what the file is made with. By default the two agree, so that
    // only the damage can cause the refusal.
    std::uint64_t fingerprint = kFingerprint;
};

// Overwrites four bytes in place without changing the length. Nothing checks the range, so at + 4
// must not pass the end of the bytes.
void PutFloat(std::string& bytes, std::size_t at, float value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

void PutInt(std::string& bytes, std::size_t at, std::uint32_t value) {
    std::memcpy(bytes.data() + at, &value, sizeof(value));
}

class GlyphAtlasCacheDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(GlyphAtlasCacheDamageTest, IsNotTrusted) {
    std::string bytes = GlyphAtlasCache::Serialise(RenderTestFonts::Monospaced(), kFingerprint);
    GetParam().damage(bytes);
    EXPECT_FALSE(GlyphAtlasCache::Parse(bytes, GetParam().fingerprint).has_value());
}

// With the layout above, the format is at byte 4, the ascent at 16, the width at 28, the height at
// 32, the glyph count at 36 and the first glyph at 40. A change to the layout must move these
// numbers too, or a case may damage another field than its name says. AnotherFont leaves the bytes
// whole and only asks for a different fingerprint.
INSTANTIATE_TEST_SUITE_P(
    Files, GlyphAtlasCacheDamageTest,
    ::testing::Values(
        DamageCase{"AnotherFont", [](std::string&) {}, kFingerprint + 1},
        DamageCase{"Empty", [](std::string& bytes) { bytes.clear(); }},
        DamageCase{"TornInThePixels", [](std::string& bytes) { bytes.pop_back(); }},
        DamageCase{"TornInTheHeader", [](std::string& bytes) { bytes.resize(10); }},
        DamageCase{"WithBytesAfterTheEnd", [](std::string& bytes) { bytes.push_back('x'); }},
        DamageCase{"AnotherFormat", [](std::string& bytes) { PutInt(bytes, 4, 99); }},
        DamageCase{"NotANumberAscent", [](std::string& bytes) { PutFloat(bytes, 16, std::nanf("")); }},
        DamageCase{"NoWidth", [](std::string& bytes) { PutInt(bytes, 28, 0); }},
        DamageCase{"AHugeHeight", [](std::string& bytes) { PutInt(bytes, 32, 1u << 30); }},
        DamageCase{"MoreGlyphsThanTheFileHolds", [](std::string& bytes) { PutInt(bytes, 36, 0xFFFFFFFFu); }},
        DamageCase{"NoQuestionMark", [](std::string& bytes) {
                       // The glyphs (a code, nine numbers and a flag each, from byte 40) are kept in
                       // no set order: find '?' among them and give it another code.
                       constexpr std::size_t kGlyphBytes = 4 + 9 * 4 + 1;
                       // A glyph takes 4 + 36 + 1 = 41 bytes, so the codes stand at 40, 81, 122
                       // and so on.
                       for (std::size_t at = 40; at + kGlyphBytes <= bytes.size(); at += kGlyphBytes) {
                           std::uint32_t code = 0;
                           std::memcpy(&code, bytes.data() + at, sizeof(code));
                           if (code == '?') {
                               // The new code lies outside the printable ASCII this font holds, so
                               // it makes no duplicate; length and count stay right, and the
                               // missing '?' is all that is wrong.
                               PutInt(bytes, at, 0x1F600);
                               return;
                           }
                       }
                       FAIL() << "no '?' among the glyphs";
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// With the real font: the first start bakes and keeps the atlas, later ones read it, and a kept
// atlas of another font or a damaged file is baked over.
class GlyphAtlasCacheFileTest : public ::testing::Test {
protected:
    // A skip returns from here at once but TearDown still runs, which is why it checks for an
    // empty m_Folder before removing anything.
    void SetUp() override {
        const Platform::FontLookup lookup({std::filesystem::path(Platform::FontLookup::kSystemFolder)});
        const auto font = lookup.Find(Platform::FrameRenderer::kFontFiles);
        if (!font) {
            GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
        }
        m_Font = *font;
        std::string error;
        // The fingerprint comes from the same font file that Load is given, so the tests can parse
        // the kept file, or plant one, as the cache itself would see it.
        m_Fingerprint = Platform::GlyphBaker::Fingerprint(*Platform::GlyphBaker::ReadFont(m_Font, error));
        std::string pattern = (std::filesystem::temp_directory_path() / "spiral-glyphcache-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's in the string, so m_Folder may only be
        // taken from it afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_Folder = pattern;
        // The "cache" folder is not made here: the first load has to manage without it and still
        // keep its file.
        m_Cache = m_Folder / "cache" / "ui-glyphs.atlas";
    }
    void TearDown() override {
        if (!m_Folder.empty()) {
            std::filesystem::remove_all(m_Folder);
        }
    }

    // The stream is a temporary, closed at the end of its statement, so the bytes are in the file
    // before a following Load looks.
    void Keep(const std::string& bytes) const {
        std::filesystem::create_directories(m_Cache.parent_path());
        std::ofstream(m_Cache, std::ios::binary) << bytes;
    }
    // Gives an empty string when there is no file, which Parse then refuses.
    std::string Kept() const {
        std::ostringstream bytes;
        bytes << std::ifstream(m_Cache, std::ios::binary).rdbuf();
        return bytes.str();
    }
    // Each call makes a new cache object, so a later load cannot lean on what an earlier object
    // held in memory.
    std::optional<GlyphAtlas> Load() const {
        std::string error;
        std::optional<GlyphAtlas> atlas = GlyphAtlasCache(m_Cache).Load(m_Font, error);
        EXPECT_TRUE(atlas.has_value()) << error;
        return atlas;
    }

    std::filesystem::path m_Font;
    std::uint64_t m_Fingerprint = 0;
    std::filesystem::path m_Folder;
    std::filesystem::path m_Cache;
};

TEST_F(GlyphAtlasCacheFileTest, TheFirstLoadBakesAndKeepsWhatLaterLoadsRead) {
    const std::optional<GlyphAtlas> baked = Load();
    ASSERT_TRUE(baked.has_value());
    ExpectSameAtlas(*baked, *RenderTestFonts::System());
    const std::optional<GlyphAtlas> kept = GlyphAtlasCache::Parse(Kept(), m_Fingerprint);
    ASSERT_TRUE(kept.has_value()) << "the bake is kept for the font it came from";
    ExpectSameAtlas(*kept, *baked);

    // A kept atlas of the right fingerprint is what a load answers: nothing is baked then.
    Keep(GlyphAtlasCache::Serialise(RenderTestFonts::Monospaced(), m_Fingerprint));
    const std::optional<GlyphAtlas> read = Load();
    ASSERT_TRUE(read.has_value());
    ExpectSameAtlas(*read, RenderTestFonts::Monospaced());
}

TEST_F(GlyphAtlasCacheFileTest, AnAtlasOfAnotherFontOrADamagedFileIsBakedOver) {
    // Flipping the lowest bit always gives a different fingerprint, so the first file is well
    // formed but for another font; the second is no atlas at all.
    for (const std::string& stale : {GlyphAtlasCache::Serialise(RenderTestFonts::Monospaced(), m_Fingerprint ^ 1),
                                     std::string("not an atlas")}) {
        Keep(stale);
        const std::optional<GlyphAtlas> atlas = Load();
        ASSERT_TRUE(atlas.has_value());
        ExpectSameAtlas(*atlas, *RenderTestFonts::System());
        EXPECT_TRUE(GlyphAtlasCache::Parse(Kept(), m_Fingerprint).has_value()) << "rewritten for this font";
    }
}

TEST_F(GlyphAtlasCacheFileTest, ACacheThatCannotBeWrittenStillGivesTheAtlas) {
    // A folder in the way stops the write even for a user whom file permissions would not stop.
    std::filesystem::create_directories(m_Cache);  // a folder where the file would go
    ASSERT_TRUE(Load().has_value());
    EXPECT_TRUE(std::filesystem::is_directory(m_Cache)) << "left as it was";
}

TEST_F(GlyphAtlasCacheFileTest, AMissingFontIsAnErrorNamingIt) {
    std::string error;
    EXPECT_FALSE(GlyphAtlasCache(m_Cache).Load(m_Folder / "Missing.ttf", error).has_value());
    EXPECT_NE(error.find("Missing.ttf"), std::string::npos) << error;
}

}  // namespace
