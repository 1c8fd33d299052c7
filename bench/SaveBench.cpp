// The save every 2 seconds of play, as LevelManager's autosave makes it: PlayerData::SaveData
// (serialise, then replace data.json durably, keeping data.json.bak, with the long game's
// progress beside it) and the time last seen, against the least a durable save can cost: write
// the same bytes to a temp file, fsync, rename, fsync the folder.
// The aim is an autosave within 1.2x of that plain durable write.
//
// Flushes on a shared disk vary more from one second to the next than that margin, so the two are
// measured in pairs of blocks, one after the other on the same folder (BM_AutosaveAgainstPlainWrite):
// the ratio of each pair is taken while the disk is in the same mood, and the median ratio over
// many pairs, with its quartiles, is the figure. Each block holds a whole cycle of the side files'
// writes (a save does not write every file every time), so every block does the same work.
// The calls each makes to the file system are counted too: a figure that holds on any disk.
//
// In the game the disk work runs on a worker: BM_SaveDataOnTheMainThread is what the frame that
// saves pays then (aim: 50 us at most).
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "FileCallCount.h"
#include "core/SingletonScriptableObject.h"
#include "data/LastSeen.h"
#include "data/PlayerData.h"
#include "data/PrestigeProgress.h"
#include "platform/asset/AssetRegistry.h"
#include "platform/json/Json.h"
#include "platform/loop/Application.h"
#include "platform/loop/Engine.h"
#include "platform/storage/FileSystem.h"

namespace {

using BenchSupport::FileCallCount;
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

void Check(bool ok, const char* what) {
    if (!ok) {
        throw std::runtime_error(what);
    }
}

template <class T>
T& AddAsset(Platform::Engine& engine) {
    return static_cast<T&>(engine.GetAssets().Add(std::make_unique<T>(), Korvel::Core::kAssetFolder));
}

// A running engine whose data folder is a fresh folder under TMPDIR, with a mid-game record and
// the files beside it loaded as the game loads them at start-up.
class SaveSetup {
public:
    SaveSetup() : m_Engine(QuietConfig()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "spiral-savebench-XXXXXX").string();
        Check(mkdtemp(pattern.data()) != nullptr, "cannot make a temporary data folder");
        m_Folder = pattern;
        Platform::Application::SetPersistentDataPath(m_Folder);
        Platform::Application::SetSavesInBackground(false);
        m_Player = &AddAsset<PlayerData>(m_Engine);
        m_Player->LoadData();  // the game loads before it saves
        FillMidGame(m_Player->m_Data);
        AddAsset<Korvel::Data::PrestigeProgress>(m_Engine).LoadProgress();
        m_Seen = &AddAsset<Korvel::Data::LastSeen>(m_Engine);
        m_Seen->LoadLastSeen(m_Seconds);  // and reads the time last seen before it notes a new one
        m_Player->SaveData();    // the first save of a run writes every file
    }
    ~SaveSetup() { std::filesystem::remove_all(m_Folder); }

    PlayerData& Player() { return *m_Player; }
    const std::filesystem::path& Folder() const { return m_Folder; }

    // What LevelManager does every 2 seconds of play (the game's clock steps by those 2 seconds).
    void Autosave() {
        m_Player->IncreaseCoin(1);  // every save writes a changed record, as in play
        m_Player->SaveData();
        m_Seconds += 2.0;
        m_Seen->Remember(m_Seconds, 1234.5f);
    }

    // The save's bytes replaced durably with nothing more, through the same file-system calls.
    void PlainDurableWrite(const std::string& bytes) {
        Platform::FileSystem& files = Platform::FileSystem::Current();
        const std::filesystem::path target = m_Folder / "plain.json";
        const std::filesystem::path temp = m_Folder / "plain.json.tmp";
        int fd = -1;
        Check(files.Open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644, fd) == 0, "open");
        std::size_t written = 0;
        Check(files.Write(fd, bytes, written) == 0 && written == bytes.size(), "write");
        Check(files.Sync(fd) == 0, "fsync");
        files.Close(fd);
        Check(files.Rename(temp, target) == 0, "rename");
        int folder = -1;
        Check(files.Open(m_Folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0, folder) == 0, "open the folder");
        Check(files.Sync(folder) == 0, "fsync the folder");
        files.Close(folder);
    }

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
    double m_Seconds = 1.8e9;
};

