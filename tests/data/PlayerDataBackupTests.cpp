/*
 * Runs the player's data through damaged, missing and linked save files and checks that the
 * backup's money survives. Each parameterized case writes a good data.json.bak, puts data.json in
 * one bad state, then plays a run of load, change and saves, followed by a second run on the same
 * folder. A separate folder outside the data folder holds link targets and is compared before and
 * after the first run. The last tests cover single cases: the damaged file kept aside, both files
 * damaged, and a link to a good save.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

#include <sys/stat.h>

#include "data/PlayerDataFixture.h"
#include "platform/json/Json.h"

using DataTests::PlayerDataTest;
using Korvel::Data::PlayerData;
using Platform::LogType;

// Whatever state the data folder is found in, the player's money is still loadable from some file
// after the game has loaded and saved on it, and nothing outside the folder has changed.
namespace {

namespace fs = std::filesystem;

// The same number is written out as text in kMoney and kCurrencies, and plus one in the link test,
// so all of them have to change together.
constexpr std::int64_t kBackupMoney = 25'951'605;

std::string GoodSave() {
    Korvel::Data::Local::GameData data;
    data.m_CurrentLevelIndex = 7;
    data.m_Currencies.m_Coin.m_Value = kBackupMoney;
    // Three nonzero counts give the DamagedCoinCounts row a distinct text, "[9,4,2,", to replace.
    data.m_MapsData[0].m_CoinListWithCount = {9, 4, 2, 0, 0, 0, 0, 0, 0, 0};
    return Platform::Json::Write(data);
}

// The good save with one member's text put in place of another's.
std::string GoodSaveWith(const std::string& from, const std::string& to) {
    std::string text = GoodSave();
    // Only the first match is replaced, and without a match the save comes back unchanged, so the
    // text must be spelled exactly as Json::Write puts it out, without spaces.
    const std::size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

const std::string kMoney = R"("m_Value":25951605)";
const std::string kCurrencies = R"("m_Currencies":{"m_Coin":{"m_Value":25951605,"m_MaxValue":0}},)";

// A folder outside the data folder, with a text file and a pipe, that a link in the data folder
// may name.
class Outside {
public:
    Outside() {
        // mkdtemp writes the folder's final name over the X's, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/spiral-outside-XXXXXX";
        m_Folder = mkdtemp(pattern);
        std::ofstream(m_Folder / "notes.txt") << "a text of the player's, no save";
        std::ofstream(m_Folder / "other.json") << R"({"theme":"dark"})";
        // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
        // load that simply opened the link would hang.
        mkfifo((m_Folder / "pipe").c_str(), 0644);
    }
    ~Outside() { fs::remove_all(m_Folder); }
    // The destructor deletes the folder, so a copy would remove it while the other object still
    // uses it.
    Outside(const Outside&) = delete;
    Outside& operator=(const Outside&) = delete;

    fs::path At(const std::string& name) const { return m_Folder / name; }

    // Every entry with its type and, for files, its text.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> entries;
        for (const fs::directory_entry& entry : fs::directory_iterator(m_Folder)) {
            const std::string name = entry.path().filename().string();
            // Only regular files are read; reading the pipe would block the test.
            entries[name] = entry.is_regular_file() ? "file: " + PlayerDataTest::Read(entry.path())
                                                    : entry.is_fifo() ? "pipe" : "other";
        }
        return entries;
    }

private:
    fs::path m_Folder;
};

struct FolderState {
    const char* name;
    // Puts data.json in its state; the good save is data.json.bak already.
    std::function<void(const fs::path& save, const Outside& outside)> make;
    bool warns;  // the load says what it found with a warning or an error
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const FolderState& state, std::ostream* out) { *out << state.name; }

// The text is captured by value because the function is kept in kStates and runs long after this
// call has returned.
auto Text(std::string text) {
    return [text](const fs::path& save, const Outside&) { PlayerDataTest::Write(save, text); };
}
// The target need not exist: for "gone.json" the link is made all the same and leads nowhere.
auto LinkTo(std::string name) {
    return [name](const fs::path& save, const Outside& outside) { fs::create_symlink(outside.At(name), save); };
}

// Built during static initialization, so the constants used here must stay defined above it in
// this file. 9223372036854775808 is 2^63, one more than a signed 64-bit integer holds.
// NoMoneyMember removes the following comma too, so the text stays valid JSON and only the member
// is missing.
const FolderState kStates[] = {
    {"NegativeMoney", Text(GoodSaveWith(kMoney, R"("m_Value":-262030755)")), true},
    {"MoneyAsText", Text(GoodSaveWith(kMoney, R"("m_Value":"25951605")")), true},
    {"NullMoney", Text(GoodSaveWith(kMoney, R"("m_Value":null)")), true},
    {"MoneyBeyond64Bits", Text(GoodSaveWith(kMoney, R"("m_Value":9223372036854775808)")), true},
    {"NoMoneyMember", Text(GoodSaveWith(kMoney + ",", "")), true},
    {"NoCurrencies", Text(GoodSaveWith(kCurrencies, "")), true},
    {"EmptyObject", Text("{}"), true},
    {"DamagedCoinCounts", Text(GoodSaveWith("[9,4,2,", R"([9,"four",2,)")), true},
    {"NoSaveFile", [](const fs::path&, const Outside&) {}, true},
    {"LinkToAText", LinkTo("notes.txt"), true},
    {"LinkToOtherJson", LinkTo("other.json"), true},
    {"LinkToAPipe", LinkTo("pipe"), true},
    {"LinkToNothing", LinkTo("gone.json"), true},
};

class PlayerDataBackupTest : public PlayerDataTest, public testing::WithParamInterface<FolderState> {
protected:
    // A new PlayerData asset on the same folder stands for a restart: it shares the files with the
    // run before, but nothing in memory.
    PlayerData& NextRun() {
        return static_cast<PlayerData&>(
            engine.GetAssets().Add(std::make_unique<PlayerData>(), Korvel::Core::kAssetFolder));
    }
    // Gives -1 unless the file reads without problems and with no member missing, so a match with
    // the expected money also proves the file is whole.
    static std::int64_t Money(const fs::path& file) {
        Korvel::Data::Local::GameData data;
        const Platform::JsonReadReport report = Platform::Json::ReadText(Read(file), data);
        return report.Ok() && report.missingMembers.empty() ? data.m_Currencies.m_Coin.m_Value : -1;
    }
};

}  // namespace

TEST_P(PlayerDataBackupTest, TheBackupIsPlayedAndOutlivesTheRunsSaves) {
    Outside outside;
    Write(File("data.json.bak"), GoodSave());
    GetParam().make(SavePath(), outside);
    // Taken after the link is made and before the load, so any difference later comes from the
    // run.
    const auto before = outside.Snapshot();
    PlayerData& run = NextRun();

    run.LoadData();
    run.IncreaseCoin(10);
    run.SaveData();
    // A second save matters: a normal save moves the previous file to the backup, so here the
    // first save's file could push the good backup out.
    run.SaveData();
    run.FlushSaves();

    EXPECT_EQ(run.m_Data.m_Currencies.m_Coin.m_Value, kBackupMoney + 10) << "the backup's money is played";
    EXPECT_EQ(run.m_Data.m_CurrentLevelIndex, 7);
    EXPECT_EQ(Money(File("data.json.bak")), kBackupMoney) << "the backup is whole after the run's saves";
    EXPECT_FALSE(fs::is_symlink(SavePath())) << "the saves go to a file of the folder, not through the link";
    EXPECT_EQ(Money(SavePath()), kBackupMoney + 10);
    EXPECT_EQ(outside.Snapshot(), before) << "nothing outside the data folder is renamed, created or removed";
    EXPECT_EQ(GetParam().warns, log.Count(LogType::Warning) + log.Count(LogType::Error) > 0);

    // The next run loads the save the game wrote, and backs up as usual from then on.
    PlayerData& next = NextRun();
    next.LoadData();
    next.SaveData();
    next.FlushSaves();
    EXPECT_FALSE(next.KeepsBackupAside());
    // The second run loads 25951615 and saves normally, so the file of the first run, with that
    // same money, now replaces the old backup.
    EXPECT_EQ(Money(File("data.json.bak")), kBackupMoney + 10);
}

INSTANTIATE_TEST_SUITE_P(States, PlayerDataBackupTest, testing::ValuesIn(kStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerDataTest, ADamagedSaveIsKeptAsReadWhenTheBackupIsPlayed) {
    // Negative money still parses as JSON, so the save is rejected for its value and not for its
    // syntax.
    const std::string damaged = GoodSaveWith(kMoney, R"("m_Value":-1)");
    Write(File("data.json.bak"), GoodSave());
    Write(SavePath(), damaged);

    player->LoadData();

    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, kBackupMoney);
    // The kept copy must match the damaged text exactly, with no repair applied to it.
    EXPECT_EQ(Read(File("data.json.corrupt.1")), damaged);
    EXPECT_TRUE(log.Contains("m_Currencies.m_Coin.m_Value"));
    EXPECT_TRUE(log.Contains("is played instead"));
}

TEST_F(PlayerDataTest, WithABackupThatNeedsRepairsTooTheRepairedSaveIsPlayedAndTheBackupKept) {
    const std::string backup = GoodSaveWith(kMoney, R"("m_Value":-5)");
    Write(File("data.json.bak"), backup);
    // This save lacks its currencies while the backup has negative money, so neither file can be
    // played without repair.
    Write(SavePath(), GoodSaveWith(kCurrencies, ""));

    player->LoadData();
    player->SaveData();
    player->SaveData();

    // The missing money becomes 0 instead of being taken from the backup, whose own value is
    // unusable.
    EXPECT_EQ(player->m_Data.m_Currencies.m_Coin.m_Value, 0);
    EXPECT_EQ(player->m_Data.m_CurrentLevelIndex, 7) << "the rest of the save is played";
    EXPECT_EQ(Read(File("data.json.bak")), backup) << "no repaired save rotates the backup out";
    EXPECT_TRUE(log.Contains("m_Currencies.m_Coin.m_Value: the file has no such member"));
}

TEST_F(PlayerDataTest, ALinkToAGoodSaveIsStillPlayedAndWrittenThrough) {
    Outside outside;
    Write(outside.At("kept.json"), GoodSave());
    // The target holds a good save, unlike the link states above, so the link is kept and
    // followed.
    fs::create_symlink(outside.At("kept.json"), SavePath());

    player->LoadData();
    player->IncreaseCoin(1);
    player->SaveData();

    EXPECT_TRUE(fs::is_symlink(SavePath()));
    // 25951605 + 1: the new money is found in the link's target, so the save went through the
    // link.
    EXPECT_EQ(Read(outside.At("kept.json")).find("25951606") != std::string::npos, true);
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0);
}
