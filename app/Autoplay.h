#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "app/AutoplayLog.h"
#include "app/AutoplayProfile.h"
#include "platform/object/Ref.h"
#include "platform/ui/Selectable.h"

namespace Platform {
class EventSystem;
class SimulatedAdNetwork;
}

// A player for balancing runs, of the kind its profile describes: it taps at the profile's pace,
// merges when it can, buys the add-coin and income upgrades when they cost no more than the
// profile's horizon of income, unlocks the next map when it can pay, takes each offer with the
// profile's chance (drawn from the run's seed), and goes away between sessions as a phone's
// player does. Everything it does goes through the screen like a finger, so a run plays the game
// as it ships. It notes when each first happened, the income of all maps at each hour and when
// it bought, for the summary, and keeps the time series of AutoplayLog.
class Autoplay {
public:
    static constexpr double kThinkSeconds = 0.25;  // game time between two decisions
    // An upgrade is bought when it costs no more than the profile's horizon of all maps' income
    // or no more than this, so a new game gets going.
    static constexpr double kCheapPrice = 60.0;
    // A player who tends the old maps looks back when the newest has had nothing to buy this long.
    static constexpr double kRevisitSeconds = 120.0;
    // A rewarded advertisement takes about this long to watch, and nobody starts the next one at
    // once: until then every offer is left.
    static constexpr double kAdSeconds = 30.0;
    // A pop-up that offers only its yes this long leaves no other way on: the player takes it.
    static constexpr double kNoWayOnSeconds = 5.0;

    struct Setup {
        AutoplayProfile profile;
        std::uint32_t seed = 0;
        double every = 60.0;                        // game time between two rows of the time series
        Platform::SimulatedAdNetwork* ads = nullptr;  // counted for the ads watched
        // With sessions: the player's time the run ends at. An absence that would pass it ends there.
        std::optional<double> playerLimit = std::nullopt;
    };

    Autoplay(Platform::EventSystem& events, Setup setup);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    // After each frame: decides when it is time, and records what happened.
    void Step();
    // Money, coins per level per map, maps unlocked and when the milestones came, the income at
    // each hour, the last purchase and the purchases in each ten minutes of the last hour; with
    // `steady`, also the steady figures of AutoplayLog, each moment something new came and the
    // longest wait for one in the first hours of play.
    std::string Summary(bool steady = false) const;
    const AutoplayLog& Log() const { return m_Log; }
    // The player's time: game time played and time spent away.
    double PlayerSeconds() const;

    static constexpr double kHour = 3600.0;
    static constexpr double kPurchaseWindow = 600.0;

private:
    // An offer with its answers: a pop-up has both, a button on the track only the yes.
    struct Offer {
        const char* yes;
        const char* no;
        double AutoplayProfile::Chances::*chance;
    };

    bool Answer(const Offer& offer);
    // Whether to take the offer of that name now shown; drawn once per showing (and level).
    bool Decide(const char* name, int level, double chance);
    // A pop-up shown without its "no" for kNoWayOnSeconds.
    bool NoWayOn(const Offer& offer);
    bool AnswerOffers();
    bool TakeRewardedUpgrade();
    bool Buy();
    bool StartOver();
    bool MoveBetweenMaps();
    bool ClickIfPayable(const char* name);
    // Taps the first button of that name that is shown now.
    bool Click(std::string_view name);
    bool Shown(std::string_view name);
    // The buttons of each name, found once (a search of every scene is dear) and again when one
    // of them has gone.
    const std::vector<Platform::Ref<Platform::Selectable>>& ButtonsNamed(std::string_view name);
    // Yes with the chance, from the run's seed; a chance of 0 or 1 draws nothing.
    bool Draw(double chance);
    static double IncomePerSecond();
    void Tap();
    void Record(double now);
    // Maps opened, coins of a level not seen before in this run and mastery steps, as they come.
    void NoteNovelties(double now);
    // Each moment something new came, and the longest wait for one, over `played` seconds of play.
    std::string Novelties(double played) const;
    void Sample(double now);
    void NotePurchase(double now, const std::string& upgrade, std::int64_t moneyBefore);
    void GoAway();
    double PlayerTime(double now) const { return now + m_AwaySeconds; }
    void Account();
    void TookOffer();

    Platform::EventSystem& m_Events;
    AutoplayProfile m_Profile;
    std::optional<double> m_PlayerLimit;
    std::mt19937 m_Random;
    Platform::SimulatedAdNetwork* m_Ads;
    AutoplayLog m_Log;
    std::map<std::string, std::vector<Platform::Ref<Platform::Selectable>>, std::less<>> m_Buttons;
    // Per offer on show: take it. An upgrade's face is a new offer at each level.
    struct Decision {
        int level = 0;
        bool take = false;
    };
    std::map<std::string, double, std::less<>> m_YesAlone;  // per pop-up: since when it shows no "no"
    std::map<std::string, Decision, std::less<>> m_Decisions;
    double m_NextThink = 0.0;
    double m_NextTap = 0.0;
    double m_TapSeconds;
    double m_LastProgress = 0.0;  // the last purchase, or the last look back at an old map
    double m_SessionEnd;
    double m_AwaySeconds = 0.0;
    double m_NextAd = 0.0;  // game time from which the player takes an offer again
    std::optional<double> m_FirstMerge;
    std::vector<double> m_MapUnlocks;  // entry k: when map k + 2 was unlocked
    // What the run has seen, from its first look: the last map opened (zero-based, as the record
    // has it; it falls again on a start over) and the highest coin level on any map (one-based).
    std::optional<int> m_LastMapSeen;
    int m_HighestCoinSeen = 0;
    std::int64_t m_MasteryStepsSeen = 0;  // of the game as it stands: a start over takes them away
    std::vector<double> m_HourlyIncome;  // entry h: all maps' income per second at hour h + 1
    std::vector<double> m_Purchases;     // when each upgrade or map was bought
    int m_Taps = 0;
    int m_Clicks = 0;
    int m_Absences = 0;
};
