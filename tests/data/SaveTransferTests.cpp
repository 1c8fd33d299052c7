#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/PlayerDataFixture.h"
#include "data/SaveTransfer.h"
#include "platform/json/Json.h"

using Korvel::Data::SaveTransfer;
using ::testing::HasSubstr;

namespace {

// A data folder with a played save in it, and a second folder a save moves to.
class SaveTransferTest : public DataTests::PlayerDataTest {
protected:
    SaveTransferTest() {
        player->m_Data.m_Currencies.m_Coin.m_Value = 123'456'789;
        player->m_Data.m_LastMapIndex = 2;
        player->SaveData();
        played = Read(SavePath());
        std::filesystem::create_directories(other);
    }

    std::filesystem::path Exported() const { return File("moved.save"); }

    std::string played;
    std::filesystem::path other = File("other");
};

TEST_F(SaveTransferTest, AnExportedSaveIsInstalledByteForByteAndTheOldOneKeptAsTheBackup) {
    Write(other / "data.json", "{\"m_CurrentLevelIndex\":4}");

    ASSERT_EQ(SaveTransfer::Export(folder, Exported()).outcome, SaveTransfer::Outcome::Done);
    const SaveTransfer::Result imported = SaveTransfer::Import(other, Exported());

    EXPECT_EQ(imported.outcome, SaveTransfer::Outcome::Done) << imported.message;
    EXPECT_EQ(Read(other / "data.json"), played);
    EXPECT_EQ(Read(other / "data.json.bak"), "{\"m_CurrentLevelIndex\":4}");
}

TEST_F(SaveTransferTest, WithoutASaveThereIsNothingToExport) {
    const SaveTransfer::Result exported = SaveTransfer::Export(other, Exported());

    EXPECT_EQ(exported.outcome, SaveTransfer::Outcome::Refused);
    EXPECT_THAT(exported.message, HasSubstr("no save to export"));
    EXPECT_FALSE(std::filesystem::exists(Exported()));
}

struct RefusalCase {
    const char* name;
    std::function<std::string(const std::string& played)> file;  // the file to import, from a good save
    const char* reason;
};

std::string WithSave(const std::string& save, const std::string& prestige = {}) {
    return SaveTransfer::Envelope(save, prestige);
}

constexpr const char* kProgress = R"({"m_LifetimeEarnings":5000000000.0,"m_Prestiges":2,"m_Multiplier":3.5})";

class SaveTransferRefusalTest : public SaveTransferTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SaveTransferRefusalTest, IsRefusedWithItsReasonAndChangesNothing) {
    const std::string before = "{\"m_CurrentLevelIndex\":4}";
    Write(other / "data.json", before);
    Write(Exported(), GetParam().file(played));

    const SaveTransfer::Result imported = SaveTransfer::Import(other, Exported());