// Saves in one block: a whole cycle of the time last seen's writes, and of the long game's.
constexpr int kPerBlock = std::lcm(Korvel::Data::LastSeen::kAutosavesPerWrite,
                                   Korvel::Data::PrestigeProgress::kSavesPerWrite);
constexpr int kPairs = 100;

struct Block {
    double seconds = 0.0;
    FileCallCount::Counts calls{};
};

template <class Work>
Block TimeBlock(const FileCallCount& counter, Work work) {
    const FileCallCount::Counts before = counter.Taken();
    const auto start = std::chrono::steady_clock::now();
    for (int save = 0; save < kPerBlock; ++save) {
        work();
    }
    const auto end = std::chrono::steady_clock::now();
    Block block{.seconds = std::chrono::duration<double>(end - start).count(), .calls = counter.Taken()};
    for (std::size_t call = 0; call < FileCallCount::kCalls; ++call) {
        block.calls[call] -= before[call];
    }
    return block;
}

double Quantile(std::vector<double> values, double at) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(at * static_cast<double>(values.size() - 1) + 0.5)];
}

void ReportCalls(benchmark::State& state, std::string_view who, const FileCallCount::Counts& calls) {
    for (std::size_t call = 0; call < FileCallCount::kCalls; ++call) {
        if (calls[call] != 0) {
            state.counters[std::string(who) + "_" + std::string(FileCallCount::kNames[call])] =
                static_cast<double>(calls[call]) / kPerBlock;
        }
    }
}

// One iteration is one pair of blocks, autosaves and plain writes, in turn first; the counters
// say what a single autosave and a single plain write cost, and the ratio between them.
void BM_AutosaveAgainstPlainWrite(benchmark::State& state) {
    const FileCallCount counter;
    SaveSetup setup;
    const std::string bytes = Platform::Json::Write(setup.Player().m_Data);
    const auto autosaves = [&] { return TimeBlock(counter, [&] { setup.Autosave(); }); };
    const auto plainWrites = [&] { return TimeBlock(counter, [&] { setup.PlainDurableWrite(bytes); }); };
    autosaves();  // the folder and its files made, as in a game some minutes in
    plainWrites();
    std::vector<double> ratios;
    std::vector<double> autosaveSeconds;
    std::vector<double> plainSeconds;
    Block autosave;
    Block plain;
    for (auto _ : state) {
        const bool autosaveFirst = ratios.size() % 2 == 0;
        if (autosaveFirst) {
            autosave = autosaves();
            plain = plainWrites();
        } else {
            plain = plainWrites();
            autosave = autosaves();
        }
        ratios.push_back(autosave.seconds / plain.seconds);
        autosaveSeconds.push_back(autosave.seconds / kPerBlock);
        plainSeconds.push_back(plain.seconds / kPerBlock);
    }
    state.counters["ratio_median"] = Quantile(ratios, 0.5);
    state.counters["ratio_q1"] = Quantile(ratios, 0.25);
    state.counters["ratio_q3"] = Quantile(ratios, 0.75);
    state.counters["ratio_of_sums"] = std::accumulate(autosaveSeconds.begin(), autosaveSeconds.end(), 0.0) /
                                      std::accumulate(plainSeconds.begin(), plainSeconds.end(), 0.0);
    state.counters["autosave_us"] = Quantile(autosaveSeconds, 0.5) * 1e6;
    state.counters["plain_us"] = Quantile(plainSeconds, 0.5) * 1e6;
    ReportCalls(state, "autosave", autosave.calls);
    ReportCalls(state, "plain", plain.calls);
}
BENCHMARK(BM_AutosaveAgainstPlainWrite)->Iterations(kPairs)->UseRealTime()->Unit(benchmark::kMillisecond);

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

void BM_Serialise(benchmark::State& state) {
    SaveSetup setup;
    for (auto _ : state) {
        std::string text = Platform::Json::Write(setup.Player().m_Data);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_Serialise);

}  // namespace
