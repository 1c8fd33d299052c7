#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "e2e/RealWindowTest.h"

namespace {

struct SizeCase {
    const char* name;
    glm::ivec2 size;
};

const SizeCase kPortraitPhone{"PortraitPhone", {540, 960}};
const SizeCase kTallPhone{"TallPhone", {1080, 2400}};
const SizeCase kTablet{"Tablet", {1536, 2048}};

// Smaller than this a phone's text cannot be read at arm's length.
constexpr float kLeastFontPixels = 12.0f;
// Edges that touch, or meet within rounding, are no overlap.
constexpr float kTolerance = 1.0f;

struct Box {
    glm::vec2 min;
    glm::vec2 max;
};

// A button's whole rectangle; a text's line, as high as its font, where the glyphs are drawn
// (its rectangle may be taller than the line, and the spare room overlaps nothing a player sees).
Box Drawn(const ShownLayout::Element& element) {
    if (element.kind != "text" || element.fontPixels >= element.size.y) {
        return {element.min, element.Max()};
    }
    const float middle = element.min.y + element.size.y * 0.5f;
    const float half = element.fontPixels * 0.5f;
    return {{element.min.x, middle - half}, {element.Max().x, middle + half}};
}

bool Overlap(const Box& a, const Box& b) {
    const glm::vec2 low = glm::max(a.min, b.min);
    const glm::vec2 high = glm::min(a.max, b.max);
    return high.x - low.x > kTolerance && high.y - low.y > kTolerance;
}

bool Contains(const Box& outer, const Box& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min + kTolerance)) &&
           glm::all(glm::greaterThanEqual(outer.max + kTolerance, inner.max));
}

// What a player would see wrong on this screen: a button or text of the layout cut by the
// screen's edge, two buttons or two texts of one canvas drawn over each other (a label inside
// its card is fine), text too small to read. Labels over the 3D world go where the view puts them.
std::vector<std::string> LayoutFaults(const ShownLayout& layout) {
    std::vector<std::string> faults;
    std::vector<const ShownLayout::Element*> shown;
    for (const ShownLayout::Element& element : layout.elements) {
        const bool text = element.kind == "text" && !element.text.empty();
        if ((element.kind == "button" || text) && !element.followsWorld) {
            shown.push_back(&element);
        }
    }
    const glm::vec2 screen(layout.moment.screen);
    for (const ShownLayout::Element* element : shown) {
        if (glm::any(glm::lessThan(element->min, glm::vec2(-kTolerance))) ||
            glm::any(glm::greaterThan(element->Max(), screen + kTolerance))) {
            faults.push_back(element->name + " runs off the screen");
        }
        if (element->kind == "text" && element->fontPixels < kLeastFontPixels) {
            faults.push_back(element->name + " is " + std::to_string(element->fontPixels) + " px high");
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const ShownLayout::Element& a = *shown[i];
            const ShownLayout::Element& b = *shown[j];
            const Box boxA = Drawn(a);
            const Box boxB = Drawn(b);
            if (a.kind != b.kind || a.canvas != b.canvas || !Overlap(boxA, boxB) || Contains(boxA, boxB) ||
                Contains(boxB, boxA)) {
                continue;
            }
            faults.push_back(a.name + " and " + b.name + " overlap");
        }
    }
    return faults;
}

// Where a maintainer finds the pictures: beside the test programs, in the build folder.
std::filesystem::path ScreenshotFile(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::current_path() / "window-screenshots";
    std::filesystem::create_directories(folder);
    return folder / (name + ".png");
}

class WindowSizeTest : public RealWindowTest {
protected:
    // Resizes the window while the game plays and checks the HUD the game then shows.
    void ResizeAndCheck(const SizeCase& size) {
        SCOPED_TRACE(size.name);
        ASSERT_TRUE(m_Window->Resize(size.size));
        const std::optional<ShownLayout> layout = WaitFor(
            [&size](const ShownLayout& shown) { return shown.moment.screen == size.size && shown.ShowsButton("AddCoin"); },
            std::string("the HUD at ") + size.name);
        ASSERT_TRUE(layout);
        EXPECT_THAT(LayoutFaults(*layout), ::testing::IsEmpty());
    }
};

class WindowSizeShots : public WindowSizeTest, public ::testing::WithParamInterface<SizeCase> {};

}  // namespace

TEST_P(WindowSizeShots, TheHudFitsTheScreenAndTheLastFrameIsKept) {
    const std::filesystem::path screenshot = ScreenshotFile(GetParam().name);
    std::filesystem::remove(screenshot);
    RunningGame game = m_Game.Start(WindowArgs({"--screenshot", screenshot.string()}));
    ASSERT_NO_FATAL_FAILURE(AttachWindow(game));
    ResizeAndCheck(GetParam());
    const GameRun run = CloseWindow(game);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(screenshot));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowSizeShots, ::testing::Values(kPortraitPhone, kTallPhone, kTablet),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

TEST_F(WindowSizeTest, TheHudFollowsTheWindowThroughResizesWhilePlaying) {
    RunningGame game = m_Game.Start(WindowArgs());
    ASSERT_NO_FATAL_FAILURE(AttachWindow(game));
    for (const SizeCase& size : {kTallPhone, kTablet, kPortraitPhone, kTallPhone}) {
        ResizeAndCheck(size);
    }
    // The pointer still meets the HUD where it is now drawn: the settings bar opens.
    ASSERT_TRUE(ClickWhenShown("Settings"));
    EXPECT_TRUE(WaitFor([](const ShownLayout& layout) { return layout.ShowsButton("Haptic"); }, "the settings bar"));
    const GameRun run = CloseWindow(game);
    EXPECT_EQ(run.exitCode, 0) << run.err;
}
