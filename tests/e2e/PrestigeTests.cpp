#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/ScriptedGameTest.h"

namespace {

using ::testing::HasSubstr;

// A played game with lifetime earnings, under a remote tuning of its own: past the unlock of 1e9,
// 5e9 is worth 1 + sqrt(5) = 3.236.
class PrestigeTests : public ScriptedGameTest {
protected:
    GameRun PlayTuned(const std::string& script) {
        const std::filesystem::path remote = DataDir().parent_path() / "prestige-remote.json";
        std::ofstream(remote, std::ios::trunc)
            << R"({"Prestige":{"m_UnlockEarnings":1e9,"m_BonusAtUnlock":1.0,"m_Growth":0.5,"m_LeastGain":1.25}})";
        return Play(script, {"--remote-config", remote.string()});
    }

    void PrepareLongGame(double lifetime) {
        PrepareSave([](nlohmann::json& save) {
            save["m_Currencies"]["m_Coin"]["m_Value"] = 400'000;
            save["m_LastMapIndex"] = 1;
            save["m_Settings"]["m_IsSoundOn"] = false;
        });
        std::ofstream(DataDir() / "prestige.json", std::ios::trunc)
            << R"({"m_LifetimeEarnings":)" << lifetime << R"(,"m_Prestiges":0,"m_Multiplier":1.0})";
    }

    nlohmann::json Progress() const { return ReadJson(DataDir() / "prestige.json"); }
};

TEST_F(PrestigeTests, AStartOverClearsTheGameKeepsTheSettingsAndPaysTheMultiplierFromThenOn) {
    PrepareLongGame(5e9);

    const GameRun run = PlayTuned("wait 2\nexpect button PrestigeOffer shown\nclick PrestigeOffer\n"
                             "expect button PrestigeAccept shown\nclick PrestigeAccept\nwait 3\n"
                             "expect state Playing\nexpect button PrestigeOffer hidden\nsave\nquit\n");

    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    EXPECT_THAT(run.out + run.err, HasSubstr("prestige Level1")) << "its analytics event";
    const nlohmann::json save = ReadJson(DataDir() / "data.json");
    EXPECT_LT(save["m_Currencies"]["m_Coin"]["m_Value"].get<double>(), 1000.0) << "the money starts again";
    EXPECT_EQ(save["m_LastMapIndex"], 0) << "the maps start again";
    EXPECT_EQ(save["m_Settings"]["m_IsSoundOn"], false) << "the player's settings are theirs";
    const nlohmann::json progress = Progress();
    EXPECT_EQ(progress["m_Prestiges"], 1);
    EXPECT_NEAR(progress["m_Multiplier"].get<double>(), 3.236, 0.001);
    EXPECT_GE(progress["m_LifetimeEarnings"].get<double>(), 5e9) << "the lifetime is never cleared";

    // The multiplier is in every coin's value: a new game's first coin now pays three times as much.
    const std::string dumped = (DataDir() / "after.json").string();
    const GameRun later = PlayTuned("wait 2\ndump " + dumped + "\nquit\n");
    ASSERT_EQ(later.exitCode, 0) << later.err;
    std::filesystem::remove(DataDir() / "prestige.json");
    std::filesystem::remove(DataDir() / "data.json");
    std::filesystem::remove(DataDir() / "data.json.bak");
    const std::string fresh = (DataDir() / "fresh.json").string();
    ASSERT_EQ(PlayTuned("wait 2\ndump " + fresh + "\nquit\n").exitCode, 0);
    const double multiplied = ReadJson(dumped)["maps"][0]["rate"].get<double>();
    const double plain = ReadJson(fresh)["maps"][0]["rate"].get<double>();
    ASSERT_GT(plain, 0.0);
    EXPECT_NEAR(multiplied / plain, 3.0, 0.25) << "a coin of 5 pays 16 (3.236 cut to whole coins)";
}

// Started over from the second map with its spiral full of coins: the old game's tracks run on
// for a few frames over the new record, and none of their rates may stay in it, where a map not
// unlocked would pay for good.
TEST_F(PrestigeTests, AfterAStartOverFromAnotherMapOnlyTheFirstMapEarns) {
    PrepareSave([](nlohmann::json& save) {
        save["m_LastMapIndex"] = 1;
        save["m_ActiveMapIndex"] = 1;
        save["m_MapsData"][1]["m_CoinListWithCount"] = {30, 20, 10, 5, 0, 0, 0, 0, 0, 0};
        save["m_IncrementalData"]["m_Maps"][1]["m_Data"][2]["m_LevelIndex"] = 11;
    });
    std::ofstream(DataDir() / "prestige.json", std::ios::trunc) << R"({"m_LifetimeEarnings":5e9,"m_Prestiges":0,"m_Multiplier":1.0})";

    const GameRun run = PlayTuned("wait 20\nclick PrestigeOffer\nclick PrestigeAccept\nwait 3\nexpect state Playing\nsave\nquit\n");

    ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
    const nlohmann::json maps = ReadJson(DataDir() / "data.json")["m_MapsData"];
    EXPECT_EQ(maps[1]["m_SecCoinValue"].get<double>(), 0.0);
    EXPECT_EQ(maps[2]["m_SecCoinValue"].get<double>(), 0.0);
}

// The button stands over the game screen: while an offer's card is open (the first comes 40 s
// into play) it waits, so it never covers the card nor takes a press through its shade.
TEST_F(PrestigeTests, TheStartOverWaitsWhileAnOffersCardIsOpen) {
    PrepareLongGame(5e9);

    const GameRun run = PlayTuned("wait 2\nexpect button PrestigeOffer shown\nwait 42\nexpect button OfferNo shown\n"
                                  "expect button PrestigeOffer hidden\nclick OfferNo\nwait 0.5\n"
                                  "expect button PrestigeOffer shown\nquit\n");

    EXPECT_EQ(run.exitCode, 0) << run.err << run.out;
}

TEST_F(PrestigeTests, BelowTheUnlockThereIsNoOfferAndNothingChanges) {
    PrepareLongGame(1e8);

    const GameRun run = PlayTuned("wait 2\nexpect button PrestigeOffer hidden\nclick PrestigeOffer\nquit\n");

    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Progress()["m_Prestiges"], 0);
    EXPECT_EQ(ReadJson(DataDir() / "data.json")["m_LastMapIndex"], 1);
}

}  // namespace
