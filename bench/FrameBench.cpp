// One whole headless frame of play (logic, physics, routines, UI updates) on the shown map with
// its gates all open and every boost running, for 1, 80 and 240 coins, and the heap
// allocations a steady frame makes. A phone gives a frame 16.7 ms; the game should take a
// sliver of it, and its cost should grow with the coins no faster than linearly.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "PlaySetUp.h"
#include "platform/loop/Engine.h"

namespace {

void BM_HeadlessFrame(benchmark::State& state) {
    const std::filesystem::path folder = PlaySetUp::ScratchFolder("framebench");
    {
        GameSession session(folder, 1);
        Korvel::Track::PlatformController* track = PlaySetUp::SetUpPlay(session, static_cast<int>(state.range(0)));
        if (track == nullptr) {
            state.SkipWithError("the game did not reach play");
            return;
        }
        Platform::Engine& engine = session.GetEngine();
        const std::int64_t allocationsBefore = BenchSupport::AllocationCount();
        for (auto _ : state) {
            engine.Frame(PlaySetUp::kFrame);
        }
        state.counters["allocs/frame"] =
            benchmark::Counter(static_cast<double>(BenchSupport::AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations()));
        state.counters["riding"] = static_cast<double>(track->m_ActiveCoins.size());
        state.counters["waiting"] = static_cast<double>(track->m_DeActiveCoins.size());
        state.counters["gates"] = track->GateCount();
        engine.Shutdown();
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_HeadlessFrame)->Arg(1)->Arg(80)->Arg(240)->Unit(benchmark::kMicrosecond);
// The same frames every run, whatever the machine's speed: scripts/frame-instructions counts
// these, so two builds are compared over the very same stretch of play.
BENCHMARK(BM_HeadlessFrame)
    ->Name("BM_HeadlessFrameCounted")
    ->Arg(1)
    ->Arg(80)
    ->Arg(240)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
