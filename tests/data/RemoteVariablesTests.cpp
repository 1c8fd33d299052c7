/*
 * Checks how RemoteVariables turns the texts of the remote store into its live records. Initialize
 * brings the m_OutPuts entries up to date, reads them into the records and sets m_IsReady;
 * JsonToData and DataToJson are also called alone to pin down what each one touches. The tests
 * cover the fallbacks: no text at all, a text with members left out, a table left out, and a key
 * without an output entry. Most compare the records with a copy taken before the call, since
 * Initialize changes them in place.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/RemoteVariablesFixture.h"

using DataTests::RemoteVariablesTest;
using Korvel::Data::RemoteVariables;
using Platform::LogType;

TEST_F(RemoteVariablesTest, AnEmptyStoreLeavesTheAuthoredRecords) {
    // The copies must be taken before Initialize, or the comparison would hold whatever it did.
    const auto parameters = Members(variables->m_Parameters);
    const auto incremental = Members(variables->m_IncrementalData);
    const auto levelOrder = Members(variables->m_LevelOrderData);

    variables->Initialize();

    EXPECT_TRUE(variables->m_IsReady);
    EXPECT_EQ(Members(variables->m_Parameters), parameters);
    EXPECT_EQ(Members(variables->m_IncrementalData), incremental);
    EXPECT_EQ(Members(variables->m_LevelOrderData), levelOrder);
    // With no text in the store, the output entry holds the record itself as JSON, so reading it
    // back changes nothing.
    EXPECT_EQ(variables->m_OutPuts[0].m_OutPut, Platform::Json::Write(variables->m_Parameters));
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// A text is read into a new record and not laid over the authored one, so m_MapMultiply ends as 5
// although the asset had 4. The two tables are the exception and come from the authored record.
TEST_F(RemoteVariablesTest, MembersMissingFromATextTakeTheNewRecordDefaultsWhereThoseArePlayable) {
    const auto authored = Members(variables->m_Parameters);
    remote->Set("Parameters", R"({"m_InterstitialCooldown":45})");

    variables->Initialize();

    const auto& parameters = variables->m_Parameters;
    EXPECT_EQ(parameters.m_InterstitialCooldown, 45.0f);
    EXPECT_EQ(parameters.m_MapMultiply, 5.0f) << "a new record's value, not the asset's 4";
    EXPECT_EQ(parameters.m_TargetFrame, 60);
    // Builds the whole expected record: new defaults, the one member from the text, and the two
    // authored tables. Comparing all members also catches a changed member that no line here
    // names.
    EXPECT_EQ(Members(parameters).dump(), [&] {
        Korvel::Data::Remote::Parameters expected;
        expected.m_InterstitialCooldown = 45.0f;
        nlohmann::json members = Members(expected);
        members["m_CoinLevels"] = authored["m_CoinLevels"];
        members["m_MapCostValues"] = authored["m_MapCostValues"];
        return members.dump();
    }());
    // The output keeps the store's text as it came, without the members filled in afterwards.
    EXPECT_EQ(variables->m_OutPuts[0].m_OutPut, R"({"m_InterstitialCooldown":45})");
}

namespace {

// A text that leaves out what a new record cannot play with: the table comes from the fallback.
struct MissingTable {
    const char* key;
    const char* text;
    // Both the JSON member looked up in the record and the name the warning must contain.
    const char* member;
};
// Googletest finds this by argument-dependent lookup and prints the case as, for example,
// Parameters.m_CoinLevels; without it a failure would show the raw bytes of the struct.
void PrintTo(const MissingTable& missing, std::ostream* out) { *out << missing.key << "." << missing.member; }

const MissingTable kMissingTables[] = {
    // The debug tip: a text that only turns debug mode on still pays for coins and sells maps.
    {"Parameters", R"({"m_IsDebug":true})", "m_CoinLevels"},
    {"Parameters", R"({"m_IsDebug":true})", "m_MapCostValues"},
    {"Incremental", R"({})", "m_List"},
    {"LevelOrder", R"({"m_Unused":1})", "m_LevelList"},
};

class RemoteMissingTableTest : public RemoteVariablesTest, public ::testing::WithParamInterface<MissingTable> {
protected:
    // Any key other than the first two gives the level order, so a case for a further key needs
    // its own branch here.
    nlohmann::json Record(std::string_view key) const {
        if (key == "Parameters") {
            return Members(variables->m_Parameters);
        }
        return key == "Incremental" ? Members(variables->m_IncrementalData) : Members(variables->m_LevelOrderData);
    }
};

}  // namespace

TEST_P(RemoteMissingTableTest, AMissingTableTakesTheFallbackValueWithAWarning) {
    const MissingTable& missing = GetParam();
    // Read before Initialize, while the record still holds the authored table.
    const nlohmann::json authored = Record(missing.key)[missing.member];
    // An empty authored table would equal a table that was simply left empty, and the test would
    // prove nothing.
    ASSERT_FALSE(authored.empty());
    remote->Set(missing.key, missing.text);

    variables->Initialize();

    EXPECT_EQ(Record(missing.key)[missing.member], authored);
    // Exactly one line per missing member. The text that lacks both Parameters tables logs two
    // warnings, and each case counts its own.
    EXPECT_EQ(log.CountOf(std::string("'") + missing.key + "': " + missing.member + " is missing"), 1)
        << "the warning names the member";
    EXPECT_TRUE(variables->m_IsReady);
}

// Cuts the leading m_ from the member, giving names such as Parameters_CoinLevels. The key alone
// would not do, because Parameters occurs twice and test names must be unique.
INSTANTIATE_TEST_SUITE_P(Tables, RemoteMissingTableTest, ::testing::ValuesIn(kMissingTables), [](const auto& info) {
    return std::string(info.param.key) + "_" + std::string(info.param.member).substr(2);
});

TEST_F(RemoteVariablesTest, ASecondInitializeFallsBackOnTheCurrentRecords) {
    remote->Set("Parameters", R"({"m_InterstitialCooldown":45})");
    remote->Set("LevelOrder", R"({"m_LevelList":["Remote1","Remote2"]})");
    variables->Initialize();
    const auto afterFirst = Members(variables->m_Parameters);

    // Swaps in an empty store, so the second Initialize finds no text and has only the fallback to
    // use.
    Platform::RemoteConfigService::Install(std::make_unique<Platform::InMemoryRemoteConfigStore>());
    variables->Initialize();

    EXPECT_EQ(Members(variables->m_Parameters), afterFirst);
    EXPECT_EQ(variables->m_Parameters.m_MapMultiply, 5.0f) << "not the asset's 4.0: the fallback is the live record";
    EXPECT_EQ(variables->m_LevelOrderData.m_LevelList, (std::vector<std::string>{"Remote1", "Remote2"}));
}

TEST_F(RemoteVariablesTest, OnlyTheFirstEntryOfAKeyIsWrittenAndRead) {
    // The second text is not JSON and differs from the store's, so writing to that entry or
    // reading from it would show.
    variables->m_OutPuts = {{"Parameters", "first"}, {"Parameters", "second"}, {"Incremental", ""}, {"LevelOrder", ""}, {"TimeAway", ""}, {"Prestige", ""}};
    remote->Set("Parameters", R"({"m_PopUpDelay":12})");

    // Called without Initialize: the first entry still ends with the store's text, so JsonToData
    // refreshes the outputs itself before reading them.
    variables->JsonToData();

    EXPECT_EQ(variables->m_OutPuts[0].m_OutPut, R"({"m_PopUpDelay":12})");
    EXPECT_EQ(variables->m_OutPuts[1].m_OutPut, "second");
    EXPECT_EQ(variables->m_Parameters.m_PopUpDelay, 12.0f);
}

TEST_F(RemoteVariablesTest, AKeyWithoutAnOutputEntryKeepsItsRecordWithAWarning) {
    variables->m_OutPuts = {{"Parameters", ""}, {"Incremental", ""}};
    // This text would replace the level list if it were read. The output entry is the only way
    // from the store to the record, so without one the text has no effect.
    remote->Set("LevelOrder", R"({"m_LevelList":["Remote1"]})");

    variables->Initialize();

    EXPECT_EQ(variables->m_LevelOrderData.m_LevelList, (std::vector<std::string>{"Level1", "Level2", "Level3"}));
    EXPECT_EQ(variables->m_OutPuts.size(), 2u) << "no entry is added";
    EXPECT_TRUE(log.Contains("no m_OutPuts entry for 'LevelOrder'"));
    EXPECT_TRUE(variables->m_IsReady);
}

TEST_F(RemoteVariablesTest, DataToJsonRefreshesTheOutputsOnly) {
    // An empty list makes any write to the record visible, as its size would drop from 3 to 0.
    remote->Set("Incremental", R"({"m_List":[]})");

    variables->DataToJson();

    EXPECT_EQ(variables->m_OutPuts[1].m_OutPut, R"({"m_List":[]})");
    EXPECT_EQ(variables->m_IncrementalData.m_List.size(), 3u);
    // Refreshing the outputs does not make the asset ready.
    EXPECT_FALSE(variables->m_IsReady);
}

TEST_F(RemoteVariablesTest, TheAssetReadsItsAuthoredMembers) {
    // A separate asset on the stack, because the fixture's own is already filled by Author and
    // would hide members that Load failed to read.
    RemoteVariables asset;
    asset.Load(nlohmann::json::parse(R"({
        "m_Parameters": {"m_StartLoopLevel": 2, "m_CoinLevels": [{"m_CoinAmount": 7}]},
        "m_IncrementalData": {"m_List": [{"m_Id": "AddCoin", "m_Values": [{"m_Cost": 0, "m_Value": 1}],
            "m_CostCurve": {"m_Curve": [{"time": 0, "value": 1, "inSlope": 0, "outSlope": 0}]}}]},
        "m_LevelOrderData": {"m_LevelList": ["Level1"]},
        "m_OutPuts": [{"m_Key": "Parameters", "m_OutPut": ""}],
        "m_UseRemote": true})"),
               engine.GetAssets());

    EXPECT_EQ(asset.m_Parameters.m_StartLoopLevel, 2);
    ASSERT_EQ(asset.m_Parameters.m_CoinLevels.size(), 1u);
    EXPECT_EQ(asset.m_Parameters.m_CoinLevels[0].m_CoinAmount, 7);
    ASSERT_EQ(asset.m_IncrementalData.m_List.size(), 1u);
    EXPECT_EQ(asset.m_IncrementalData.m_List[0].m_CostCurve.m_Curve.size(), 1u);
    EXPECT_EQ(asset.m_LevelOrderData.m_LevelList[0], "Level1");
    EXPECT_EQ(asset.m_OutPuts[0].m_Key, "Parameters");
    EXPECT_TRUE(asset.m_UseRemote);
    // Loading alone leaves the asset not ready; that takes Initialize.
    EXPECT_FALSE(asset.m_IsReady);
    EXPECT_EQ(log.Count(LogType::Error), 0);
}
