// One whole headless frame of play (logic, physics, routines, UI updates) on the shown map with
// its gates all open and every boost running, for 1, 80 and 240 coins, and the heap
// allocations a steady frame makes. A phone gives a frame 16.7 ms; the game should take a
// sliver of it, and its cost should grow with the coins no faster than linearly.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "AllocationCount.h"
#include "app/GameSession.h"
#include "data/PlayerData.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "flow/GameManager.h"
#include "platform/loop/Engine.h"
#include "track/MapController.h"
#include "track/MapManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kIncomeLevels = 11;      // the last "Income" level: twelve gates
constexpr float kForever = 1.0e9f;     // boosts that outlast the benchmark
constexpr double kSettleSeconds = 40.0;  // time for the queue to ride onto the spiral

std::filesystem::path ScratchFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("spiral-framebench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void Step(Platform::Engine& engine, double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) {
        engine.Frame(kFrame);
    }
}

// The game as a player has it after some play: `coins` level-1 coins on the first map, every
// gate open, the three boosts running.
Korvel::Track::PlatformController* SetUpPlay(GameSession& session, int coins) {
    Platform::Engine& engine = session.GetEngine();
    for (int frame = 0; frame < 600 && Korvel::Track::MapManager::Instance() == nullptr; ++frame) {
        engine.Frame(kFrame);
    }
    Step(engine, 1.0);
    auto* maps = Korvel::Track::MapManager::Instance();
    Korvel::Track::MapController* map = maps != nullptr ? maps->GetMap() : nullptr;
    Korvel::Track::PlatformController* track = map != nullptr ? map->m_PlatformController.Get() : nullptr;
    if (track == nullptr) {
        return nullptr;
    }
    auto& parameters = Korvel::Data::RemoteVariables::Instance()->m_Parameters;
    parameters.m_SpeedBoostDuration = kForever;
    parameters.m_IncomeBoostDuration = kForever;
    parameters.m_SpecialCoinDuration = kForever;
    for (int level = 0; level < kIncomeLevels; ++level) {
        Korvel::Economy::IncrementalManager::Instance()->IncrementValue("Income");
    }
    for (int coin = 1; coin < coins; ++coin) {
        track->AddCoin(1 + coin % 9 / 3);  // a mix of levels 1 to 3
    }
    track->IESpeedBoost();
    track->IEIncomeBoost();
    track->IEAddSpecialCoin();
    Step(engine, kSettleSeconds);
    return track;
}

void BM_HeadlessFrame(benchmark::State& state) {
    const std::filesystem::path folder = ScratchFolder();
    {
        GameSession session(folder, 1);
        Korvel::Track::PlatformController* track = SetUpPlay(session, static_cast<int>(state.range(0)));
        if (track == nullptr) {
            state.SkipWithError("the game did not reach play");
            return;
        }
        Platform::Engine& engine = session.GetEngine();
        const std::int64_t allocationsBefore = BenchSupport::AllocationCount();
        for (auto _ : state) {
            engine.Frame(kFrame);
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

}  // namespace
