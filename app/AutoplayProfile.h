#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// How the autoplay bot plays: a kind of player. The built-in ones are "bot" (the plain balancing
// player: taps every 1.5 s, plays without a break, declines every advertisement, saves for the
// next map by the fixed minute rule), "idle" (short sessions far apart, few advertisements) and
// "engaged" (long sessions, most advertisements); a JSON file of the same members makes another.
struct AutoplayProfile {
    // The chance of saying yes to each kind of offer, from 0 to 1, drawn from the run's seed.
    struct Chances {
        double boost = 0.0;              // a boost offer pop-up, or a boost button on the track
        double rewardedUpgrade = 0.0;    // an upgrade offered for an advertisement
        double newCoin = 0.0;            // the new coin's extra coin
        double chanceMeter = 0.0;        // the level reward's chance meter instead of the plain reward
        double welcomeBackDouble = 0.0;  // the welcome back's X2
        double interstitialReward = 0.0; // the pop-up between levels that multiplies the income
    };

    std::string name;
    double tapsPerSecond = 1.0 / 1.5;
    // Sessions: play this many minutes, then stay away this many hours (real time, paid as the
    // game pays time away), over and over. No play minutes: one session without a break.
    double playMinutes = 0.0;
    double awayHours = 0.0;
    Chances take;
    bool revisitOldMaps = false;  // also buys on the maps unlocked before the newest
    // An upgrade is bought when it costs no more than this many seconds of all maps' income.
    double horizonSeconds = 60.0;

    bool HasSessions() const { return playMinutes > 0.0 && awayHours > 0.0; }
    bool WatchesAds() const;

    // None, with what is wrong (naming the member) in `error`, when the profile is refused.
    // A built-in name, else a JSON file: {"tapsPerSecond":1, "playMinutes":20, "awayHours":3,
    // "take":{"boost":0.5, ...}, "revisitOldMaps":true, "horizonSeconds":300}; a member left out
    // keeps the "bot" value.
    static std::optional<AutoplayProfile> Find(std::string_view nameOrFile, std::string& error);
    static std::optional<AutoplayProfile> BuiltIn(std::string_view name);
    static std::optional<AutoplayProfile> Parse(std::string_view text, std::string name, std::string& error);
};
