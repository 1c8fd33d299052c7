/*
 * Counts heap allocations while feedback plays on every frame, and expects none once things have
 * warmed up. Each case's function adds and configures one step; the test then plays and steps 120
 * frames, reads the program-wide allocation counter, runs 120 more and compares. Because the
 * counter covers every operator new, allocations by the engine's own frame work count as well as
 * those of the step. A last test does the same for a component that starts a named routine in each
 * update.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FeedbackTest.h"
#include "HeapCount.h"
#include "feedback/KorvelFeedbackHaptics.h"
#include "feedback/KorvelFeedbackInstantiateObject.h"
#include "feedback/KorvelFeedbackPosition.h"
#include "feedback/KorvelFeedbackScale.h"
#include "feedback/KorvelFeedbackSound.h"
#include "platform/audio/AudioClip.h"
#include "platform/loop/Engine.h"
#include "platform/routine/Routine.h"
#include "platform/scene/PrefabRegistry.h"
#include "platform/feedback/SoundEffectListener.h"
#include "platform/services/HapticsService.h"

using namespace Korvel::Feedback;

namespace {

// Feedback in steady play takes nothing from the heap: once every pool, routine frame and
// clip name has been seen, a play a frame for many frames allocates nothing.
struct SteadyCase {
    const char* name;
    // Takes the base fixture because the derived one is declared further down. The cases cast it
    // back, which holds because the test passes itself.
    std::function<void(FeedbackTests::FeedbackTest&, Platform::GameObject& host)> author;
};

class SteadyPlayHeapTest : public FeedbackTests::FeedbackTest, public ::testing::WithParamInterface<SteadyCase> {
protected:
    // The haptic cases write to static state, and a continuous vibration may still be running when
    // the frames end, so both are reset for the next test.
    ~SteadyPlayHeapTest() override {
        Platform::HapticsService::ResetRecord();
        KorvelFeedbackHaptics::ContinuousPlaying = false;
    }

    // One play and one frame per turn, so effects longer than a frame are played again while they
    // may still be running.
    void PlayFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            feedbacks.PlayFeedbacks();
            Step();
        }
    }

public:
    // AddStep is protected in the base fixture; this public wrapper lets the case functions, which
    // are not members, reach it.
    template <class T>
    T& Add() {
        return AddStep<T>();
    }
};

// Built on the first call and shared afterwards. 100 samples at 22050 a second last about 4.5 ms,
// less than a frame at 60 frames a second, so the sound is over before the next play.
std::shared_ptr<const Platform::AudioClip> ShortClip() {
    static const auto clip = std::make_shared<const Platform::AudioClip>("Tick", std::vector<std::int16_t>(100), 22050);
    return clip;
}

TEST_P(SteadyPlayHeapTest, APlayEveryFrameTakesNothingFromTheHeap) {
    GetParam().author(*this, host);
    PlayFrames(120);  // every pool, routine frame and name met once
    // Read directly before the measured frames. Nothing else may stand between the two readings,
    // since an allocation by the test body would count too.
    const std::uint64_t before = FeedbackTests::HeapAllocations();
    PlayFrames(120);
    EXPECT_EQ(FeedbackTests::HeapAllocations() - before, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SteadyPlayHeapTest,
    ::testing::Values(
        SteadyCase{"PooledSound",
                   [](FeedbackTests::FeedbackTest& test, Platform::GameObject&) {
                       auto& sound = static_cast<SteadyPlayHeapTest&>(test).Add<KorvelFeedbackSound>();
                       sound.Sfx = ShortClip();
                       sound.PlayMethod = KorvelFeedbackSound::PlayMethods::Pool;
                   }},
        SteadyCase{"BroadcastSound",
                   [](FeedbackTests::FeedbackTest& test, Platform::GameObject&) {
                       // Sits on an object of its own to hear the sound; this case leaves the
                       // step's play method at its default, unlike the pooled case above.
                       Platform::GameObject::Create("Sounds").AddComponent<Platform::SoundEffectListener>();
                       auto& sound = static_cast<SteadyPlayHeapTest&>(test).Add<KorvelFeedbackSound>();
                       sound.Sfx = ShortClip();
                       sound.MinPitch = 0.8f;  // and reversed half the time: the copy is made once
                       sound.m_Timing.m_PlayDirection = Platform::FeedbackTiming::PlayDirections::AlwaysReversed;
                   }},
        SteadyCase{"PresetHaptic",
                   [](FeedbackTests::FeedbackTest& test, Platform::GameObject&) {
                       auto& haptic = static_cast<SteadyPlayHeapTest&>(test).Add<KorvelFeedbackHaptics>();
                       haptic.HapticType = Platform::HapticTypes::Selection;
                   }},
        SteadyCase{"ContinuousHaptic",
                   [](FeedbackTests::FeedbackTest& test, Platform::GameObject&) {
                       auto& haptic = static_cast<SteadyPlayHeapTest&>(test).Add<KorvelFeedbackHaptics>();
                       haptic.HapticMethod = KorvelFeedbackHaptics::HapticMethods::Continuous;
                       // A play is asked for on every frame, so the cooldown spaces the starts. At
                       // 60 frames a second half a second is 30 frames, and the 120 counted frames
                       // cover four such spans.
                       haptic.m_Timing.m_CooldownDuration = 0.5f;
                   }},
        SteadyCase{"ScalePunch",
                   [](FeedbackTests::FeedbackTest& test, Platform::GameObject& host) {
                       auto& scale = static_cast<SteadyPlayHeapTest&>(test).Add<KorvelFeedbackScale>();
                       scale.AnimateScaleTarget = &Platform::GameObject::Create("Button", &host.GetTransform());
                       scale.m_Timing.m_CooldownDuration = 0.1f;
                   }},
        SteadyCase{"PositionMove",
                   [](FeedbackTests::FeedbackTest& test, Platform::GameObject&) {
                       auto& move = static_cast<SteadyPlayHeapTest&>(test).Add<KorvelFeedbackPosition>();
                       move.AnimatePositionTargets = {&Platform::GameObject::Create("Coin")};
                       move.Mode = KorvelFeedbackPosition::Modes::ToDestination;
                   }},
        // A merge burst: a pooled spawn told to a listener, which a call must not copy.
        SteadyCase{"PooledSpawnWithAListener",
                   [](FeedbackTests::FeedbackTest& test, Platform::GameObject&) {
                       // The builder adds nothing to the object, so the prefab brings no
                       // allocations of its own into the count.
                       Platform::Engine::Current().GetPrefabs().Register("Spark", [](Platform::GameObject&) {});
                       auto& spawn = static_cast<SteadyPlayHeapTest&>(test).Add<KorvelFeedbackInstantiateObject>();
                       spawn.GameObjectToInstantiate = "Spark";
                       spawn.VfxCreateObjectPool = true;
                       // Two are enough because the listener below switches each spawned object
                       // off as soon as it is told of it.
                       spawn.VfxObjectPoolSize = 2;
                       spawn.OnSpawn.AddListener([](Platform::GameObject* spark) {
                           if (spark != nullptr) {
                               spark->SetActive(false);  // back at once, so every play finds one
                           }
                       });
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A routine's name is only shown when it fails: a start never copies it, however long it is
// beside the standard library's short-string buffer (15 characters in libstdc++, 10 in 32-bit libc++).
class RoutineStarter : public Platform::Component {
public:
    void Update() override {
        // At 42 characters the name is too long for either buffer, so a copy into a string would
        // allocate and show in the count.
        StartRoutine(Tick(), "ARoutineNameLongerThanAnyShortStringBuffer");
    }

private:
    // The co_return makes this a coroutine that ends as soon as it runs. Each call still needs a
    // coroutine frame, so the count can stay at zero only if those frames are reused.
    static Platform::Routine Tick() { co_return; }
};

// A plain test on a parameterised fixture: it has no parameter, so it must not call GetParam.
TEST_F(SteadyPlayHeapTest, StartingANamedRoutineEveryFrameTakesNothingFromTheHeap) {
    host.AddComponent<RoutineStarter>();
    // No step was added, so the plays have nothing to run and the component's update is what gets
    // measured. Ten frames are enough to warm up, since each routine ends at once.
    PlayFrames(10);
    const std::uint64_t before = FeedbackTests::HeapAllocations();
    PlayFrames(120);
    EXPECT_EQ(FeedbackTests::HeapAllocations() - before, 0u);
}

}  // namespace
