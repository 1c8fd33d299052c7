#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "e2e/ScriptedGameTest.h"

namespace {

using nlohmann::json;

// What a player hears and feels, read from the dump's record of sounds started and haptic calls
// since the run began, on a saved game with money for everything and three coins to merge.
class FeedbackTests : public ScriptedGameTest {
protected:
    void SaveReadyToPlay(bool soundOn, bool hapticOn) {
        PrepareSave([&](json& save) {
            save["m_Currencies"]["m_Coin"]["m_Value"] = 100000;
            for (json& map : save["m_MapsData"]) {
                map["m_CoinListWithCount"] = std::vector<int>(10, 0);
            }
            save["m_MapsData"][0]["m_CoinListWithCount"][0] = 3;
            save["m_Settings"] = {{"m_IsSoundOn", soundOn}, {"m_IsHapticOn", hapticOn}};
        });
    }

    std::string DumpLine(const std::string& name) const {
        return "dump " + (m_Scratch.Path() / (name + ".json")).string() + "\n";
    }
    json Feedback(const std::string& name) const { return ReadJson(m_Scratch.Path() / (name + ".json"))["feedback"]; }

    static int Sounds(const json& feedback, const std::string& clip) { return feedback["sounds"].value(clip, 0); }
    static int Motions(const json& feedback, const std::string& kind) { return feedback["motion"].value(kind, 0); }
    static int AllSounds(const json& feedback) {
        int total = 0;
        for (const auto& [clip, count] : feedback["sounds"].items()) {
            total += count.get<int>();
        }
        return total;
    }
    static int AllHaptics(const json& feedback) {
        int total = 0;
        for (const auto& [kind, count] : feedback["haptics"].items()) {
            total += count.get<int>();
        }
        return total;
    }

