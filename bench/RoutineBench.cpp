// Starting and ending routines in steady play: every coin through a gate plays a feedback, which
// starts a sequence routine, a routine per step and a movement routine. A phone frame cannot
// afford heap work for that, so once the first plays have run, a play should allocate nothing.
#include <benchmark/benchmark.h>

#include <cstdint>

#include <glm/glm.hpp>

#include "AllocationCount.h"
#include "platform/feedback/FeedbackPlayer.h"
#include "platform/feedback/FeedbackSetActive.h"
#include "platform/feedback/FeedbackTween.h"
#include "platform/loop/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"

namespace {

using Platform::GameObject;
using Platform::Routine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWarmUpRounds = 4;

Platform::EngineConfig QuietConfig() {
    Platform::EngineConfig config;
    config.logEcho = false;
    return config;
}

class Host : public Platform::Component {};

// The shape of a feedback play in bare routines: a sequence that starts a step's routine, which
// starts a movement lasting a few frames, and awaits a nested wait of its own.
Routine Movement() {
    for (int frame = 0; frame < 4; ++frame) {
        co_await Platform::NextFrame();
    }
}

Routine StepPlay(Platform::Component& host) {
    host.StartRoutine(Movement(), "DoTween");
    co_await Platform::Seconds(2.0f * kFrame);
}

Routine Sequence(Platform::Component& host) {
    host.StartRoutine(StepPlay(host), "DoPlayFeedback");
    co_await StepPlay(host);
}

void Report(benchmark::State& state, std::int64_t allocationsBefore, const char* counter) {
    state.counters[counter] = benchmark::Counter(
        static_cast<double>(BenchSupport::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
}

// One iteration: 16 chains started in one frame and run to their end.
void BM_RoutineChains(benchmark::State& state) {
    constexpr int kChains = 16;
    Platform::Engine engine(QuietConfig());
    Host& host = GameObject::Create("Host").AddComponent<Host>();
    const auto playRound = [&] {
        for (int chain = 0; chain < kChains; ++chain) {
            host.StartRoutine(Sequence(host), "DoPlaySequence");
        }
        while (engine.GetRoutines().GetRunningCount() > 0) {
            engine.Frame(kFrame);
        }
    };
    for (int round = 0; round < kWarmUpRounds; ++round) {
        playRound();
    }
    const std::int64_t allocationsBefore = BenchSupport::AllocationCount();
    for (auto _ : state) {
        playRound();
    }
    Report(state, allocationsBefore, "allocs/iteration");
    engine.Shutdown();
}
BENCHMARK(BM_RoutineChains)->Unit(benchmark::kMicrosecond);

// One iteration: a gate's feedback (a scale punch and a switch) played and run to its end.
void BM_FeedbackPlay(benchmark::State& state) {
    Platform::Engine engine(QuietConfig());
    GameObject& gate = GameObject::Create("Gate");
    GameObject& icon = GameObject::Create("Icon", &gate.GetTransform());
    auto& player = gate.AddComponent<Platform::FeedbackPlayer>();
    auto& punch = gate.AddComponent<Platform::FeedbackTween>();
    punch.m_Target = &icon;
    punch.m_From = glm::vec3(1.0f);
    punch.m_To = glm::vec3(1.2f);
    punch.m_Duration = 0.1f;
    auto& glow = gate.AddComponent<Platform::FeedbackSetActive>();
    glow.m_Target = &icon;
    player.m_Feedbacks.emplace_back(punch);
    player.m_Feedbacks.emplace_back(glow);
    std::int64_t frames = 0;
    const auto playOnce = [&] {
        player.PlayFeedbacks();
        while (player.IsPlaying()) {
            engine.Frame(kFrame);
            ++frames;
        }
    };
    for (int round = 0; round < kWarmUpRounds; ++round) {
        playOnce();
    }
    const std::int64_t allocationsBefore = BenchSupport::AllocationCount();
    frames = 0;
    for (auto _ : state) {
        playOnce();
    }
    Report(state, allocationsBefore, "allocs/play");
    state.counters["frames/play"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    engine.Shutdown();
}
BENCHMARK(BM_FeedbackPlay)->Unit(benchmark::kMicrosecond);

}  // namespace
