#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/ScriptedGameTest.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class RemoteTuningTests : public ScriptedGameTest {
protected:
    static std::filesystem::path Example() { return std::filesystem::path(SPIRAL_TESTS_DIR) / ".." / "examples" / "remote-config.json"; }
};

// The shipped example turns debug mode on and nothing else of the economy: coins still pay,
// the console shows, and the first interstitial comes after the example's shorter wait.
TEST_F(RemoteTuningTests, TheShippedExampleTurnsDebugModeOnAndKeepsThePlayableTuning) {
    const GameRun run = Play("wait 3\n"
                             "expect state Playing\n"
                             "expect button DebugComplete shown\n"
                             "expect rate > 0\n"
                             "expect money > 0\n"
                             "dump " + Dump().string() + "\n",
                             {"--remote-config", Example().string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out + run.err, Not(HasSubstr("No coin value")));
    EXPECT_THAT(run.err, HasSubstr("m_CoinLevels is missing")) << "the fallback is no secret";
    const nlohmann::json state = ReadJson(Dump());
    EXPECT_NE(state["maps"][0].value("rateLabel", ""), "$0.0/S");
    const auto example = ReadJson(Example());
    const float start = example["Parameters"]["m_StartInterstitialCooldown"].get<float>();
    // Under three seconds of play have passed since the timer started at -start.
    EXPECT_GT(state.value("interstitialTimer", -1000.0f), -start);
    EXPECT_LT(state.value("interstitialTimer", 0.0f), -start + 3.0f);
}

// The remote start value reaches the timer even though the network is up before the texts are read.
TEST_F(RemoteTuningTests, ARemoteStartCooldownOfZeroStartsTheInterstitialTimerAtZero) {
    const auto remote = RemoteParameters(R"({"m_StartInterstitialCooldown":0})");
    const GameRun run = Play("wait 2\nexpect interstitialTimer >= 0\nexpect interstitialTimer < 2\n",
                             {"--remote-config", remote.string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace
