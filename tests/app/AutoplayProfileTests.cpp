/*
 * Checks the three ways to get a bot profile: BuiltIn by name, Parse from JSON text, and Find,
 * which takes a built-in name or a file. Each hands back an optional that is empty on refusal, and
 * Parse and Find also explain the refusal in the caller's error string. Parse starts from defaults
 * and overwrites just the members present in the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AutoplayProfile.h"

namespace {

TEST(AutoplayProfileTests, TheBuiltInPlayersDifferAsTheirNamesSay) {
    const AutoplayProfile bot = *AutoplayProfile::BuiltIn("bot");
    const AutoplayProfile idle = *AutoplayProfile::BuiltIn("idle");
    const AutoplayProfile engaged = *AutoplayProfile::BuiltIn("engaged");
    // The plain bot is today's balancing player: no breaks, no advertisement, the minute rule.
    EXPECT_FALSE(bot.HasSessions());
    EXPECT_FALSE(bot.WatchesAds());
    // A rate of one tap every 1.5 seconds is about 0.67 taps a second, so the inverse is compared.
    EXPECT_DOUBLE_EQ(1.0 / bot.tapsPerSecond, 1.5);
    EXPECT_DOUBLE_EQ(bot.horizonSeconds, 60.0);
    EXPECT_TRUE(idle.HasSessions());
    EXPECT_TRUE(engaged.HasSessions());
    // Comparisons instead of exact numbers leave the two players free to be retuned, as long as
    // idle plays shorter, stays away longer and accepts less.
    EXPECT_LT(idle.playMinutes, engaged.playMinutes);
    EXPECT_GT(idle.awayHours, engaged.awayHours);
    EXPECT_LT(idle.take.boost, engaged.take.boost);
    EXPECT_LT(idle.take.rewardedUpgrade, engaged.take.rewardedUpgrade);
    EXPECT_FALSE(AutoplayProfile::BuiltIn("casual").has_value());
}

TEST(AutoplayProfileTests, AFileChangesOnlyTheMembersItGives) {
    std::string error;
    const std::optional<AutoplayProfile> profile = AutoplayProfile::Parse(
        R"({"tapsPerSecond":2,"playMinutes":10,"awayHours":8,"take":{"welcomeBackDouble":1},"revisitOldMaps":true})", "mine", error);
    ASSERT_TRUE(profile.has_value()) << error;
    EXPECT_EQ(profile->name, "mine");
    EXPECT_DOUBLE_EQ(profile->tapsPerSecond, 2.0);
    EXPECT_DOUBLE_EQ(profile->playMinutes, 10.0);
    EXPECT_DOUBLE_EQ(profile->awayHours, 8.0);
    EXPECT_DOUBLE_EQ(profile->take.welcomeBackDouble, 1.0);
    // boost is missing from the given "take", so a partly filled nested object must leave the
    // other chances at their defaults.
    EXPECT_DOUBLE_EQ(profile->take.boost, 0.0);
    EXPECT_TRUE(profile->revisitOldMaps);
    EXPECT_DOUBLE_EQ(profile->horizonSeconds, AutoplayProfile::BuiltIn("bot")->horizonSeconds);
}

TEST(AutoplayProfileTests, ABadProfileIsRefusedNamingTheMember) {
    struct Case {
        std::string text;
        std::string fragment;
    };
    // The 1e9 row also gives playMinutes, so it is the range that fails there and not the rule of
    // the last row, that playMinutes and awayHours come as a pair.
    const std::vector<Case> cases{
        {"[1,2]", "a profile is a JSON object"},
        {"{\"taps", "a profile is a JSON object"},
        {R"({"tapsPerSecnd":1})", "no member \"tapsPerSecnd\""},
        {R"({"tapsPerSecond":-1})", "\"tapsPerSecond\" must be a number from 0 to 20"},
        {R"({"tapsPerSecond":"fast"})", "\"tapsPerSecond\" must be"},
        {R"({"horizonSeconds":0})", "\"horizonSeconds\" must be a number from 1"},
        {R"({"awayHours":1e9,"playMinutes":5})", "\"awayHours\" must be"},
        {R"({"take":{"boost":1.5}})", "\"take\".\"boost\" must be a number from 0 to 1"},
        {R"({"take":{"boosts":0.5}})", "no chance named \"boosts\""},
        {R"({"take":0.5})", "\"take\" must be an object"},
        {R"({"revisitOldMaps":1})", "\"revisitOldMaps\" must be true or false"},
        {R"({"playMinutes":5})", "give both, or neither"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AutoplayProfile::Parse(c.text, "bad", error).has_value()) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << c.text << ": " << error;
    }
    std::string error;
    EXPECT_FALSE(AutoplayProfile::Find("no-such-profile.json", error).has_value());
    EXPECT_NE(error.find("give bot, idle, engaged or a JSON file"), std::string::npos) << error;
}

}  // namespace
