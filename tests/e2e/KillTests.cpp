#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e/GameProcess.h"
#include "e2e/RunningGame.h"
#include "e2e/ScriptedGameTest.h"

namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;
using ::testing::Not;

// A run says its first save in full (its later saves only as a count).
constexpr const char* kSaveLine = " Player Data Saved ";
constexpr const char* kSeedVariable = "SPIRAL_KILL_SEED";

// A save file as a reader finds it between runs: absent, or whole with its money, or broken.
struct SaveFile {
    bool present = false;
    std::string problem;  // why a present file is not a whole save; empty when it is one
    std::set<std::string> members;
    std::int64_t money = 0;
};

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

SaveFile ReadSave(const std::filesystem::path& path) {
    SaveFile save;
    save.present = std::filesystem::exists(path);
    if (!save.present) {
        return save;
    }
    const std::string text = ReadText(path);
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json::json_pointer money("/m_Currencies/m_Coin/m_Value");
    if (!root.is_object()) {
        save.problem = "not a JSON object (" + std::to_string(text.size()) + " bytes): " + text.substr(0, 200);
    } else if (!root.contains(money) || !root[money].is_number_integer()) {
        save.problem = "no whole number at m_Currencies.m_Coin.m_Value: " + text.substr(0, 200);
    } else {
        save.money = root[money].get<std::int64_t>();
        for (const auto& [name, value] : root.items()) {
            save.members.insert(name);
        }
    }
    return save;
}

// Varies from run to run so the kills land at new moments, and is printed so a failure repeats.
std::uint32_t KillSeed() {
    if (const char* given = std::getenv(kSeedVariable)) {
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    }
    return std::random_device{}();
}

// Lines of a script that saves on every frame, long enough to outlast the latest kill.
std::string SaveBurst() {
    std::string script;
    for (int i = 0; i < 50000; ++i) {
        script += "save\nframes 1\n";
    }
    return script;
}

// Names of what the game keeps aside in its data folder as it found it broken; none while a run
// killed early has not made the folder yet.
std::vector<std::string> KeptAside(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (const std::string name = entry->path().filename().string(); name.find(".corrupt") != std::string::npos) {
            names.push_back(name);
        }
    }
    return names;
}

class KillTests : public ScriptedGameTest {
protected:
    std::filesystem::path SaveFilePath() const { return DataDir() / "data.json"; }

    // A game with output files of its own, for running beside another one on the same data folder.
    GameProcess OtherGame(const std::string& name) const {
        const std::filesystem::path folder = m_Scratch.Path() / name;
        std::filesystem::create_directories(folder);
        GameProcess game(folder);
        game.HideDisplay();
        return game;
    }
};

// How a killed run plays: the 2-second autosave of an endless headless run, or a script that
// saves on every frame, so that many kills land inside a save.
struct KilledPlay {
    const char* name;
    std::vector<std::string> args;
    int kills = 0;
    int killsAfterASave = 0;
};

