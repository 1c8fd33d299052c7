/*
 * Checks that haptic requests are recorded, turned into controller rumbles and, for patterns, read
 * from JSON and played over time. The fixture installs a backend that notes each rumble in a
 * vector, so a test makes a call, steps the engine where time matters, and compares the service's
 * own record with the rumbles that came out. The service is static and keeps its record and
 * backend between tests, so the fixture sets both up on the way in and clears them on the way out.
 * The parser tests need no engine: they hand over text and look at the value or the reason
 * returned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogType.h"
#include "platform/loop/Time.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/services/HapticPatternFile.h"
#include "platform/services/HapticsService.h"
#include "support/EngineFixture.h"

using Platform::HapticCall;
using Platform::HapticCallKind;
using Platform::HapticsService;
using Platform::HapticTypes;

namespace {

// One rumble as the backend received it. The frame is the engine's count at that moment, which
// lets a test tell on which frame a segment began and not only that it did.
struct RumbleCall {
    float low;
    float high;
    int milliseconds;
    int controller;
    std::int64_t frame;
};

// A controller that notes what it was asked to do, and when.
class RecordingBackend : public Platform::IHapticsBackend {
public:
    // The vector belongs to the fixture and must outlive this backend, which holds it by reference
    // only. The service takes ownership of the backend, so the rumbles are kept where a test can
    // still read them.
    explicit RecordingBackend(std::vector<RumbleCall>& rumbles) : m_Rumbles(rumbles) {}
    void Rumble(float low, float high, int milliseconds, int controller) override {
        m_Rumbles.push_back({low, high, milliseconds, controller, Platform::Time::FrameCount()});
    }

private:
    std::vector<RumbleCall>& m_Rumbles;
};

// An empty component that serves as the host a pattern is played on.
class Host : public Platform::Component {};

class HapticsServiceTest : public TestSupport::EngineTest {
protected:
    HapticsServiceTest() {
        // The record is static, so calls made by an earlier test would still be counted; the tests
        // that expect a count of 1 depend on this reset.
        HapticsService::ResetRecord();
        // rumbles is declared further down but already constructed here, since members are
        // initialised before the constructor's body runs.
        HapticsService::Install(std::make_unique<RecordingBackend>(rumbles));
    }
    ~HapticsServiceTest() override {
        // Removes the backend while rumbles still exists: a destructor's body runs before the
        // members are destroyed.
        HapticsService::Install(nullptr);
        HapticsService::ResetRecord();
    }

    // Takes the newest call, which sits at the back of the list. A call must have been made first,
    // as back() on an empty vector is undefined.
    static HapticCall Last() { return HapticsService::RecentCalls().back(); }

    std::vector<RumbleCall> rumbles;
    // A reference only: the component belongs to its game object, and the fixture does not destroy
    // it.
    Host& host = Platform::GameObject::Create("Step").AddComponent<Host>();
};

// Each operation is recorded as its kind, with what it asks for, and rumbles as that kind feels.
struct CallCase {
    const char* name;
    // Kept as a function so that the call is made inside the test, after the fixture has installed
    // the backend; the table itself is built when the tests are registered.
    std::function<void()> call;
    // Its duration is in seconds, while the rumble below is in milliseconds: a heavy preset is
    // recorded as 0.07 and rumbles for 70.
    HapticCall recorded;
    int rumbleMilliseconds;  // -1: no rumble
};

// Uses WithParamInterface and not TestWithParam, because the fixture already derives from gtest's
// Test and must not gain a second Test base.
class HapticsServiceCallTest : public HapticsServiceTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(HapticsServiceCallTest, RecordsTheCallAndRumblesAsItsKindFeels) {
    const CallCase& c = GetParam();
    c.call();
    // One request makes one entry. The assertion also ends the test before Last() could read an
    // empty list.
    ASSERT_EQ(HapticsService::RecentCalls().size(), 1u);
    const HapticCall call = Last();
    EXPECT_EQ(call.kind, c.recorded.kind);
    EXPECT_EQ(call.preset, c.recorded.preset);
    EXPECT_FLOAT_EQ(call.intensity, c.recorded.intensity);
    EXPECT_FLOAT_EQ(call.duration, c.recorded.duration);
    EXPECT_EQ(HapticsService::CallCount(c.recorded.kind), 1);
    // A negative value demands that the backend was not called at all. That differs from 0: a stop
    // does reach the backend, with a rumble of 0 ms.
    if (c.rumbleMilliseconds < 0) {
        EXPECT_TRUE(rumbles.empty());
    } else {
        ASSERT_EQ(rumbles.size(), 1u);
        EXPECT_EQ(rumbles[0].milliseconds, c.rumbleMilliseconds);
    }
}

// The rows cover limits as well as plain calls. Preset number 42 is recorded as None, with
// intensity and duration 0 and no rumble. A transient whose intensity is not a number is recorded
// with intensity 0 but still rumbles its 40 ms, and a low strength of 2.0 is recorded as intensity
// 1.0. A continuous update is recorded with duration 0, yet holds the motors for the fixed hold
// time. Row names become test names, so they may contain only letters, digits and underscores and
// must differ from one another.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HapticsServiceCallTest,
    ::testing::Values(
        CallCase{"HeavyPreset", [] { HapticsService::PlayPreset(HapticTypes::HeavyImpact, false, true, -1, nullptr); },
                 {HapticCallKind::Preset, HapticTypes::HeavyImpact, 1.0f, 0.0f, 0.07f}, 70},
        CallCase{"PresetWithoutRumble", [] { HapticsService::PlayPreset(HapticTypes::Success, false, false, -1, nullptr); },
                 {HapticCallKind::Preset, HapticTypes::Success, 1.0f, 0.0f, 0.12f}, -1},
        CallCase{"NonePresetFeelsOfNothing", [] { HapticsService::PlayPreset(HapticTypes::None, false, true, -1, nullptr); },
                 {HapticCallKind::Preset, HapticTypes::None, 0.0f, 0.0f, 0.0f}, -1},
        CallCase{"PresetNumberOutOfRangeIsNone",
                 [] { HapticsService::PlayPreset(static_cast<HapticTypes>(42), false, true, -1, nullptr); },
                 {HapticCallKind::Preset, HapticTypes::None, 0.0f, 0.0f, 0.0f}, -1},
        CallCase{"Transient", [] { HapticsService::PlayTransient(0.5f, 1.0f, true, 0, nullptr); },
                 {HapticCallKind::Transient, HapticTypes::None, 0.5f, 1.0f, 0.04f}, 40},
        CallCase{"TransientNotANumberIsStill", [] { HapticsService::PlayTransient(std::nanf(""), 1.0f, true, 0, nullptr); },
                 {HapticCallKind::Transient, HapticTypes::None, 0.0f, 1.0f, 0.04f}, 40},
        CallCase{"TransientPerPlatform", [] { HapticsService::PlayTransientPerPlatform({.rumbleLow = 2.0f}, nullptr); },
                 {HapticCallKind::TransientPerPlatform, HapticTypes::None, 1.0f, 1.0f, 0.04f}, 40},
        CallCase{"ContinuousStartWithoutRumble",
                 [] { HapticsService::StartContinuous(0.8f, 0.5f, 2.0f, HapticTypes::Success, false, -1, false, true, nullptr); },
                 {HapticCallKind::ContinuousStart, HapticTypes::Success, 0.8f, 0.5f, 2.0f}, -1},
        CallCase{"ContinuousUpdateHoldsTheMotors", [] { HapticsService::UpdateContinuous(0.3f, 0.5f, true, -1, false); },
                 {HapticCallKind::ContinuousUpdate, HapticTypes::None, 0.3f, 0.5f, 0.0f}, HapticsService::kContinuousHoldMilliseconds},
        CallCase{"ContinuousStopSilences", [] { HapticsService::StopContinuous(true); },
                 {HapticCallKind::ContinuousStop, HapticTypes::None, 0.0f, 0.0f, 0.0f}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HapticsServiceTest, WithoutABackendCallsAreOnlyRecorded) {
    // Takes away the fixture's backend. Both calls below ask for a rumble, so the record has to be
    // written whether or not something is there to rumble.
    HapticsService::Install(nullptr);
    HapticsService::PlayPreset(HapticTypes::LightImpact, false, true, -1, nullptr);
    HapticsService::StopContinuous(true);
    EXPECT_TRUE(rumbles.empty());
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::Preset), 1);
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::ContinuousStop), 1);
}

TEST_F(HapticsServiceTest, KeepsTheLatestCallsOldestFirstAndCountsThemAll) {
    // Five more than the list holds, so the intensities 0.00 to 0.04 are pushed out and the oldest
    // one kept is 0.05. The count per kind is separate from the list and still reaches the full
    // number of calls.
    const int calls = static_cast<int>(HapticsService::kRecentCalls) + 5;
    for (int i = 0; i < calls; ++i) {
        HapticsService::PlayTransient(static_cast<float>(i) / 100.0f, 1.0f, false, -1, nullptr);
    }
    const std::vector<HapticCall> recent = HapticsService::RecentCalls();
    ASSERT_EQ(recent.size(), HapticsService::kRecentCalls);
    EXPECT_FLOAT_EQ(recent.front().intensity, 0.05f);
    EXPECT_FLOAT_EQ(recent.back().intensity, static_cast<float>(calls - 1) / 100.0f);
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::Transient), calls);
}

// A controller waveform of 100 ms strong, 50 ms weak: at 64 fps (1/64 s frames) the second
// segment starts on the frame at which 100 ms have passed.
class HapticsPatternTest : public HapticsServiceTest {
protected:
    // Builds a pattern from the fixture's vectors as they are at the time of the call, so a test
    // that changes timings or strengths must do so first. repeat is the segment to go back to
    // after the last one; -1 plays the waveform once.
    HapticsService::Pattern RumblePattern(int repeat = -1) const {
        HapticsService::Pattern pattern;
        pattern.rumbleTimings = timings;
        pattern.rumbleLow = low;
        pattern.rumbleHigh = high;
        pattern.rumbleRepeat = repeat;
        return pattern;
    }

    // 1/64 is exact in binary, so adding frames gathers no rounding error: 6 frames are 93.75 ms
    // and 7 are 109.375 ms.
    static constexpr float kFrame = 1.0f / 64.0f;
    // Milliseconds per segment. The three vectors run in parallel: entry i of each describes
    // segment i, so their lengths must match.
    std::vector<std::int64_t> timings{100, 50};
    std::vector<float> low{1.0f, 0.2f};
    std::vector<float> high{0.5f, 0.1f};
};

TEST_F(HapticsPatternTest, PlaysTheControllerWaveformSegmentBySegmentOnItsHost) {
    const std::int64_t start = Platform::Time::FrameCount();
    HapticsService::PlayPattern(RumblePattern(), &host);
    // The first segment starts within the call itself, before a frame has passed.
    ASSERT_EQ(rumbles.size(), 1u);
    EXPECT_EQ(rumbles[0].milliseconds, 100);
    EXPECT_FLOAT_EQ(rumbles[0].low, 1.0f);
    Step(6, kFrame);  // 93.75 ms
    EXPECT_EQ(rumbles.size(), 1u);
    Step(1, kFrame);  // 109.4 ms
    ASSERT_EQ(rumbles.size(), 2u);
    EXPECT_FLOAT_EQ(rumbles[1].high, 0.1f);
    EXPECT_EQ(rumbles[1].frame, start + 7);
    // Another 312.5 ms, well past the 150 ms total, in which an unwanted repeat would show.
    Step(20, kFrame);
    EXPECT_EQ(rumbles.size(), 2u) << "a waveform without repeat plays once";
    const HapticCall call = Last();
    EXPECT_EQ(call.kind, HapticCallKind::Pattern);
    // The record sums up the waveform: its greatest strength, 1.0, and its whole length, 100 + 50
    // ms = 0.15 s.
    EXPECT_FLOAT_EQ(call.intensity, 1.0f);
    EXPECT_FLOAT_EQ(call.duration, 0.15f);
}

TEST_F(HapticsPatternTest, ARepeatingWaveformGoesOnUntilAStop) {
    HapticsService::PlayPattern(RumblePattern(1), &host);
    Step(30, kFrame);  // 469 ms: 100 ms, then the 50 ms segment again and again
    const std::size_t played = rumbles.size();
    // A lower bound, since the exact number depends on how segment ends fall on frames: a 50 ms
    // wait begun on a frame takes 4 frames, or 62.5 ms, so fewer segments may fit than the bare
    // timings suggest.
    EXPECT_GE(played, 5u);
    // The stop ends the repeat and sends one rumble of its own, so the count may rise by exactly
    // one over the next 30 frames.
    HapticsService::StopContinuous(true);
    Step(30, kFrame);
    EXPECT_EQ(rumbles.size(), played + 1) << "only the stop's own silence after it";
}

TEST_F(HapticsPatternTest, WithoutAHostTheStrongestSegmentLastsTheWholePattern) {
    // There is no component to run later segments on, so one rumble stands for the pattern: the
    // strengths of the first segment, 1.0 and 0.5, for 100 + 50 = 150 ms.
    HapticsService::PlayPattern(RumblePattern(), nullptr);
    ASSERT_EQ(rumbles.size(), 1u);
    EXPECT_FLOAT_EQ(rumbles[0].low, 1.0f);
    EXPECT_FLOAT_EQ(rumbles[0].high, 0.5f);
    EXPECT_EQ(rumbles[0].milliseconds, 150);
}

// A pattern whose files cannot be played plays nothing, and says so once however often it is played.
struct BadPatternCase {
    const char* name;
    std::string apple;
    std::vector<std::int64_t> timings;
    std::vector<float> low;
    int repeat;
    // A fragment of the expected warning, not its whole text.
    const char* says;
};

class HapticsBadPatternTest : public HapticsPatternTest, public ::testing::WithParamInterface<BadPatternCase> {};

TEST_P(HapticsBadPatternTest, PlaysNothingAndWarnsOnce) {
    const BadPatternCase& c = GetParam();
    // The fixture's vectors are overwritten before RumblePattern copies them. One list of
    // strengths serves both motors.
    timings = c.timings;
    low = c.low;
    high = c.low;
    HapticsService::Pattern pattern = RumblePattern(c.repeat);
    pattern.iosPattern = c.apple;
    HapticsService::PlayPattern(pattern, &host);
    HapticsService::PlayPattern(pattern, &host);
    // Gives a segment scheduled for a later frame time to reach the backend before the check that
    // nothing rumbled.
    Step(10);
    EXPECT_TRUE(rumbles.empty());
    EXPECT_EQ(log.Count(Platform::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains(c.says)) << log.Lines().front().condition;
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::Pattern), 2) << "the calls are recorded all the same";
    // A refused pattern is recorded with no length, even where its timings alone add up to one,
    // such as 100 ms.
    EXPECT_FLOAT_EQ(Last().duration, 0.0f);
}

// The Apple rows carry a playable waveform, one 100 ms segment at full strength, and still nothing
// rumbles: a fault in one part refuses the whole pattern. In the last row there is a single
// segment, so 0 is the only index to repeat from and 1 is refused.
INSTANTIATE_TEST_SUITE_P(
    Files, HapticsBadPatternTest,
    ::testing::Values(
        BadPatternCase{"AppleTextNotJson", "{\"Pattern\": [", {100}, {1.0f}, -1, "Apple pattern"},
        BadPatternCase{"AppleWithoutEvents", "{\"Pattern\": []}", {100}, {1.0f}, -1, "no event"},
        BadPatternCase{"AppleEventOfUnknownType", R"({"Pattern":[{"Event":{"Time":0,"EventType":"Buzz"}}]})", {100},
                       {1.0f}, -1, "EventType"},
        BadPatternCase{"AppleEventAtNegativeTime", R"({"Pattern":[{"Event":{"Time":-1,"EventType":"HapticTransient"}}]})",
                       {100}, {1.0f}, -1, "Time"},
        BadPatternCase{"FewerStrengthsThanTimings", "", {100, 50}, {1.0f}, -1, "1 strengths for 2 timings"},
        BadPatternCase{"NegativeTiming", "", {-5}, {1.0f}, -1, "every timing"},
        BadPatternCase{"StrengthAboveOne", "", {100}, {1.5f}, -1, "strengths from 0 to 1"},
        BadPatternCase{"RepeatPastTheEnd", "", {100}, {1.0f}, 1, "repeats from segment 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The two layouts differ in their strength lists: a phone has one, m_Amplitudes, and a controller
// has one for each motor.
TEST(HapticPatternFileTest, ReadsAPhoneAndAControllerWaveform) {
    std::string error;
    const auto phone = Platform::HapticPatternFile::ParseWaveform(R"({"m_Timings":[0,40,60],"m_Amplitudes":[0,1,0.5]})", error);
    ASSERT_TRUE(phone) << error;
    EXPECT_EQ(phone->m_Timings, (std::vector<std::int64_t>{0, 40, 60}));
    EXPECT_EQ(phone->m_Amplitudes, (std::vector<float>{0.0f, 1.0f, 0.5f}));
    const auto controller = Platform::HapticPatternFile::ParseWaveform(
        R"({"m_Timings":[80],"m_LowFrequencyAmplitudes":[0.7],"m_HighFrequencyAmplitudes":[0.2]})", error);
    ASSERT_TRUE(controller) << error;
    EXPECT_EQ(controller->m_HighFrequencyAmplitudes, (std::vector<float>{0.2f}));
}

struct BadWaveformCase {
    const char* name;
    const char* text;
    // Part of the reason the parser must give, so that a text refused on other grounds fails the
    // test.
    const char* says;
};

class HapticWaveformFileTest : public ::testing::TestWithParam<BadWaveformCase> {};

TEST_P(HapticWaveformFileTest, RefusesWithAReason) {
    std::string error;
    EXPECT_FALSE(Platform::HapticPatternFile::ParseWaveform(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Timings are whole milliseconds, so 1.5 is refused and not rounded. A list for the low motor
// alone fails on the absent high one, which counts as 0 strengths for 1 timing. 999999 ms is a
// whole number but lies beyond the longest segment allowed.
INSTANTIATE_TEST_SUITE_P(
    Files, HapticWaveformFileTest,
    ::testing::Values(BadWaveformCase{"NotJson", "[1,", "JSON"},
                      BadWaveformCase{"NotAnObject", "[1, 2]", "JSON object"},
                      BadWaveformCase{"NoTimings", R"({"m_Amplitudes":[1]})", "m_Timings"},
                      BadWaveformCase{"FractionalTiming", R"({"m_Timings":[1.5],"m_Amplitudes":[1]})", "whole number"},
                      BadWaveformCase{"NoStrengths", R"({"m_Timings":[10]})", "needs \"m_Amplitudes\""},
                      BadWaveformCase{"TextStrength", R"({"m_Timings":[10],"m_Amplitudes":["loud"]})", "not a number"},
                      BadWaveformCase{"OneMotorOnly", R"({"m_Timings":[10],"m_LowFrequencyAmplitudes":[1]})",
                                      "m_HighFrequencyAmplitudes has 0 strengths"},
                      BadWaveformCase{"EndlessSegment", R"({"m_Timings":[999999],"m_Amplitudes":[1]})", "every timing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HapticPatternFileTest, AnApplePatternLastsToTheEndOfItsLastEventAtItsPeak) {
    std::string error;
    const auto summary = Platform::HapticPatternFile::ParseApplePattern(
        R"({"Version":1,"Pattern":[
            {"Event":{"Time":0.0,"EventType":"HapticTransient",
                      "EventParameters":[{"ParameterID":"HapticIntensity","ParameterValue":0.4}]}},
            {"ParameterCurve":{"ParameterID":"HapticIntensityControl","Time":0.1}},
            {"Event":{"Time":0.2,"EventType":"HapticContinuous","EventDuration":0.5,
                      "EventParameters":[{"ParameterID":"HapticIntensity","ParameterValue":0.9}]}}]})",
        error);
    ASSERT_TRUE(summary) << error;
    EXPECT_FLOAT_EQ(summary->duration, 0.7f);
    EXPECT_FLOAT_EQ(summary->peakIntensity, 0.9f);
}

// Takes the same kind of rows as the waveform test, but hands their text to the Apple parser.
class HapticApplePatternFileTest : public ::testing::TestWithParam<BadWaveformCase> {};

TEST_P(HapticApplePatternFileTest, RefusesWithAReason) {
    std::string error;
    EXPECT_FALSE(Platform::HapticPatternFile::ParseApplePattern(GetParam().text, error));
    EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// A list with only a parameter curve is refused, since without an event there is nothing to play.
// In the last row 3e38 still fits in a float, whose largest value is about 3.4e38, but start plus
// duration, 6e38, does not; the limit of 60 seconds rules such values out.
INSTANTIATE_TEST_SUITE_P(
    Files, HapticApplePatternFileTest,
    ::testing::Values(
        BadWaveformCase{"NoPatternList", R"({"Version":1})", "\"Pattern\" list"},
        BadWaveformCase{"NoEvent", R"({"Pattern":[{"ParameterCurve":{}}]})", "no event"},
        BadWaveformCase{"UnknownType", R"({"Pattern":[{"Event":{"Time":0,"EventType":"Buzz"}}]})", "EventType"},
        BadWaveformCase{"NoTime", R"({"Pattern":[{"Event":{"EventType":"HapticTransient"}}]})", "\"Time\""},
        BadWaveformCase{"NegativeTime", R"({"Pattern":[{"Event":{"Time":-1,"EventType":"HapticTransient"}}]})",
                        "0 to 60 seconds"},
        // Each is finite, yet past a float's range or summing to no length at all.
        BadWaveformCase{"TimeBeyondAFloat", R"({"Pattern":[{"Event":{"Time":1e300,"EventType":"HapticTransient"}}]})",
                        "0 to 60 seconds"},
        BadWaveformCase{"EndlessEvent",
                        R"({"Pattern":[{"Event":{"Time":3e38,"EventType":"HapticContinuous","EventDuration":3e38}}]})",
                        "0 to 60 seconds"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