    EXPECT_EQ(imported.outcome, SaveTransfer::Outcome::Refused);
    EXPECT_THAT(imported.message, HasSubstr(GetParam().reason));
    EXPECT_THAT(imported.message, HasSubstr("unchanged")) << imported.message;
    EXPECT_EQ(Read(other / "data.json"), before);
    EXPECT_FALSE(std::filesystem::exists(other / "data.json.bak"));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SaveTransferRefusalTest,
    ::testing::Values(
        RefusalCase{"NotJson", [](const std::string& s) { return WithSave(s).substr(0, 40); }, "not a file of --export-save"},
        RefusalCase{"AnotherFile", [](const std::string&) { return std::string("{\"m_Seconds\":5}"); }, "not a file of --export-save"},
        RefusalCase{"AnotherVersion",
                    [](const std::string& s) {
                        std::string text = WithSave(s);
                        return text.replace(text.find("\"m_Version\":2"), 13, "\"m_Version\":7");
                    },
                    "version 7"},
        RefusalCase{"AChangedSave",
                    [](const std::string& s) {
                        std::string text = WithSave(s);
                        return text.replace(text.find("123456789"), 9, "999999999");
                    },
                    "does not match its checksum"},
        RefusalCase{"ASaveThatIsNoRecord", [](const std::string&) { return WithSave("[1,2,3]"); }, "no save record"},
        RefusalCase{"ASaveOfAnotherShape", [](const std::string&) { return WithSave(R"({"m_ActiveMapIndex":"two"})"); },
                    "shape"},
        RefusalCase{"ASaveWithNegativeMoney",
                    [](const std::string&) { return WithSave(R"({"m_Currencies":{"m_Coin":{"m_Value":-5}}})"); }, "shape"},
        // The loader would fill these from defaults: no copy of a played game.
        RefusalCase{"AnEmptyRecord", [](const std::string&) { return WithSave("{}"); }, "m_Currencies.m_Coin.m_Value: the file has no such member"},
        RefusalCase{"ARecordWithoutItsMaps",
                    [](const std::string& s) {
                        std::string save = s;
                        const std::size_t from = save.find(",\"m_MapsData\"");
                        const std::size_t to = save.rfind(",\"m_MergeLevelIndex\"");
                        return WithSave(save.erase(from, to - from));
                    },
                    "it has no m_MapsData"},
        RefusalCase{"AChangedProgress",
                    [](const std::string& s) {
                        std::string text = WithSave(s, kProgress);
                        return text.replace(text.find("3.5"), 3, "9.5");
                    },
                    "does not match its checksum"},
        RefusalCase{"AProgressThatIsNoRecord",
                    [](const std::string& s) { return WithSave(s, R"({"m_LifetimeEarnings":-1,"m_Prestiges":2,"m_Multiplier":3.5})"); },
                    "the long game's progress it holds"},
        RefusalCase{"ASecondVersionWithoutItsProgress",
                    [](const std::string& s) {
                        nlohmann::json text = nlohmann::json::parse(WithSave(s));
                        text.erase("m_Prestige");
                        return text.dump();
                    },
                    "it has no m_Prestige"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTransferTest, ASaveWhoseBackupCannotBeKeptIsNotReplaced) {
    const std::string before = "{\"m_CurrentLevelIndex\":4}";
    Write(other / "data.json", before);
    std::filesystem::create_directories(other / "data.json.bak" / "photos");
    ASSERT_EQ(SaveTransfer::Export(folder, Exported()).outcome, SaveTransfer::Outcome::Done);

    const SaveTransfer::Result imported = SaveTransfer::Import(other, Exported());

    EXPECT_EQ(imported.outcome, SaveTransfer::Outcome::Refused);
    EXPECT_THAT(imported.message, HasSubstr("could not be kept"));
    EXPECT_THAT(imported.message, ::testing::Not(HasSubstr("is kept as")));
    EXPECT_EQ(Read(other / "data.json"), before);
    EXPECT_TRUE(std::filesystem::is_directory(other / "data.json.bak" / "photos"));
}

// The long game's progress moves with the save, and what it replaces is kept.
TEST_F(SaveTransferTest, TheLongGamesProgressIsCarriedAndTheOneItReplacesKept) {
    Write(File("prestige.json"), kProgress);
    Write(other / "prestige.json", R"({"m_LifetimeEarnings":10.0,"m_Prestiges":0,"m_Multiplier":1.0})");

    ASSERT_EQ(SaveTransfer::Export(folder, Exported()).outcome, SaveTransfer::Outcome::Done);
    const SaveTransfer::Result imported = SaveTransfer::Import(other, Exported());

    EXPECT_EQ(imported.outcome, SaveTransfer::Outcome::Done) << imported.message;
    EXPECT_EQ(Read(other / "data.json"), played);
    EXPECT_EQ(Read(other / "prestige.json"), kProgress);
    EXPECT_EQ(Read(other / "prestige.json.bak"), R"({"m_LifetimeEarnings":10.0,"m_Prestiges":0,"m_Multiplier":1.0})");
}

// A file exported before the long game existed still moves the save, and takes no progress away.
TEST_F(SaveTransferTest, AFileOfTheFirstVersionInstallsTheSaveAndLeavesTheProgressAsItIs) {
    Write(other / "prestige.json", kProgress);
    nlohmann::json old = nlohmann::json::parse(WithSave(played));
    old["m_Version"] = 1;
    old.erase("m_Prestige");
    old.erase("m_PrestigeCrc32");
    Write(Exported(), old.dump());

    const SaveTransfer::Result imported = SaveTransfer::Import(other, Exported());

    EXPECT_EQ(imported.outcome, SaveTransfer::Outcome::Done) << imported.message;
    EXPECT_EQ(Read(other / "data.json"), played);
    EXPECT_EQ(Read(other / "prestige.json"), kProgress);
    EXPECT_THAT(imported.message, HasSubstr("left as it is"));
}

TEST_F(SaveTransferTest, ABadProgressFileIsNotExported) {
    Write(File("prestige.json"), R"({"m_LifetimeEarnings":5e9)");

    const SaveTransfer::Result exported = SaveTransfer::Export(folder, Exported());

    EXPECT_EQ(exported.outcome, SaveTransfer::Outcome::Refused);
    EXPECT_THAT(exported.message, HasSubstr("long game's progress cannot be exported"));
    EXPECT_FALSE(std::filesystem::exists(Exported()));
}

TEST_F(SaveTransferTest, AMissingFileIsRefused) {
    const SaveTransfer::Result imported = SaveTransfer::Import(other, File("nowhere.save"));

    EXPECT_EQ(imported.outcome, SaveTransfer::Outcome::Refused);
    EXPECT_THAT(imported.message, HasSubstr("no such file"));
    EXPECT_FALSE(std::filesystem::exists(other / "data.json"));
}

}  // namespace