// Every run continues the same folder's save, and nothing is bought, so the money the coins earn
// at the gates only grows: a kill may cost the play since the last save, never more.
TEST_F(KillTests, EveryKilledRunLeavesAWholeSaveAndNoMoneyIsLost) {
    const std::uint32_t seed = KillSeed();
    std::cout << "kill seed " << seed << " (repeat with " << kSeedVariable << "=" << seed << ")\n";
    SCOPED_TRACE("kill seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> killAfterSeconds(0.05, 1.5);

    const std::filesystem::path burst = m_Scratch.Path() / "burst.txt";
    std::ofstream(burst) << SaveBurst();
    std::vector<KilledPlay> plays{
        {"autosave", {"--headless", "--fps", "60", "--data-dir", DataDir().string()}},
        {"save burst", {"--script", burst.string(), "--data-dir", DataDir().string()}},
    };
    constexpr int kKills = 36;

    std::optional<SaveFile> first;
    std::int64_t money = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        KilledPlay& play = plays[kill % plays.size()];
        // Every other kill of a play counts from the run's first save rather than from its start,
        // so that kills land in play however slowly a loaded machine starts the game.
        const bool afterTheFirstSave = (kill / plays.size()) % 2 == 1;
        const std::chrono::duration<double> delay(killAfterSeconds(random));
        const std::string where = "kill " + std::to_string(kill + 1) + " (" + play.name + ", " +
                                  std::to_string(delay.count()) + " s after its " +
                                  (afterTheFirstSave ? "first save)" : "start)");
        RunningGame game = m_Game.Start(play.args);
        if (afterTheFirstSave) {
            game.WaitForLine(kSaveLine, std::chrono::seconds(30));
        }
        std::optional<GameRun> run = game.WaitFor(std::chrono::duration_cast<std::chrono::milliseconds>(delay));
        const bool endedByItself = run.has_value();
        if (!run) {
            run = game.Kill();
        }
        ASSERT_TRUE(run->exitCode == -SIGKILL || (endedByItself && run->exitCode == 0))
            << where << ": the game ended with " << run->exitCode << "\n" << run->err;
        ++play.kills;
        play.killsAfterASave += Count(run->out, kSaveLine) > 0 ? 1 : 0;

        const SaveFile save = ReadSave(SaveFilePath());
        ASSERT_TRUE(save.present || !first) << where << ": data.json is gone";
        ASSERT_THAT(KeptAside(DataDir()), ::testing::IsEmpty())
            << where << ": a whole save was taken for a broken one\n" << run->out;
        if (!save.present) {
            continue;  // killed before the first save of the test
        }
        ASSERT_EQ(save.problem, "") << where << ": data.json";
        first = first.value_or(save);
        EXPECT_EQ(save.members, first->members) << where << ": data.json";
        ASSERT_GE(save.money, money) << where << ": the money went back";
        money = save.money;

        const SaveFile backup = ReadSave(DataDir() / "data.json.bak");
        if (backup.present) {
            ASSERT_EQ(backup.problem, "") << where << ": data.json.bak";
            EXPECT_EQ(backup.members, first->members) << where << ": data.json.bak";
            EXPECT_LE(backup.money, save.money) << where << ": the backup is newer than the save";
        }
    }
    for (const KilledPlay& play : plays) {
        std::cout << play.name << ": " << play.kills << " kills, " << play.killsAfterASave << " of them after a save\n";
    }
    ASSERT_TRUE(first) << "no run lived to its first save";
    EXPECT_GT(money, first->money) << "the coins earned nothing over the runs, so no kill could lose money";

    const GameRun after = m_Game.Run({"--headless", "--frames", "2", "--data-dir", DataDir().string()});
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_THAT(after.out, HasSubstr(" Player Data Loaded " + SaveFilePath().string()));
    EXPECT_GE(ReadSave(SaveFilePath()).money, money);
}

// Two games saving into one folder would undo each other's progress; the one that comes second
// is turned away before it reads or writes anything, and the lock ends with its owner's process.
TEST_F(KillTests, ASecondGameOnTheSameDataFolderIsTurnedAwayUntilTheFirstIsGone) {
    RunningGame first = m_Game.Start({"--headless", "--fps", "60", "--data-dir", DataDir().string()});
    for (auto deadline = std::chrono::steady_clock::now() + 20s; !std::filesystem::exists(SaveFilePath());) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the first game never saved";
        const std::optional<GameRun> ended = first.WaitFor(10ms);
        ASSERT_FALSE(ended) << "the first game ended with " << ended->exitCode << "\n" << ended->err;
    }

    // Twice: a game that is turned away must not take the first one's lock with it as it goes.
    for (const char* name : {"second", "second-again"}) {
        const GameRun refused =
            OtherGame(name).Run({"--headless", "--frames", "30", "--data-dir", DataDir().string()});
        EXPECT_EQ(refused.exitCode, 2) << name << "\n" << refused.err;
        EXPECT_THAT(refused.err, HasSubstr("another")) << name;
        EXPECT_THAT(refused.err, HasSubstr("is using the data folder '" + DataDir().string() + "'")) << name;
        EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << "one line: " << refused.err;
        EXPECT_THAT(refused.out, Not(HasSubstr(kSaveLine))) << name;
        const std::optional<GameRun> ended = first.WaitFor(0ms);
        ASSERT_FALSE(ended) << "the first game ended beside the " << name << ": " << ended->exitCode << "\n"
                            << ended->err;
    }

    EXPECT_EQ(first.Kill().exitCode, -SIGKILL);
    const GameRun next = OtherGame("third").Run({"--headless", "--frames", "30", "--data-dir", DataDir().string()});
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_THAT(next.out, HasSubstr(" Player Data Loaded " + SaveFilePath().string()));
    EXPECT_EQ(ReadSave(SaveFilePath()).problem, "");
}

}  // namespace
