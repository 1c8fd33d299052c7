// The save every 2 seconds of play: PlayerData::SaveData (serialise, then replace data.json
// durably, keeping data.json.bak) against the least a durable save can cost (write the same bytes
// to a temp file, fsync, rename, fsync the folder), and the serialisation alone.
// The aim is a save within 1.2x of that plain durable write, the autosave's time last seen included. In the game the disk work runs on a
// worker: BM_SaveDataOnTheMainThread is what the frame that saves pays then (aim: 50 us at most).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/SingletonScriptableObject.h"
#include "data/LastSeen.h"
#include "data/PlayerData.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/json/Json.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"

namespace {

using Korvel::Data::PlayerData;

// A player some hours in: three maps with coins of many levels and upgrades bought on each.
void FillMidGame(Korvel::Data::Local::GameData& data) {
    data.m_CurrentLevelIndex = 41;
    data.m_LastMapIndex = 2;
    data.m_Currencies.m_Coin.m_Value = 48'213'977'104;
    for (std::size_t map = 0; map < data.m_MapsData.size(); ++map) {
        auto& saved = data.m_MapsData[map];
        saved.m_CoinListWithCount = {14, 9, 7, 5, 4, 3, 2, 1, 1, 0};
        saved.m_SecCoinValue = 18345.6f / static_cast<float>(map + 1);
        saved.m_MergeLevelIndex = 7;
        data.m_IncrementalData.m_Maps[map].m_Data = {{{}, "AddCoin", 63}, {{}, "Merge", 41}, {{}, "Income", 11}};
    }
}

// A running engine whose data folder is a fresh folder under TMPDIR, with a mid-game record.
class SaveSetup {
public:
    SaveSetup() : m_Engine(QuietConfig()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "spiral-savebench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary data folder");
        }
        m_Folder = pattern;
        Platform::Application::SetPersistentDataPath(m_Folder);
        m_Player = &static_cast<PlayerData&>(
            m_Engine.GetAssets().Add(std::make_unique<PlayerData>(), Korvel::Core::kAssetFolder));
        m_Player->LoadData();  // the game loads before it saves
        FillMidGame(m_Player->m_Data);
        m_Seen = &static_cast<Korvel::Data::LastSeen&>(
            m_Engine.GetAssets().Add(std::make_unique<Korvel::Data::LastSeen>(), Korvel::Core::kAssetFolder));
        m_Seen->LoadLastSeen();  // and reads the time last seen before it notes a new one
    }
    ~SaveSetup() { std::filesystem::remove_all(m_Folder); }

    PlayerData& Player() { return *m_Player; }
    Korvel::Data::LastSeen& Seen() { return *m_Seen; }
    const std::filesystem::path& Folder() const { return m_Folder; }

private:
    static Platform::EngineConfig QuietConfig() {
        Platform::EngineConfig config;
        config.logEcho = false;
        return config;
    }

    Platform::Engine m_Engine;
    std::filesystem::path m_Folder;
    PlayerData* m_Player = nullptr;
    Korvel::Data::LastSeen* m_Seen = nullptr;
};

void BM_SaveData(benchmark::State& state) {
    SaveSetup setup;
    for (auto _ : state) {
        setup.Player().IncreaseCoin(1);  // every save writes a changed record, as in play
        setup.Player().SaveData();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Platform::Json::Write(setup.Player().m_Data).size()));
}
BENCHMARK(BM_SaveData)->UseRealTime();

// The whole autosave of every 2 seconds: the save and the time last seen beside it (the game's
// clock steps by those 2 seconds). Aim: 1.2x BM_PlainDurableWrite at most.
void BM_Autosave(benchmark::State& state) {
    SaveSetup setup;
    double seconds = 1.8e9;
    for (auto _ : state) {
        setup.Player().IncreaseCoin(1);
        setup.Player().SaveData();
        seconds += 2.0;
        setup.Seen().Remember(seconds, 1234.5f);
    }
}
BENCHMARK(BM_Autosave)->UseRealTime();

// One autosave's cost to the frame that makes it, with the disk work on the worker. The worker is
// given time to finish between saves, as the 2 seconds between autosaves do; only the save itself
// is timed (pausing the timer costs more than the save).
void BM_SaveDataOnTheMainThread(benchmark::State& state) {
    SaveSetup setup;
    Platform::Application::SetSavesInBackground(true);
    for (auto _ : state) {
        setup.Player().IncreaseCoin(1);
        const auto start = std::chrono::steady_clock::now();
        setup.Player().SaveData();
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        setup.Player().FlushSaves();
    }
}
BENCHMARK(BM_SaveDataOnTheMainThread)->UseManualTime();

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(what);
    }
}

void BM_PlainDurableWrite(benchmark::State& state) {
    SaveSetup setup;
    const std::string bytes = Platform::Json::Write(setup.Player().m_Data);
    const std::string target = (setup.Folder() / "data.json").string();
    const std::string temp = target + ".tmp";
    const std::string folder = setup.Folder().string();
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        Check(fd >= 0, "open");
        Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()), "write");
        Check(::fsync(fd) == 0, "fsync");
        ::close(fd);
        Check(::rename(temp.c_str(), target.c_str()) == 0, "rename");
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Check(dir >= 0 && ::fsync(dir) == 0, "folder fsync");
        ::close(dir);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_PlainDurableWrite)->UseRealTime();

void BM_Serialise(benchmark::State& state) {
    SaveSetup setup;
    for (auto _ : state) {
        std::string text = Platform::Json::Write(setup.Player().m_Data);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Serialise);

}  // namespace