    // A purchase, the second map bought and left again, and a merge that opens the new-coin
    // pop-up, which is then declined.
    static constexpr const char* kPlay =
        "click AddCoin\nframes 1\n"
        "click NextMap\nframes 2\n"
        "click PrevMap\nframes 2\n"
        "click Merge\nwait 2\n"
        "click UnlockNo\nframes 2\n";
};

TEST_F(FeedbackTests, APurchaseAMapUnlockAndAMergeEachSoundAndVibrate) {
    SaveReadyToPlay(true, true);
    const GameRun run = Play("wait 3\n" + DumpLine("start") + "click AddCoin\nframes 1\n" + DumpLine("bought") +
                             "click NextMap\nframes 2\n" + DumpLine("unlocked") + "click PrevMap\nframes 2\n" +
                             "click Merge\nframes 1\n" + DumpLine("merging") + "wait 1.5\n" + DumpLine("merged") +
                             "wait 0.2\n" + DumpLine("card") + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;

    struct Moment {
        const char* before;
        const char* after;
        const char* clip;
        int plays;
    };
    const Moment moments[] = {
        {"start", "bought", "Cash", 1},    {"start", "bought", "Click", 1},  // the till and the button's tick
        {"bought", "unlocked", "Cash", 1}, {"bought", "unlocked", "Whoosh", 1},  // the map's price and the move
        {"unlocked", "merging", "Whoosh", 3},  // three coins fly to the merge point
        {"merging", "merged", "Pop", 1},        // the new coin appears
        {"merged", "card", "Fanfare", 1},       // then the first coin of a level opens its pop-up
    };
    for (const Moment& m : moments) {
        EXPECT_GE(Sounds(Feedback(m.after), m.clip) - Sounds(Feedback(m.before), m.clip), m.plays)
            << m.clip << " from " << m.before << " to " << m.after;
    }
    // Each moment's haptics: at least the button's selection and the sale's or the pop's own.
    for (const auto& [before, after] : {std::pair{"start", "bought"}, {"bought", "unlocked"}, {"merging", "merged"}}) {
        EXPECT_GE(AllHaptics(Feedback(after)) - AllHaptics(Feedback(before)), 1) << before << " to " << after;
    }
    // The pop-up waits for the merge: not over the coins' flight nor the new coin's burst.
    EXPECT_EQ(Sounds(Feedback("merged"), "Fanfare"), 0);
    EXPECT_GE(Sounds(Feedback("start"), "Music"), 1);
    EXPECT_GE(Sounds(Feedback("start"), "CoinRiding"), 1);
}

// What the player sees move, per kind: the merge's coins shrink and fly in, the new coin pops
// and bursts out of a spawned burst whose sparks fly; a button's press is a scale.
TEST_F(FeedbackTests, TheDumpCountsTheMotionsOfAPurchaseAndAMerge) {
    SaveReadyToPlay(true, true);
    const GameRun run = Play("wait 3\n" + DumpLine("start") + "click AddCoin\nframes 1\n" + DumpLine("bought") +
                             "click Merge\nwait 1.5\n" + DumpLine("merged") + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json start = Feedback("start");
    ASSERT_TRUE(start["motion"].is_object()) << start.dump();
    EXPECT_EQ(start["motion"].size(), 3u) << "every kind, zeros included: " << start.dump();
    struct Moment {
        const char* before;
        const char* after;
        const char* kind;
        int least;
    };
    const Moment moments[] = {
        {"start", "bought", "scale", 2},     // the button's press and the price face's jump
        {"bought", "merged", "scale", 4},    // three coins shrink, the new one pops
        {"bought", "merged", "position", 3},  // three coins fly in, and the sparks
        {"bought", "merged", "spawn", 1},    // the burst
    };
    for (const Moment& m : moments) {
        EXPECT_GE(Motions(Feedback(m.after), m.kind) - Motions(Feedback(m.before), m.kind), m.least)
            << m.kind << " from " << m.before << " to " << m.after;
    }
    EXPECT_EQ(Motions(Feedback("bought"), "spawn"), Motions(start, "spawn")) << "a purchase spawns nothing";
}

// A tap on the play field shows where it landed: a ripple swells there, and only there.
TEST_F(FeedbackTests, ATapOnTheFieldShowsARipple) {
    SaveReadyToPlay(true, true);
    const GameRun run = Play("wait 3\n" + DumpLine("before") + "tap\nframes 1\n" + DumpLine("tapped") + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The ripple's swell is a scale; its fade is no motion.
    EXPECT_EQ(Motions(Feedback("tapped"), "scale") - Motions(Feedback("before"), "scale"), 1) << Feedback("tapped").dump();
    EXPECT_EQ(Motions(Feedback("tapped"), "position"), Motions(Feedback("before"), "position"));
}

// Each switch silences its own side only, from the first frame, the coins' hum and the music
// included.
TEST_F(FeedbackTests, ASwitchedOffSideGivesNothingWhateverThePlayerDoes) {
    struct Case {
        bool soundOn;
        bool hapticOn;
    };
    for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
        SaveReadyToPlay(c.soundOn, c.hapticOn);
        const GameRun run = Play(std::string("wait 3\n") + kPlay + DumpLine("played") + "quit\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const json feedback = Feedback("played");
        EXPECT_EQ(AllSounds(feedback) > 0, c.soundOn) << feedback.dump();
        EXPECT_EQ(AllHaptics(feedback) > 0, c.hapticOn) << feedback.dump();
    }
}

TEST_F(FeedbackTests, SwitchingBothBackOnBringsBackTheSoundsTheHumAndTheHaptics) {
    SaveReadyToPlay(false, false);
    const GameRun run = Play(std::string("wait 3\n") + kPlay + DumpLine("off") +
                             "click Settings\nframes 1\nclick Sound\nclick Haptic\nframes 2\n" + DumpLine("switched") +
                             "click AddCoin\nframes 2\n" + DumpLine("on") + "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const json off = Feedback("off");
    EXPECT_EQ(AllSounds(off), 0) << off.dump();
    EXPECT_EQ(AllHaptics(off), 0) << off.dump();
    const json switched = Feedback("switched");
    EXPECT_GE(Sounds(switched, "CoinRiding"), 1) << "the riding coins hum again";
    EXPECT_EQ(Sounds(switched, "Music"), 1);
    const json on = Feedback("on");
    EXPECT_EQ(Sounds(on, "Cash"), 1);
    EXPECT_GE(AllHaptics(on) - AllHaptics(switched), 2) << "the tick's selection and the sale's impact";
}

}  // namespace
