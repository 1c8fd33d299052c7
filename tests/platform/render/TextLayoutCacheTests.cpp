/*
 * Checks that cached text layouts follow their labels and are dropped once unused. Each test asks
 * the cache for a label's layout with Get and closes a frame with EndFrame, which is what ages the
 * entries. Changed labels are compared with a layout built directly from the same inputs, and the
 * other tests look at entry and glyph counts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/object/GameObject.h"
#include "platform/render/TextLayoutCache.h"
#include "platform/ui/Text.h"
#include "RenderTestFonts.h"
#include "support/EngineFixture.h"

namespace {

using Platform::Text;

constexpr glm::vec2 kSize{200.0f, 100.0f};

class TextLayoutCacheTest : public TestSupport::EngineTest {
protected:
    // The font size is fixed at 10 so that the FontSize case, which sets 20, is a real change.
    Text& MakeLabel(const std::string& text) {
        Text& label = Platform::GameObject::Create("Label").AddComponent<Text>();
        label.m_Text = text;
        label.m_FontSize = 10.0f;
        return label;
    }

    Platform::GlyphAtlas m_Atlas = RenderTestFonts::Monospaced();
    Platform::TextLayoutCache m_Cache;
};

// One way to make a cached layout stale: change edits the label, the rectangle's size, or both.
struct ChangeCase {
    const char* name;
    std::function<void(Text&, glm::vec2& size)> change;
};

class TextLayoutCacheChangeTest : public TextLayoutCacheTest, public ::testing::WithParamInterface<ChangeCase> {};

// Whatever a label changes, the next frame draws the change; the layout before it is compared
// with one built from scratch.
TEST_P(TextLayoutCacheChangeTest, AChangedLabelIsLaidOutAgain) {
    Text& label = MakeLabel("one two");
    glm::vec2 size = kSize;
    // Fills the cache with the layout of the unchanged label; without this the second Get would
    // have nothing stale to return.
    m_Cache.Get(label, size, m_Atlas);
    m_Cache.EndFrame();

    GetParam().change(label, size);
    const Platform::TextLayout& cached = m_Cache.Get(label, size, m_Atlas);
    Platform::TextLayout fresh;
    fresh.Build(label.GetRuns(), label.m_FontSize, size, label.GetAlignmentFactor(), m_Atlas);

    // Fatal on purpose: the loop indexes both glyph lists by the fresh one's length.
    ASSERT_EQ(cached.GetGlyphs().size(), fresh.GetGlyphs().size());
    for (std::size_t i = 0; i < fresh.GetGlyphs().size(); ++i) {
        EXPECT_EQ(cached.GetGlyphs()[i].min, fresh.GetGlyphs()[i].min) << i;
        EXPECT_EQ(cached.GetGlyphs()[i].color, fresh.GetGlyphs()[i].color) << i;
    }
}

// The narrowed rectangle is 20 wide, too little for "one two" on one line, so the second word must
// move.
INSTANTIATE_TEST_SUITE_P(
    Changes, TextLayoutCacheChangeTest,
    ::testing::Values(
        ChangeCase{"Text", [](Text& label, glm::vec2&) { label.m_Text = "three"; }},
        ChangeCase{"Color", [](Text& label, glm::vec2&) { label.m_Color = glm::vec4(1.0f, 0.0f, 0.0f, 1.0f); }},
        ChangeCase{"Tint", [](Text& label, glm::vec2&) { label.SetTint(glm::vec4(0.5f)); }},
        ChangeCase{"FontSize", [](Text& label, glm::vec2&) { label.m_FontSize = 20.0f; }},
        ChangeCase{"Alignment", [](Text& label, glm::vec2&) { label.m_Alignment = Text::Alignment::LowerRight; }},
        ChangeCase{"RectangleNarrowed", [](Text&, glm::vec2& size) { size.x = 20.0f; }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(TextLayoutCacheTest, LabelsNotDrawnForAWhileAreForgotten) {
    Text& shown = MakeLabel("shown");
    Text& hidden = MakeLabel("hidden");
    const auto frame = [&] {
        m_Cache.Get(shown, kSize, m_Atlas);
        m_Cache.EndFrame();
    };
    // The hidden label is requested once, before the first EndFrame, and never again.
    m_Cache.Get(hidden, kSize, m_Atlas);
    frame();
    // With the frame above this makes exactly kKeptFrames calls of EndFrame. If the constant were
    // 3, the loop would add two frames, the entry would survive all three, and the fourth would
    // drop it.
    for (std::uint64_t i = 1; i < Platform::TextLayoutCache::kKeptFrames; ++i) {
        frame();
    }
    EXPECT_EQ(m_Cache.GetEntryCount(), 2u) << "a label hidden for a moment keeps its layout";
    frame();
    EXPECT_EQ(m_Cache.GetEntryCount(), 1u);
}

TEST_F(TextLayoutCacheTest, EachLabelKeepsItsOwnLayout) {
    Text& first = MakeLabel("a");
    Text& second = MakeLabel("bb");
    // Both layouts are cached before either is checked, so one label receiving the other's layout
    // would show as a wrong glyph count.
    m_Cache.Get(first, kSize, m_Atlas);
    m_Cache.Get(second, kSize, m_Atlas);
    EXPECT_EQ(m_Cache.Get(first, kSize, m_Atlas).GetGlyphs().size(), 1u);
    EXPECT_EQ(m_Cache.Get(second, kSize, m_Atlas).GetGlyphs().size(), 2u);
}

}  // namespace
