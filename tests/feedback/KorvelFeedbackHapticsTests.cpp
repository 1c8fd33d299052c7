/*
 * Plays haptics steps through a feedback player and reads back what the haptics service recorded:
 * which calls were made, in what order and with what values. A test sets the step's fields, plays,
 * steps some frames and then looks at the recent calls or at the count of one kind. The record and
 * the flag for a running continuous vibration are static, so the fixture resets both before and
 * after each test. The last test leaves the service aside and follows the preview sound through
 * the clip library and the scene instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "FeedbackTest.h"
#include "core/HapticSettings.h"
#include "feedback/KorvelFeedbackHaptics.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Find.h"
#include "platform/loop/Time.h"
#include "platform/math/AnimationCurve.h"
#include "platform/services/HapticPatternFile.h"
#include "platform/services/HapticsService.h"

using Korvel::Feedback::KorvelFeedbackHaptics;
using Platform::HapticCall;
using Platform::HapticCallKind;
using Platform::HapticsService;
using Platform::HapticTypes;
using Methods = KorvelFeedbackHaptics::HapticMethods;

namespace {

class KorvelFeedbackHapticsTest : public FeedbackTests::FeedbackTest {
protected:
    // Both are static and outlive the fixture object, so a vibration left running by one test
    // would otherwise look like one that the next test started.
    KorvelFeedbackHapticsTest() {
        HapticsService::ResetRecord();
        KorvelFeedbackHaptics::ContinuousPlaying = false;
    }
    ~KorvelFeedbackHapticsTest() override {
        HapticsService::ResetRecord();
        KorvelFeedbackHaptics::ContinuousPlaying = false;
    }

    // Keeps only the kind of each call, in recorded order, so one comparison checks the number,
    // the order and the kinds together.
    static std::vector<HapticCallKind> Kinds() {
        std::vector<HapticCallKind> kinds;
        for (const HapticCall& call : HapticsService::RecentCalls()) {
            kinds.push_back(call.kind);
        }
        return kinds;
    }

    // Initialised after the base class, whose host object and player it needs: AddStep puts the
    // component on the host and appends it to the player's list.
    KorvelFeedbackHaptics& step = AddStep<KorvelFeedbackHaptics>();
};

struct MethodCase {
    const char* name;
    Methods method;
    // Compared as a whole list, so an empty one means that the play makes no call at all.
    std::vector<HapticCallKind> calls;  // on the play frame
};

// The fixture is already a GoogleTest test class, so only the parameter interface is added;
// TestWithParam would bring in a second test base.
class KorvelFeedbackHapticsMethodTest : public KorvelFeedbackHapticsTest,
                                        public ::testing::WithParamInterface<MethodCase> {};

TEST_P(KorvelFeedbackHapticsMethodTest, EachMethodMakesItsCall) {
    step.HapticMethod = GetParam().method;
    step.HapticType = HapticTypes::MediumImpact;
    // No frame is stepped before the check, so the expected calls are those made inside the play
    // itself. That is why a continuous vibration shows both its start and its first update.
    feedbacks.PlayFeedbacks();
    EXPECT_EQ(Kinds(), GetParam().calls);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, KorvelFeedbackHapticsMethodTest,
    ::testing::Values(MethodCase{"NativePreset", Methods::NativePreset, {HapticCallKind::Preset}},
                      MethodCase{"Transient", Methods::Transient, {HapticCallKind::Transient}},
                      MethodCase{"Continuous", Methods::Continuous, {HapticCallKind::ContinuousStart, HapticCallKind::ContinuousUpdate}},
                      MethodCase{"AdvancedPatternWithoutFiles", Methods::AdvancedPattern, {HapticCallKind::Pattern}},
                      MethodCase{"StopWithNothingRunning", Methods::Stop, {}},
                      MethodCase{"AdvancedTransient", Methods::AdvancedTransient, {HapticCallKind::TransientPerPlatform}},
                      MethodCase{"AdvancedContinuousNeverVibrates", Methods::AdvancedContinuous, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KorvelFeedbackHapticsTest, ThePresetCallCarriesTheStepsType) {
    step.HapticType = HapticTypes::HeavyImpact;
    feedbacks.PlayFeedbacks();
    // Stops the test here when the count is wrong, because the next line reads element 0.
    ASSERT_EQ(HapticsService::RecentCalls().size(), 1u);
    EXPECT_EQ(HapticsService::RecentCalls()[0].preset, HapticTypes::HeavyImpact);
}

// Haptics switched off while a long vibration runs: it ends at once, whether a stop step plays or
// not, and nothing new vibrates.
struct SwitchOffCase {
    const char* name;
    bool stopStepPlays;
};

// GoogleTest finds this through the argument's namespace when it prints a parameter. Without it
// the struct would be printed as raw bytes, pointer included.
void PrintTo(const SwitchOffCase& c, std::ostream* os) { *os << c.name; }

class HapticsSwitchedOffTest : public KorvelFeedbackHapticsTest, public ::testing::WithParamInterface<SwitchOffCase> {};

TEST_P(HapticsSwitchedOffTest, WhatPlaysStopsAndNothingNewVibrates) {
    step.HapticMethod = Methods::Continuous;
    // Long enough that the few frames stepped here do not reach the end, so a recorded stop cannot
    // come from the duration running out.
    step.ContinuousDuration = 5.0f;
    feedbacks.PlayFeedbacks();
    Step(3);
    // Switched off before the stop step plays, so in that case the stop step itself runs with
    // haptics already off.
    Settings().m_IsHapticOn = false;
    if (GetParam().stopStepPlays) {
        auto& stop = host.AddComponent<KorvelFeedbackHaptics>();
        stop.HapticMethod = Methods::Stop;
        // The stop step gets a player of its own, because playing the first player again would
        // also play the continuous step.
        Platform::FeedbackPlayer& stopper = Platform::GameObject::Create("Stopper").AddComponent<Platform::FeedbackPlayer>();
        stopper.m_Feedbacks.emplace_back(stop);
        stopper.PlayFeedbacks();
    }
    Step(2);

    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::ContinuousStop), 1) << "long before its five seconds";
    EXPECT_FALSE(KorvelFeedbackHaptics::ContinuousPlaying);
    // Taken once the vibration has ended; if its routine still ran, the ten frames below would
    // raise the count.
    const int updates = HapticsService::CallCount(HapticCallKind::ContinuousUpdate);
    Step(10);
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::ContinuousUpdate), updates);
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::ContinuousStop), 1);

    // With an empty record, any call found below must come from the new play.
    HapticsService::ResetRecord();
    step.HapticMethod = Methods::NativePreset;
    step.HapticType = HapticTypes::Success;
    feedbacks.PlayFeedbacks();
    EXPECT_TRUE(HapticsService::RecentCalls().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, HapticsSwitchedOffTest,
                         ::testing::Values(SwitchOffCase{"WithAStopStep", true}, SwitchOffCase{"WithoutAStopStep", false}),
                         [](const ::testing::TestParamInfo<SwitchOffCase>& info) { return std::string(info.param.name); });

// Real time runs 1/64 s a frame: the vibration's one second is 64 frames.
TEST_F(KorvelFeedbackHapticsTest, AContinuousVibrationFollowsItsCurvesAndStopsAfterItsDuration) {
    // A power of two, so the frame times add up exactly in binary: 16 frames are 0.25 s and 64 are
    // 1 s, with no rounding at the end of the duration.
    constexpr float kFrame = 1.0f / 64.0f;
    step.HapticMethod = Methods::Continuous;
    step.InitialContinuousIntensity = 0.7f;
    // A straight line from 0 at time 0 to 1 at time 1, so the expected intensity equals the
    // elapsed share of the duration.
    step.ContinuousIntensityCurve = Platform::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    feedbacks.PlayFeedbacks();
    const HapticCall start = HapticsService::RecentCalls().front();
    EXPECT_FLOAT_EQ(start.intensity, 0.7f);
    // The test sets no duration, so one second is what the step has by default.
    EXPECT_FLOAT_EQ(start.duration, 1.0f);
    EXPECT_EQ(start.preset, HapticTypes::Success);
    // 16 / 64 = 0.25 s, which the straight curve turns into an intensity of 0.25. The initial 0.7
    // belongs to the start call only.
    Step(16, kFrame);
    EXPECT_FLOAT_EQ(HapticsService::RecentCalls().back().intensity, 0.25f) << "a quarter of the way up the curve";
    // Makes 76 frames in all, twelve more than the vibration lasts, so a second stop or a surplus
    // update would show in the counts.
    Step(60, kFrame);
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::ContinuousStop), 1);
    // The play makes the first update and the 64 frames that follow add one each: 1 + 64 = 65.
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::ContinuousUpdate), 65) << "one a frame, the last one past the end";
    EXPECT_FALSE(KorvelFeedbackHaptics::ContinuousPlaying);
}

TEST_F(KorvelFeedbackHapticsTest, AStopStepEndsEveryContinuousVibration) {
    step.HapticMethod = Methods::Continuous;
    step.ContinuousDuration = 5.0f;
    feedbacks.PlayFeedbacks();
    Step(3);
    // Sits on another object with another player and is given no reference to the running step, so
    // the stop has to reach it through something the steps share.
    auto& stop = Platform::GameObject::Create("Stop").AddComponent<KorvelFeedbackHaptics>();
    stop.HapticMethod = Methods::Stop;
    Platform::FeedbackPlayer& stopper = stop.GetGameObject().AddComponent<Platform::FeedbackPlayer>();
    stopper.m_Feedbacks.emplace_back(stop);
    stopper.PlayFeedbacks();
    // Checked before any frame is stepped: the stop call is made by the time the play returns.
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::ContinuousStop), 1);
    const int updates = HapticsService::CallCount(HapticCallKind::ContinuousUpdate);
    Step(10);
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::ContinuousUpdate), updates) << "the routine has ended";
    EXPECT_EQ(HapticsService::CallCount(HapticCallKind::ContinuousStop), 1) << "and does not stop twice";
}

TEST_F(KorvelFeedbackHapticsTest, APatternPassesItsFilesData) {
    std::string error;
    step.HapticMethod = Methods::AdvancedPattern;
    // The event begins at 0.5 s and lasts 0.5 s, so this file ends at 1.0 s. The waveform below
    // has a single timing of 200 milliseconds, 0.2 s, which leaves 1.0 as the longer.
    step.AHAPFileForIOS = R"({"Pattern":[{"Event":{"Time":0.5,"EventType":"HapticContinuous","EventDuration":0.5}}]})";
    step.RumbleWaveFormFile = Platform::HapticPatternFile::ParseWaveform(
        R"({"m_Timings":[200],"m_LowFrequencyAmplitudes":[0.6],"m_HighFrequencyAmplitudes":[0.3]})", error);
    feedbacks.PlayFeedbacks();
    ASSERT_EQ(HapticsService::RecentCalls().size(), 1u);
    const HapticCall call = HapticsService::RecentCalls()[0];
    EXPECT_FLOAT_EQ(call.duration, 1.0f) << "the longer of the two files";
    EXPECT_FLOAT_EQ(call.intensity, 1.0f);
    EXPECT_EQ(call.preset, HapticTypes::Selection);
}

// Where no motor can be felt, the preset's preview clip plays for a second.
TEST_F(KorvelFeedbackHapticsTest, ThePreviewSoundIsThePresetsClipOnAnObjectThatLivesASecond) {
    auto& settings = static_cast<Korvel::Core::HapticSettings&>(engine.GetAssets().Add(
        std::make_unique<Korvel::Core::HapticSettings>(), Korvel::Core::kAssetFolder));
    settings.m_HeavySound = "Thud";
    // 4000 samples at 1000 a second make four seconds, so when the source is gone after about one
    // second, it is the object's lifetime that ended and not the clip.
    const auto thud = std::make_shared<const Platform::AudioClip>("Thud", std::vector<std::int16_t>(4000), 1000);
    Platform::AudioClipLibrary::Clear();
    Platform::AudioClipLibrary::Register(thud);
    step.HapticType = HapticTypes::HeavyImpact;
    // Played first with the editor sound off. Finding no source here also shows that the one found
    // later belongs to the second call.
    step.PlayHapticSound();
    EXPECT_EQ(Platform::Find::ObjectOfType<Platform::AudioSource>(), nullptr) << "only with the editor sound on";
    settings.m_EditorSoundActive = true;
    step.PlayHapticSound();
    const Platform::AudioSource* preview = Platform::Find::ObjectOfType<Platform::AudioSource>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetClip(), thud);
    EXPECT_TRUE(preview->IsPlaying());
    // One frame more than a second at 60 frames a second.
    Step(61);
    EXPECT_EQ(Platform::Find::ObjectOfType<Platform::AudioSource>(), nullptr);
    Platform::AudioClipLibrary::Clear();
}

}  // namespace
