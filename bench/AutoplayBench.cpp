// The balancing bot's pace: an hour of game time played by the plain bot, as `--autoplay` plays
// it (10 frames a second, one physics step a frame, throwaway saves), and the game time it gets
// through per second of the wall clock. A sweep of the balance lab is many such runs, so this
// is the figure that decides how long a designer waits; a day should take under 8.64 s on one
// core (10,000 times real time).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "PlaySetUp.h"
#include "app/Autoplay.h"
#include "app/GameSession.h"
#include "app/HeadlessRunner.h"
#include "platform/loop/Application.h"

namespace {

constexpr float kBotFrame = 0.1f;

void BM_AutoplayGameTime(benchmark::State& state) {
    const double seconds = static_cast<double>(state.range(0));
    for (auto _ : state) {
        const std::filesystem::path folder = PlaySetUp::ScratchFolder("autoplaybench");
        {
            GameSession session(folder, 7, std::nullopt, kBotFrame);
            Platform::Application::SetFlushesSaves(false);
            Autoplay bot(session.GetEventSystem(), {*AutoplayProfile::BuiltIn("bot")});
            HeadlessRunner(session.GetEngine(), RunLimit(std::nullopt, seconds), kBotFrame, [&bot] { bot.Step(); }).Run();
            session.FinishSaving();
            Platform::Application::SetFlushesSaves(true);
        }
        std::filesystem::remove_all(folder);
    }
    state.counters["game_s_per_s"] = benchmark::Counter(seconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoplayGameTime)->Arg(3600)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
