/*
 * Places dummy font files in two temporary folders and checks which path the lookup returns.
 * Folders are searched in the order given, and the names in order within each folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "platform/render/FontLookup.h"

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
    void TearDown() override { fs::remove_all(m_Root); }

    static void Touch(const fs::path& file) { std::ofstream(file) << "font"; }

    // The process id keeps test runs in parallel apart. The members below are built from this
    // path, so it must stay declared first.
    fs::path m_Root = fs::temp_directory_path() / ("spiralmint-fonts-" + std::to_string(getpid()));
    fs::path m_Game = m_Root / "game";
    fs::path m_System = m_Root / "system";
    // Constructed before SetUp makes the folders, so Find has to look at the disk when it is
    // called.
    FontLookup m_Lookup{{m_Game, m_System}};
};

TEST_F(FontLookupTest, TheGamesOwnFontWinsOverTheSystems) {
    Touch(m_System / "Bold.ttf");
    Touch(m_Game / "Regular.ttf");
    // Bold is the first name, yet the earlier folder wins over the earlier name.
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
