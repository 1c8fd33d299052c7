#pragma once

#include <optional>

#include "data/TimeAwayEarnings.h"
#include "data/local/GameData.h"

namespace Korvel::Flow {

// Pays the player for the time the game was not played: at start, for the time since the last
// run was last seen, and on the return from the background, for the time it spent there. The
// pay is the base rate of all maps (MapManager::BaseRateOfAllMaps: no tap, no boost, as a map
// earns in the background) times the remote "TimeAway" factor, for at most its hours. At start,
// before any track has computed its rate, it is the base rate noted in the last-seen file with
// each autosave (never more than the stored rates). It is the player's at once
// (and saved), so closing the welcome-back pop-up or the game loses none of it; the pop-up shows
// it and offers to double it for a rewarded advertisement.
//
// The wall clock comes from Platform::WallTime. The last time seen goes to its own file every few
// autosaves and at once when the game goes to the background or quits; it is read once, at
// start, before anything may write it.
class TimeAway {
public:
    // Reads the last time seen and pays for the time since; after the save is loaded.
    static std::optional<Data::TimeAwayEarnings::Pay> OnStart();
    // The game goes to the background: the time is noted and written at once.
    static void OnPause();
    // The game is back from the background: pays for the time since OnPause (or the last
    // autosave, when the host said nothing before).
    static std::optional<Data::TimeAwayEarnings::Pay> OnResume();
    // With each autosave: noted at once, and written to the file every few autosaves.
    static void Remember();
    // Where the time must hold even through a power cut (the game leaves, or is paid): noted
    // and on disk before this returns.
    static void RememberNow();

    // The income per second an absence pays at now.
    static float BaseRate(const Data::Local::GameData& _record);

private:
    static std::optional<Data::TimeAwayEarnings::Pay> PayFrom(std::optional<double> _lastSeen);
};

}  // namespace Korvel::Flow
