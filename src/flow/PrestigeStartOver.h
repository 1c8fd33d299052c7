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
};

}  // namespace Korvel::Flow
