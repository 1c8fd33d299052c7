#pragma once

#include <cstdint>

namespace Korvel::Track {

// The money a track makes in a second, as the rate label shows it, the save keeps it and the
// maps not shown pay it. Pure: what a track knows is handed in, so any rate can be worked out
// without a scene.
class IncomeRate {
public:
    struct Inputs {
        float ridingAmount = 0.0f;  // what the riding coins pay at one gate, together
        float gates = 0.0f;         // the gates in use
        float lapTime = 1.0f;       // seconds a coin takes for one lap
        std::int32_t tapMultiplier = 1;
        bool speedBoost = false;
        float speedBoostMultiplier = 1.0f;
        bool specialCoin = false;  // the special coin rides
        std::int64_t specialCoinAmount = 0;
        bool incomeBoost = false;
        float incomeBoostMultiplier = 1.0f;
    };

    // Riding coins x gates x the tap multiplier per lap, times the speed boost's multiplier; the
    // special coin's own pass added; all of it times the income boost's multiplier. Kept an
    // amount the save can hold: never below zero, never endless.
    static float Of(const Inputs& _inputs);
    // The same with no tap and no boost: what the track makes left alone.
    static float BaseOf(Inputs _inputs);
    // The special coin's value: ceil(rate x multiplier) + base, within a coin's 64-bit amount
    // and never below zero, whatever the tuning.
    static std::int64_t SpecialCoinValue(float _rate, float _multiplier, std::int32_t _base);
};

}  // namespace Korvel::Track
