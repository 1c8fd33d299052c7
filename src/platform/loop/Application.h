#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace Platform {

// What the game knows of the application around it: where its data lives, the low-memory
// notification, the frame rate it asks for (and the battery mode that lowers it), and quitting.
class Application {
public:
    using LowMemoryListener = std::function<void()>;
    using ListenerId = std::uint64_t;

    // The persistent data folder; the host sets it at start-up (SDL's pref path or --data-dir).
    static const std::filesystem::path& PersistentDataPath();
    static void SetPersistentDataPath(std::filesystem::path path);

    static ListenerId SubscribeLowMemory(LowMemoryListener listener);
    static void UnsubscribeLowMemory(ListenerId id);
    // The host calls this when the system reports low memory.
    static void NotifyLowMemory();

    // Whether saves are forced to disk before they count as written (see DurableFile): a
    // player's progress is; a balancing run's throwaway saves, every two seconds of play, need not.
    static bool FlushesSaves();
    static void SetFlushesSaves(bool flush);
    // Whether saves are written to disk on a worker thread (the game's hosts) or at once on the
    // caller's thread (tests, which read the file right after a save).
    static bool SavesInBackground();
    static void SetSavesInBackground(bool background);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // The player's choice to save battery: the host then shows at most 30 frames a second (see
    // FramePacer). The game's settings set it; nothing else reads it.
    static bool BatteryMode();
    static void SetBatteryMode(bool on);

    static void Quit();

private:
    friend class Engine;
    struct Entry {
        ListenerId id;
        LowMemoryListener listener;
    };
    std::filesystem::path m_PersistentDataPath;
    std::vector<Entry> m_LowMemoryListeners;
    ListenerId m_NextId = 1;
    int m_TargetFrameRate = -1;
    bool m_BatteryMode = false;
    bool m_FlushesSaves = true;
    bool m_SavesInBackground = false;
};

}  // namespace Platform
