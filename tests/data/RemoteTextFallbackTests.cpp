/*
 * Feeds remote texts to the variables through the fixture's store and checks which values the
 * records hold after Initialize. The authored records are noted first, since they are what a
 * refused text or member must fall back to. One table of cases breaks a single member in an
 * otherwise good text, another breaks the whole text, and the tests at the end show what is
 * accepted and how a refusal is worded. The number of warnings is checked along with the values,
 * so a fallback can be neither silent nor wider than it should be.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/RemoteVariablesFixture.h"

using DataTests::RemoteVariablesTest;
using Platform::LogType;

// Remote texts are outside input: a text the game cannot use falls back whole, and a member
// that would break play later falls back alone, each with a warning.
namespace {

// One case: a text is built for the key with this member set to this value. The value is JSON
// source, so a string needs its own quotes inside the literal.
struct BadMember {
    const char* key;     // the store key
    const char* member;  // the member that must fall back
    const char* value;   // its bad JSON value
};
// Prints the key and member when a case fails, instead of the addresses of the three strings.
void PrintTo(const BadMember& bad, std::ostream* out) { *out << bad.key << "." << bad.member; }

// Many of these values have the right type and are refused for their range: a start level of
// 1000002 is one above the highest accepted. 1e39 is too large for a float. The coin levels need
// ten entries, so the list of nine falls back. An incremental list needs AddCoin, Merge and
// Income, each with at least one value and with m_CurrentValueIndex inside its values, so index 1
// with a single value is refused. In a list, one bad entry costs the whole list.
const BadMember kBadMembers[] = {
    {"Parameters", "m_MapMultiply", R"("five")"},
    {"Parameters", "m_IsDebug", "1"},
    {"Parameters", "m_SpeedBoostMultiplier", "1e39"},
    {"Parameters", "m_StartLoopLevel", "0"},
    {"Parameters", "m_StartLevel", "-2"},
    // Debug mode writes the start level into the save, whose level indices end at a million.
    {"Parameters", "m_StartLevel", "1000002"},
    {"Parameters", "m_StartLevel", "2147483647"},
    // Rates and amounts that are multiplied into money: below zero they would take it.
    {"Parameters", "m_MapMultiply", "-5"},
    {"Parameters", "m_MapCoinAmountMultiply", "-0.5"},
    {"Parameters", "m_SpecialCoinAmountMultiplier", "-3"},
    {"Parameters", "m_SpeedBoostMultiplier", "-3.4e38"},
    {"Parameters", "m_SpecialCoinAmountBase", "-3"},
    {"Parameters", "m_RewardedAddCoinAmount", "-1"},
    {"Parameters", "m_InterIncomeMultiplier", "-2147483648"},
    {"Parameters", "m_CoinLevels", R"([{"m_CoinAmount":1},{"m_CoinAmount":2},{"m_CoinAmount":3},{"m_CoinAmount":4},
        {"m_CoinAmount":5},{"m_CoinAmount":-6},{"m_CoinAmount":7},{"m_CoinAmount":8},{"m_CoinAmount":9},{"m_CoinAmount":10}])"},
    {"Parameters", "m_MapCostValues", "[0, -3.4e38]"},
    {"Parameters", "m_TargetFrame", "0"},
    {"Parameters", "m_TargetFrame", "-30"},
    {"Parameters", "m_CoinLevels", "[]"},
    {"Parameters", "m_CoinLevels", R"([{"m_CoinAmount":1},{"m_CoinAmount":2},{"m_CoinAmount":3},{"m_CoinAmount":4},
        {"m_CoinAmount":5},{"m_CoinAmount":6},{"m_CoinAmount":7},{"m_CoinAmount":8},{"m_CoinAmount":9}])"},
    {"Parameters", "m_CoinLevels", R"([{"m_CoinAmount":"many"}])"},
    {"Parameters", "m_MapCostValues", "[0, 500, -1]"},
    {"Parameters", "m_BtnCollectShowDelay", "-1"},
    {"Parameters", "m_ChanceMeterIndicatorSpeed", "-0.5"},
    {"Parameters", "m_SpeedBoostCoolDown", "-1"},
    {"Parameters", "m_IncomeBoostCoolDown", "-1"},
    {"Parameters", "m_SpecialCoinCoolDown", "-1"},
    {"Parameters", "m_SpeedBoostDuration", "-1"},
    {"Parameters", "m_IncomeBoostDuration", "-1"},
    {"Parameters", "m_SpecialCoinDuration", "-1"},
    {"Parameters", "m_PopUpDelay", "-1"},
    {"Parameters", "m_RateUsCooldown", "-1"},
    {"Parameters", "m_StartInterstitialCooldown", "-1"},
    {"Incremental", "m_List", R"("AddCoin")"},
    {"Incremental", "m_List", R"([{"m_Id":"AddCoin","m_Values":[{"m_Cost":0,"m_Value":1}]},
        {"m_Id":"Merge","m_Values":[{"m_Cost":0,"m_Value":1}]}])"},
    {"Incremental", "m_List", R"([{"m_Id":"AddCoin","m_Values":[{"m_Cost":0,"m_Value":1}]},{"m_Id":"Merge","m_Values":[]},
        {"m_Id":"Income","m_Values":[{"m_Cost":0,"m_Value":1}]}])"},
    {"Incremental", "m_List", R"([{"m_Id":"AddCoin","m_CurrentValueIndex":1,"m_Values":[{"m_Cost":0,"m_Value":1}]},
        {"m_Id":"Merge","m_Values":[{"m_Cost":0,"m_Value":1}]},{"m_Id":"Income","m_Values":[{"m_Cost":0,"m_Value":1}]}])"},
    {"Incremental", "m_List", R"([{"m_Id":"AddCoin","m_CurrentValueIndex":-1,"m_Values":[{"m_Cost":0,"m_Value":1}]},
        {"m_Id":"Merge","m_Values":[{"m_Cost":0,"m_Value":1}]},{"m_Id":"Income","m_Values":[{"m_Cost":0,"m_Value":1}]}])"},
    {"Incremental", "m_List", R"([{"m_Id":"AddCoin","m_Values":[{"m_Cost":0,"m_Value":1}]},
        {"m_Id":"Merge","m_Values":[{"m_Cost":0,"m_Value":1}]},{"m_Id":"Income","m_Values":[{"m_Cost":0,"m_Value":1},{"m_Cost":-5,"m_Value":2}]}])"},
    {"Incremental", "m_List", R"([{"m_Id":"AddCoin","m_Values":[{"m_Cost":"free","m_Value":1}]}])"},
    {"Incremental", "m_List", R"([{"m_Id":"AddCoin","m_Values":[{"m_Cost":0,"m_Value":1}]},
        {"m_Id":"Merge","m_Values":[{"m_Cost":0,"m_Value":1}]},{"m_Id":"Income","m_Values":[{"m_Cost":0,"m_Value":1},{"m_Cost":5,"m_Value":-3.4e38}]}])"},
    {"Incremental", "m_List", R"([{"m_Id":"AddCoin","m_Values":[{"m_Cost":0,"m_Value":-1}]},
        {"m_Id":"Merge","m_Values":[{"m_Cost":0,"m_Value":1}]},{"m_Id":"Income","m_Values":[{"m_Cost":0,"m_Value":1}]}])"},
    {"LevelOrder", "m_LevelList", "[]"},
    {"LevelOrder", "m_LevelList", R"(["Level1",""])"},
    {"LevelOrder", "m_LevelList", "[1,2]"},
    // The unlock divides the lifetime earnings; a factor below one would offer a start over for nothing.
    {"Prestige", "m_UnlockEarnings", "0"},
    {"Prestige", "m_UnlockEarnings", "-1e9"},
    {"Prestige", "m_BonusAtUnlock", "-1"},
    {"Prestige", "m_Growth", "-0.5"},
    {"Prestige", "m_LeastGain", "0.5"},
    {"Prestige", "m_LeastGain", R"("twice")"},
    // A step of no levels would count every level endlessly; a negative bonus would tax old maps.
    {"Prestige", "m_PriceShare", "1.5"},
    {"Prestige", "m_MasteryLevels", "0"},
    {"Prestige", "m_MasteryBonus", "-0.05"},
};

class RemoteMemberFallbackTest : public RemoteVariablesTest, public ::testing::WithParamInterface<BadMember> {
protected:
    // The record of a key, as JSON members.
    nlohmann::json Record(std::string_view key) const {
        // Reads the record as it is at the time of the call, so the same lookup serves before and
        // after Initialize. A key that is not named here ends at the level order, so a new key in
        // the table needs its own branch.
        if (key == "Parameters") {
            return Members(variables->m_Parameters);
        }
        if (key == "Prestige") {
            return Members(variables->m_PrestigeData);
        }
        return key == "Incremental" ? Members(variables->m_IncrementalData) : Members(variables->m_LevelOrderData);
    }
};

// Beside the bad member each text carries one good one, which must survive (the other records
// have a single member, so theirs is one the record does not know and ignores). A Parameters
// text also carries the tables a new record lacks, so that only the bad member falls back.
std::string TextWith(const BadMember& bad, const nlohmann::json& authored) {
    // Made an object explicitly, as a default JSON value is null.
    nlohmann::json text = nlohmann::json::object();
    if (std::string_view(bad.key) == "Parameters") {
        text = {{"m_InterstitialCooldown", 45},
                {"m_CoinLevels", authored["m_CoinLevels"]},
                {"m_MapCostValues", authored["m_MapCostValues"]}};
    } else {
        text["m_Unused"] = 1;
    }
    // Set last on purpose: when the bad member is m_CoinLevels or m_MapCostValues, it has to
    // replace the good table put in above. Parsing turns the source into a real JSON value;
    // assigned directly, it would become a string and each case would test a wrong type.
    text[bad.member] = nlohmann::json::parse(bad.value);
    return text.dump();
}

}  // namespace

TEST_P(RemoteMemberFallbackTest, ABadMemberTakesTheFallbackValueAlone) {
    const BadMember& bad = GetParam();
    // Copied before Initialize, which may change the record, so it is the authored value and not
    // the result compared with itself.
    const nlohmann::json authored = Record(bad.key)[bad.member];
    remote->Set(bad.key, TextWith(bad, Record(bad.key)));

    variables->Initialize();

    EXPECT_EQ(Record(bad.key)[bad.member], authored);
    if (std::string_view(bad.key) == "Parameters") {
        EXPECT_EQ(variables->m_Parameters.m_InterstitialCooldown, 45.0f) << "the good member is kept";
        // Compares two truths, so that one line serves all the rows. When m_MapMultiply is the bad
        // member it falls back to the authored 4, and both sides are false. In the other rows it
        // is missing from the text and takes the new-record default of 5, and both are true.
        EXPECT_EQ(variables->m_Parameters.m_MapMultiply == 5.0f, std::string_view(bad.member) != "m_MapMultiply")
            << "members missing from the text still take the new-record defaults";
    }
    // Exactly one warning shows that the good member and the added tables passed without
    // complaint.
    EXPECT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(std::string("'") + bad.key + "': " + bad.member)) << "the warning names the member";
    EXPECT_TRUE(variables->m_IsReady);
}

// The substr drops the leading "m_". The index keeps the names apart where a member has several
// rows, as GoogleTest requires: the first two start levels become Parameters_StartLevel_4 and
// Parameters_StartLevel_5.
INSTANTIATE_TEST_SUITE_P(Members, RemoteMemberFallbackTest, ::testing::ValuesIn(kBadMembers), [](const auto& info) {
    return std::string(info.param.key) + "_" + std::string(info.param.member).substr(2) + "_" + std::to_string(info.index);
});

namespace {

// A label for the test and a text that must be refused as a whole, whichever key it is stored
// under.
struct UnusableText {
    const char* name;
    std::string text;
};
// Prints the label, as the text itself can be empty or very long.
void PrintTo(const UnusableText& text, std::ostream* out) { *out << text.name; }

// The array and the number are valid JSON but no objects. The last text is a well-formed object
// whose brackets are nested a hundred deep, so it is the depth that must get it refused.
const UnusableText kUnusableTexts[] = {
    {"Empty", ""},
    {"Truncated", R"({"m_InterstitialCooldown":45,"m_Map)"},
    {"AnArray", "[1,2]"},
    {"ANumber", "42"},
    {"TooDeep", R"({"m_CoinLevels":)" + std::string(100, '[') + std::string(100, ']') + "}"},
};

// Joins the remote fixture with the table above; a new row in the table is a new test.
class RemoteTextFallbackTest : public RemoteVariablesTest, public ::testing::WithParamInterface<UnusableText> {};

}  // namespace

// A text that breaks off after a good m_InterstitialCooldown must not leave that one value behind,
// so the whole records are compared with their state before Initialize.
TEST_P(RemoteTextFallbackTest, ATextTheGameCannotUseFallsBackWhole) {
    const auto parameters = Members(variables->m_Parameters);
    const auto incremental = Members(variables->m_IncrementalData);
    const auto levelOrder = Members(variables->m_LevelOrderData);
    // The three keys get the same text, so each refusal has to come from that key's own reading
    // and adds its own warning.
    for (const char* key : {"Parameters", "Incremental", "LevelOrder"}) {
        remote->Set(key, GetParam().text);
    }

    variables->Initialize();

    EXPECT_EQ(Members(variables->m_Parameters), parameters);
    EXPECT_EQ(Members(variables->m_IncrementalData), incremental);
    EXPECT_EQ(Members(variables->m_LevelOrderData), levelOrder);
    EXPECT_EQ(log.Count(LogType::Warning), 3) << "one per key";
    EXPECT_TRUE(log.Contains("'Incremental': not a JSON object"));
    // The outputs keep the raw text even though the game refused it, so what the store sent can
    // still be seen.
    EXPECT_EQ(variables->m_OutPuts[2].m_OutPut, GetParam().text) << "the outputs show what the store held";
}

INSTANTIATE_TEST_SUITE_P(Texts, RemoteTextFallbackTest, ::testing::ValuesIn(kUnusableTexts),
                         [](const auto& info) { return std::string(info.param.name); });

// The new list is taken entry by entry as sent, and an id beyond the three required ones is
// allowed. Index 1 is valid for Income here because it has two values.
TEST_F(RemoteVariablesTest, AGoodRemoteTableReplacesTheAuthoredOneWhole) {
    remote->Set("Incremental", R"({"m_List":[
        {"m_Id":"AddCoin","m_Values":[{"m_Cost":0,"m_Value":1},{"m_Cost":7,"m_Value":1}]},
        {"m_Id":"Merge","m_Values":[{"m_Cost":0,"m_Value":1}]},
        {"m_Id":"Income","m_CurrentValueIndex":1,"m_Values":[{"m_Cost":0,"m_Value":1},{"m_Cost":90,"m_Value":2}]},
        {"m_Id":"Extra","m_Values":[{"m_Cost":0,"m_Value":3}]}]})");

    variables->Initialize();

    const auto& list = variables->m_IncrementalData.m_List;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].m_Values[1].m_Cost, 7);
    EXPECT_EQ(list[2].m_CurrentValueIndex, 1);
    // The text sends no cost curve, so an empty one shows that nothing of the authored entry was
    // mixed into the new one.
    EXPECT_TRUE(list[0].m_CostCurve.m_Curve.empty());
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

// Two bad members in one text fall back separately, each with its own line. The wording differs
// too: the rate is refused as a multiplier of money, the amount as a number below its minimum of
// 0.
TEST_F(RemoteVariablesTest, ANegativeRateIsRefusedWithItsReason) {
    remote->Set("Parameters", R"({"m_MapMultiply":-5,"m_RewardedAddCoinAmount":-1})");

    variables->Initialize();

    EXPECT_EQ(variables->m_Parameters.m_MapMultiply, 4.0f) << "the authored value";
    EXPECT_EQ(variables->m_Parameters.m_RewardedAddCoinAmount, 3);
    EXPECT_TRUE(log.Contains("'Parameters': m_MapMultiply is -5; a multiplier of money cannot be negative; keeping the current value"));
    EXPECT_TRUE(log.Contains("'Parameters': m_RewardedAddCoinAmount is -1; it must be at least 0; keeping the current value"));
}

// Values that are merely huge are legal tuning: the places that multiply them into money
// saturate instead, so the boundary takes them as they are.
TEST_F(RemoteVariablesTest, HugeRatesAmountsAndTableValuesAreTakenAsTheyAre) {
    // The start level of 1,000,001 is the highest accepted, as the table of bad members refuses
    // the next one. 3.4e38 is just under the largest float, and 2147483647 is the largest 32-bit
    // integer.
    remote->Set("Parameters", R"({"m_MapMultiply":3.4e38,"m_SpeedBoostMultiplier":1e30,"m_StartLevel":1000001,
        "m_InterIncomeMultiplier":2147483647,"m_MapCostValues":[0,3.4e38],
        "m_CoinLevels":[{"m_CoinAmount":2147483647},{"m_CoinAmount":2},{"m_CoinAmount":3},{"m_CoinAmount":4},{"m_CoinAmount":5},
            {"m_CoinAmount":6},{"m_CoinAmount":7},{"m_CoinAmount":8},{"m_CoinAmount":9},{"m_CoinAmount":10}]})");
    // The cost of 9223372036854775807 is the largest signed 64-bit integer. The price after it is
    // 1, so costs need not rise along the list to be accepted.
    remote->Set("Incremental", R"({"m_List":[
        {"m_Id":"AddCoin","m_Values":[{"m_Cost":0,"m_Value":1}]},
        {"m_Id":"Merge","m_Values":[{"m_Cost":0,"m_Value":1}]},
        {"m_Id":"Income","m_Values":[{"m_Cost":0,"m_Value":1},{"m_Cost":9223372036854775807,"m_Value":3e9},{"m_Cost":1,"m_Value":1e30}]}]})");

    variables->Initialize();

    const auto& parameters = variables->m_Parameters;
    EXPECT_EQ(parameters.m_MapMultiply, 3.4e38f);
    EXPECT_EQ(parameters.m_SpeedBoostMultiplier, 1e30f);
    EXPECT_EQ(parameters.m_StartLevel, 1'000'001);
    EXPECT_EQ(parameters.m_InterIncomeMultiplier, 2147483647);
    EXPECT_EQ(parameters.m_CoinLevels[0].m_CoinAmount, 2147483647);
    EXPECT_EQ(parameters.m_MapCostValues[1], 3.4e38f);
    EXPECT_EQ(variables->m_IncrementalData.m_List[2].m_Values[2].m_Value, 1e30f);
    // No warning at all means that none of the huge values was replaced on the way, including the
    // ones not compared above.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}
