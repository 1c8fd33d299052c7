#pragma once

// The game as a player has it after some play, shared by the benchmarks that measure a frame.
#include <filesystem>
#include <stdexcept>
#include <string>

#include <stdlib.h>

#include "app/GameSession.h"
#include "data/RemoteVariables.h"
#include "economy/IncrementalManager.h"
#include "platform/loop/Engine.h"
#include "track/MapController.h"
#include "track/MapManager.h"

namespace PlaySetUp {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kIncomeLevels = 11;      // the last "Income" level: twelve gates
constexpr float kForever = 1.0e9f;     // boosts that outlast the benchmark
constexpr double kSettleSeconds = 40.0;  // time for the queue to ride onto the spiral

// A new, empty folder of the benchmark's own, named after `program` and made unique by mkdtemp
// (programs that run side by side in pid namespaces may share a process id).
inline std::filesystem::path ScratchFolder(const std::string& program) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("spiral-" + program + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary data folder for " + program);
    }
    return pattern;
}

inline void Step(Platform::Engine& engine, double seconds) {
    for (double t = 0.0; t < seconds; t += kFrame) {
        engine.Frame(kFrame);
    }
}

// `coins` coins of levels 1 to 3 on the first map, every gate open, the three boosts running.
inline Korvel::Track::PlatformController* SetUpPlay(GameSession& session, int coins) {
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

}  // namespace PlaySetUp
