/*
 * Checks that the game settings live in settings.json, apart from the player's save. LoadSettings
 * has to run first: it fills the fields from the file or with defaults, and only then do the
 * setters write their changes. Calling LoadSettings again on the same asset stands for the next
 * start of the game.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GameSettings.h"
#include "data/PlayerDataFixture.h"
#include "platform/loop/Application.h"

using Korvel::Data::GameSettings;
using Notation = GameSettings::Notation;
using Platform::LogType;

namespace {

class GameSettingsTest : public DataTests::PlayerDataTest {
protected:
    // The base fixture is built first, so the engine and the temporary data folder are ready here.
    // The registry owns the asset and the fixture keeps only a pointer to it.
    GameSettingsTest()
        : settings(&static_cast<GameSettings&>(
              engine.GetAssets().Add(std::make_unique<GameSettings>(), Korvel::Core::kAssetFolder))) {}

    std::filesystem::path SettingsPath() const { return File("settings.json"); }

    GameSettings* settings;
};

TEST_F(GameSettingsTest, AMissingFileGivesTheDefaultsWithOneWarningAndIsWrittenSoTheNextStartIsQuiet) {
    settings->LoadSettings();

    EXPECT_EQ(settings->GetNotation(), Notation::Short);
    EXPECT_FALSE(settings->BatteryMode());
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    // Compared as exact text, so member order and the lower-case notation name are part of the
    // file format.
    EXPECT_EQ(Read(SettingsPath()), R"({"m_Notation":"short","m_BatteryMode":false})");
    log.Clear();
    settings->LoadSettings();
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(GameSettingsTest, AChangeIsWrittenAtOnceAndReadBackAtTheNextStart) {
    settings->LoadSettings();
    // Writes a player save first, so there is a record to compare after the settings change.
    player->SaveData();
    const std::string save = Read(SavePath());

    settings->SetNotation(Notation::Scientific);
    settings->SetBatteryMode(true);
    // Reads the file back, so the checks below also cover what the setters wrote.
    settings->LoadSettings();

    EXPECT_EQ(settings->GetNotation(), Notation::Scientific);
    EXPECT_TRUE(settings->BatteryMode());
    EXPECT_EQ(Read(SavePath()), save) << "the save's record is not touched";
}

// The window's frame pacing reads the platform's switch: the file read and every change reach it.
TEST_F(GameSettingsTest, BatteryModeReachesTheFramePacing) {
    Write(SettingsPath(), R"({"m_Notation":"short","m_BatteryMode":true})");
    settings->LoadSettings();
    EXPECT_TRUE(Platform::Application::BatteryMode());
    settings->SetBatteryMode(false);
    EXPECT_FALSE(Platform::Application::BatteryMode());
}

struct BadFileCase {
    const char* name;
    const char* text;
};

// Combines the fixture's data folder with one damaged text per run.
class GameSettingsBadFileTest : public GameSettingsTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(GameSettingsBadFileTest, GivesTheDefaultsWithOneWarningAndLeavesTheFileForTheNextChange) {
    Write(SettingsPath(), GetParam().text);

    settings->LoadSettings();

    EXPECT_EQ(settings->GetNotation(), Notation::Short);
    EXPECT_FALSE(settings->BatteryMode());
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    // Unlike a missing file, a damaged one is not replaced with the defaults by the load.
    EXPECT_EQ(Read(SettingsPath()), GetParam().text);
}

// The rows go from text that does not parse to objects with one unusable value. In AWrongType the
// notation is good and only the battery member, a text instead of a boolean, causes the warning.
INSTANTIATE_TEST_SUITE_P(Files, GameSettingsBadFileTest,
                         ::testing::Values(BadFileCase{"NotJson", "{\"m_Notation\":"}, BadFileCase{"NotAnObject", "[1,2]"},
                                           BadFileCase{"AWrongType", R"({"m_Notation":"short","m_BatteryMode":"yes"})"},
                                           BadFileCase{"AnUnknownNotation", R"({"m_Notation":"roman"})"},
                                           BadFileCase{"Empty", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameSettingsTest, NothingIsWrittenBeforeTheFileIsRead) {
    Write(SettingsPath(), R"({"m_Notation":"scientific","m_BatteryMode":true})");

    // No load has run yet, so this must not overwrite the file; the load below then brings back
    // true.
    settings->SetBatteryMode(false);

    EXPECT_EQ(Read(SettingsPath()), R"({"m_Notation":"scientific","m_BatteryMode":true})");
    EXPECT_TRUE(log.Contains("has not been read yet"));
    settings->LoadSettings();
    EXPECT_TRUE(settings->BatteryMode()) << "the player's file wins over a change made before it was read";
}

}  // namespace
