/*
 * Checks moving a save between data folders: Export wraps the save of one folder into a single
 * file, and Import installs it in another. A good import must reproduce the save exactly and keep
 * the replaced one as data.json.bak. A refused import must give its reason and leave the target
 * folder as it was. The refusal cases each start from the save the fixture played and wrote, or
 * from a small save of their own, and break one thing in it.
 */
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
        // A distinctive run of digits: the AChangedSave case finds this amount in the exported
        // text and alters it.
        player->m_Data.m_Currencies.m_Coin.m_Value = 123'456'789;
        player->m_Data.m_LastMapIndex = 2;
        player->SaveData();
        // Read back after SaveData, so the tests compare with the bytes on disk and not with the
        // state in memory.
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
    // Gets the played save and returns the full text of the file to import; cases that need no
    // real save ignore the argument.
    std::function<std::string(const std::string& played)> file;  // the file to import, from a good save
    // A part of the expected message, which ties each case to its own check and not just to some
    // refusal.
    const char* reason;
};

// Envelope adds a checksum that fits whatever text it gets, so a damaged save wrapped here passes
// that check and reaches the later ones on the save's content.
std::string WithSave(const std::string& save) { return SaveTransfer::Envelope(save); }

class SaveTransferRefusalTest : public SaveTransferTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SaveTransferRefusalTest, IsRefusedWithItsReasonAndChangesNothing) {
    const std::string before = "{\"m_CurrentLevelIndex\":4}";
    Write(other / "data.json", before);
    // Written straight to disk without Export, since most of these files could not come from
    // exporting the played save.
    Write(Exported(), GetParam().file(played));

    const SaveTransfer::Result imported = SaveTransfer::Import(other, Exported());

    EXPECT_EQ(imported.outcome, SaveTransfer::Outcome::Refused);
    EXPECT_THAT(imported.message, HasSubstr(GetParam().reason));
    EXPECT_THAT(imported.message, HasSubstr("unchanged")) << imported.message;
    EXPECT_EQ(Read(other / "data.json"), before);
    // No backup may appear either: a refusal has to come before the old save is touched.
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
                        // The searched text is 13 characters long, so the replacement changes just
                        // the digit.
                        return text.replace(text.find("\"m_Version\":1"), 13, "\"m_Version\":7");
                    },
                    "version 7"},
        RefusalCase{"AChangedSave",
                    [](const std::string& s) {
                        std::string text = WithSave(s);
                        // Altered after wrapping, so the checksum still belongs to the old amount.
                        // Nine digits replace nine, which keeps the JSON well formed and leaves
                        // the checksum as the only thing that can object.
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
                        // Searches from the end, so the same member name inside the map data would
                        // not end the cut too early.
                        const std::size_t to = save.rfind(",\"m_MergeLevelIndex\"");
                        // Cuts from the comma before m_MapsData up to the comma before
                        // m_MergeLevelIndex, which leaves valid JSON. Wrapping comes after the
                        // cut, so the checksum matches and only the missing member is left to
                        // refuse.
                        return WithSave(save.erase(from, to - from));
                    },
                    "it has no m_MapsData"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTransferTest, ASaveWhoseBackupCannotBeKeptIsNotReplaced) {
    const std::string before = "{\"m_CurrentLevelIndex\":4}";
    Write(other / "data.json", before);
    // A directory with something in it stands where the backup file should go, so the old save
    // cannot be put there.
    std::filesystem::create_directories(other / "data.json.bak" / "photos");
    ASSERT_EQ(SaveTransfer::Export(folder, Exported()).outcome, SaveTransfer::Outcome::Done);

    const SaveTransfer::Result imported = SaveTransfer::Import(other, Exported());

    EXPECT_EQ(imported.outcome, SaveTransfer::Outcome::Refused);
    EXPECT_THAT(imported.message, HasSubstr("could not be kept"));
    // The message must not claim a backup that was never made.
    EXPECT_THAT(imported.message, ::testing::Not(HasSubstr("is kept as")));
    EXPECT_EQ(Read(other / "data.json"), before);
    // What stood in the backup's place must survive as well; clearing it to make room would lose
    // the player's files.
    EXPECT_TRUE(std::filesystem::is_directory(other / "data.json.bak" / "photos"));
}

TEST_F(SaveTransferTest, AMissingFileIsRefused) {
    const SaveTransfer::Result imported = SaveTransfer::Import(other, File("nowhere.save"));

    EXPECT_EQ(imported.outcome, SaveTransfer::Outcome::Refused);
    EXPECT_THAT(imported.message, HasSubstr("no such file"));
    // The folder had no save before, and a failed import must not create one.
    EXPECT_FALSE(std::filesystem::exists(other / "data.json"));
}

}  // namespace
