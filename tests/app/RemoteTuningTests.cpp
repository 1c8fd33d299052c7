/*
 * Covers tunes, short texts that set one value inside a JSON settings text by its path. Parse
 * judges the form alone; Apply looks the path up with the help of the authored text, checks the
 * kind of value and writes it into the remote text. Both report failure in words, and an empty
 * error in Applied means success.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/RemoteTuning.h"

namespace {

// An authored "Parameters" text in small: the members a tune reaches and some it must leave alone.
const std::string kAuthored =
    R"({"m_MapMultiply":5.0,"m_IsDebug":false,"m_TargetFrame":60,"m_CoinLevels":[{"m_CoinAmount":1},{"m_CoinAmount":3}],)"
    R"("m_MapCostValues":[0.0,28000.0,300000.0],"m_InterstitialCooldown":20.0})";

// A gtest ASSERT returns without a value, so it cannot be used in this helper; an EXPECT records
// the failure and a spare tune is returned. value_or evaluates its argument each time, so the
// spare text must itself parse.
RemoteTuning Tune(const std::string& text) {
    std::string error;
    std::optional<RemoteTuning> tune = RemoteTuning::Parse(text, error);
    EXPECT_TRUE(tune.has_value()) << text << ": " << error;
    return tune.value_or(*RemoteTuning::Parse("Parameters.m_MapMultiply=1", error));
}

// Every member but the one at `pointer` reads as before.
void ExpectOnlyChanged(const nlohmann::json& before, const nlohmann::json& after, const std::string& pointer) {
    // diff gives a list of patch operations, so a single entry whose path is the expected pointer
    // means nothing else moved.
    const nlohmann::json changes = nlohmann::json::diff(before, after);
    ASSERT_EQ(changes.size(), 1u) << changes.dump();
    EXPECT_EQ(changes[0]["path"], pointer) << changes.dump();
}

TEST(RemoteTuningTests, ATuneChangesExactlyTheOneMemberItNames) {
    struct Case {
        std::string tune;
        std::string pointer;
        nlohmann::json value;
    };
    // The pointer is the tune's path without its leading key, with each index as a step of its
    // own: m_CoinLevels[1].m_CoinAmount becomes /m_CoinLevels/1/m_CoinAmount. Indexes count from
    // 0, so [2] hits the 300000.
    const std::vector<Case> cases{
        {"Parameters.m_MapCostValues[2]=150000", "/m_MapCostValues/2", 150000},
        {"Parameters.m_MapMultiply=8", "/m_MapMultiply", 8},
        {"Parameters.m_MapMultiply=2.5", "/m_MapMultiply", 2.5},
        {"Parameters.m_IsDebug=true", "/m_IsDebug", true},
        {"Parameters.m_CoinLevels[1].m_CoinAmount=7", "/m_CoinLevels/1/m_CoinAmount", 7},
    };
    const nlohmann::json before = nlohmann::json::parse(kAuthored);
    for (const Case& c : cases) {
        const RemoteTuning::Applied applied = Tune(c.tune).Apply(kAuthored, kAuthored);
        ASSERT_TRUE(applied.error.empty()) << c.tune << ": " << applied.error;
        const nlohmann::json after = nlohmann::json::parse(applied.text);
        ExpectOnlyChanged(before, after, c.pointer);
        EXPECT_EQ(after[nlohmann::json::json_pointer(c.pointer)], c.value) << c.tune;
        EXPECT_NE(applied.change.find(c.tune.substr(0, c.tune.find('='))), std::string::npos) << applied.change;
    }
}

// A remote text that leaves members out gives them a new record's values; a tune of one of them
// starts from the authored value, so the run differs from the authored one in that value alone.
TEST(RemoteTuningTests, APartialRemoteTextTakesTheAuthoredValueAlongThePath) {
    const std::string remote = R"({"m_InterstitialCooldown":45})";
    const RemoteTuning::Applied applied = Tune("Parameters.m_MapCostValues[2]=150000").Apply(remote, kAuthored);
    ASSERT_TRUE(applied.error.empty()) << applied.error;
    // The array is brought in whole, so 0 and 28000 come from the authored text and the third
    // entry from the tune; members off the tune's path stay absent.
    EXPECT_EQ(nlohmann::json::parse(applied.text),
              nlohmann::json::parse(R"({"m_InterstitialCooldown":45,"m_MapCostValues":[0.0,28000.0,150000]})"));
}

TEST(RemoteTuningTests, APathThatNamesNothingOrAValueOfAnotherKindIsRefusedAndChangesNothing) {
    struct Case {
        std::string tune;
        std::string fragment;
    };
    // The authored value sets the kind: m_TargetFrame is the whole number 60 and refuses 2.5,
    // while m_MapMultiply is 5.0 and takes 8 as well as 2.5. m_MapCostValues has three entries, so
    // index 3 is one past the end.
    const std::vector<Case> cases{
        {"Parameters.m_NoSuchMember=1", "names nothing"},
        {"Parameters.m_MapCostValues[3]=1", "names nothing"},
        {"Parameters.m_MapMultiply[0]=1", "names nothing"},
        {"Parameters.m_CoinLevels[0].m_Nothing=1", "names nothing"},
        {"Parameters.m_TargetFrame=2.5", "is not a value of that kind"},
        {"Parameters.m_IsDebug=1", "is not a value of that kind"},
        {"Parameters.m_MapMultiply=fast", "is not a value of that kind"},
        {"Parameters.m_MapCostValues=5", "is not a value of that kind"},
    };
    for (const Case& c : cases) {
        const RemoteTuning::Applied applied = Tune(c.tune).Apply(kAuthored, kAuthored);
        EXPECT_NE(applied.error.find(c.fragment), std::string::npos) << c.tune << ": " << applied.error;
        EXPECT_EQ(applied.text, kAuthored) << c.tune;
    }
    const RemoteTuning::Applied broken = Tune("Parameters.m_MapMultiply=8").Apply("{not json", kAuthored);
    EXPECT_NE(broken.error.find("is not JSON"), std::string::npos) << broken.error;
}

TEST(RemoteTuningTests, ParsingNamesWhatIsWrongWithTheText) {
    // In turn: no equals sign, no path, no member, an empty name, an empty index, a negative index
    // and an unclosed bracket.
    for (const std::string text : {"Parameters.m_MapMultiply", "=5", "Parameters=5", "Parameters..x=1",
                                   "Parameters.m_A[]=1", "Parameters.m_A[-1]=1", "Parameters.m_A[1=1"}) {
        std::string error;
        EXPECT_FALSE(RemoteTuning::Parse(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
