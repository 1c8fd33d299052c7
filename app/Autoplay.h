#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

namespace Platform {
class EventSystem;
}

// A simple player for balancing runs: it taps now and then, merges when it can, buys the
// add-coin and income upgrades when it can pay, unlocks the next map when it can pay, and
// declines every advertisement. Everything it does goes through the screen like a finger, so
// a run plays the game as it ships. It notes when each first happened, the income of all maps at
// each hour and when it bought, for the summary.
class Autoplay {
public:
    static constexpr double kThinkSeconds = 0.25;  // game time between two decisions
    static constexpr double kTapSeconds = 1.5;     // game time between two taps
    // An upgrade is bought when it costs no more than this many seconds of all maps' income ...
    static constexpr double kPaybackSeconds = 60.0;
    // ... or no more than this, so a new game gets going.
    static constexpr double kCheapPrice = 60.0;

    explicit Autoplay(Platform::EventSystem& events) : m_Events(events) {}

    // After each frame: decides when it is time, and records what happened.
    void Step();
    // Money, coins per level per map, maps unlocked and when the milestones came, the income at
    // each hour, the last purchase and the purchases in each ten minutes of the last hour.
    std::string Summary() const;

    static constexpr double kHour = 3600.0;
    static constexpr double kPurchaseWindow = 600.0;

private:
    bool Decline();
    bool Buy();
    bool ClickIfPayable(const char* name);
    // Taps the first button of that name that is shown now.
    bool Click(std::string_view name);
    // The buttons of each name, found once (a search of every scene is dear) and again when one
    // of them has gone.
    const std::vector<Platform::Ref<Platform::Selectable>>& ButtonsNamed(std::string_view name);
    static double IncomePerSecond();
    void Tap();
    void Record(double now);

    Platform::EventSystem& m_Events;
    std::map<std::string, std::vector<Platform::Ref<Platform::Selectable>>, std::less<>> m_Buttons;
    double m_NextThink = 0.0;
    double m_NextTap = 0.0;
    std::optional<double> m_FirstMerge;
    std::vector<double> m_MapUnlocks;  // entry k: when map k + 2 was unlocked
    std::vector<double> m_HourlyIncome;  // entry h: all maps' income per second at hour h + 1
    std::vector<double> m_Purchases;     // when each upgrade or map was bought
    int m_Taps = 0;
    int m_Clicks = 0;
};
