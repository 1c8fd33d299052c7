#pragma once

#include "data/local/GameData.h"

namespace Korvel::Flow {

// Starting over for the long game's multiplier: the maps, coins, upgrades and money go back to a
// new game's, the multiplier the player's lifetime earnings are worth stays for good, and the
// level plays again from the fresh record.
class PrestigeStartOver {
public:
    // Whether the offer stands now: in play, the long game's file read, past the unlock and worth the least gain.
    static bool Stands();
    // The multiplier a start over now would give.
    static double Offered();
    // Starts over when the offer stands; false, changing nothing, when it does not.
    static bool Accept();
    // A new game's record that keeps what is the player's own beyond the progress: their settings,
    // the level they reached in the level loop and where the interstitials stand.
    static Data::Local::GameData FreshRecord(const Data::Local::GameData& _played);
    // Once the level of the game that ended is gone: its tracks close after the fresh record is
    // in, and what they write into it as they go (a rate, a gate's pay) is no part of the new game,
    // so the fresh record is installed again. Nothing without a start over on its way.
    static void SettleAfterLevelCleared();

private:
    static void InstallFreshRecord();
    static inline bool s_Settling = false;
};

}  // namespace Korvel::Flow
