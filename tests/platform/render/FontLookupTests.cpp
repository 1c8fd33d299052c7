/*
 * Checks the order in which a font lookup searches: folders in the order given, then file names
 * within a folder, with folders that bear a font's name passed over. The fixture names a game
 * folder and a system folder inside a scratch folder, and the tests fill them before calling Find.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/render/FontLookup.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using Platform::FontLookup;

constexpr std::string_view kNames[] = {"Bold.ttf", "Regular.ttf"};

class FontLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(m_Game);
        fs::create_directories(m_System);
    }

    static void Touch(const fs::path& file) { std::ofstream(file) << "font"; }

    // Members are initialised in the order they are declared, so the scratch folder must stay
    // first: m_Root, the two folders and the lookup are each built from what stands above them.
    const ScratchFolder m_Scratch{"spiralmint-fonts"};
    const fs::path& m_Root = m_Scratch.Path();
    fs::path m_Game = m_Root / "game";
    fs::path m_System = m_Root / "system";
    FontLookup m_Lookup{{m_Game, m_System}};
};

TEST_F(FontLookupTest, TheGamesOwnFontWinsOverTheSystems) {
    Touch(m_System / "Bold.ttf");
    Touch(m_Game / "Regular.ttf");
    EXPECT_EQ(m_Lookup.Find(kNames), m_Game / "Regular.ttf");
}

TEST_F(FontLookupTest, WithinAFolderTheNamesAreTriedInOrder) {
    Touch(m_System / "Regular.ttf");
    Touch(m_System / "Bold.ttf");
    EXPECT_EQ(m_Lookup.Find(kNames), m_System / "Bold.ttf");
}

TEST_F(FontLookupTest, NothingFoundWhenNoFolderHoldsTheFont) {
    fs::create_directories(m_Game / "Bold.ttf");  // a folder of that name is no font
    EXPECT_EQ(m_Lookup.Find(kNames), std::nullopt);
    EXPECT_EQ(FontLookup({m_Root / "missing"}).Find(kNames), std::nullopt);
}

}  // namespace
